pragma Singleton

import QtQml
import org.ovo.velmora.impl as Impl

// The paddings and spacings that every form row and the form-card dialog share.
Impl.FormUnits {}
