pragma Singleton

import QtQml
import org.ovo.velmora.impl

FormUnits {}
