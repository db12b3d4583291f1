#include "shadowedrectangle.h"
