#include "sceneposition.h"
