import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.impl

// The base of form rows: as large as its content plus the rows' paddings, across the whole
// card, with the rows' feedback background. Subclasses and users give it its content item.
T.ItemDelegate {
    id: root

    horizontalPadding: FormCardUnits.horizontalPadding
    verticalPadding: FormCardUnits.verticalPadding
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding

    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    icon.width: Tavinoro.Units.iconSizes.smallMedium
    icon.height: Tavinoro.Units.iconSizes.smallMedium

    Layout.fillWidth: true

    background: FormDelegateBackground {
        control: root
    }
}
