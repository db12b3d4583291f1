#include "applicationwindow.h"
