#include "overlayzstacking.h"
