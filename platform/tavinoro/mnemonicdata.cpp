#include "mnemonicdata.h"
