import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.formcard

// The icon a form row shows before its texts while its icon names one, a gap away from them.
Tavinoro.Icon {
    id: root

    required property T.AbstractButton row

    visible: row.icon.name !== ""
    source: row.icon.name
    color: row.icon.color
    implicitWidth: Tavinoro.Units.iconSizes.smallMedium
    implicitHeight: Tavinoro.Units.iconSizes.smallMedium
    Layout.rightMargin: FormCardUnits.horizontalSpacing
}
