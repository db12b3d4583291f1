import QtQuick
import org.ovo.velmora.impl

// The check and radio rows: checkable, with room for the indicator at the leading side. Being
// checked does not tint them, their indicator shows it.
RoundedRow {
    checkable: true
    __checkRow: true
}
