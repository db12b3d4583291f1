#include "shadowedtexture.h"
