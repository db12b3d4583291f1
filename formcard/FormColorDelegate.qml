import QtQuick
import QtQuick.Dialogs
import QtQuick.Layouts
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.impl as Impl
import org.ovo.velmora.formcard

// A form row showing a colour as a round swatch; a click lets the user pick another one in the
// colour dialog, which starts from the row's colour.
AbstractFormDelegate {
    id: root

    property color color: "transparent"

    text: i18ndc("vel-mora6", "@action:button", "Color") // qmllint disable unqualified
    icon.name: "color-picker"

    Accessible.description: i18ndc("vel-mora6", "Accessible description", "Current color \"%1\"", root.color.toString()) // qmllint disable unqualified

    onClicked: {
        colorDialog.selectedColor = root.color
        colorDialog.open()
    }

    ColorDialog {
        id: colorDialog

        objectName: "colorDialog"
        onAccepted: root.color = selectedColor
    }

    contentItem: RowLayout { // qmllint disable deferred-property-id
        spacing: 0

        Tavinoro.Icon {
            source: "color-picker"
            implicitWidth: root.icon.width
            implicitHeight: root.icon.height
            Layout.rightMargin: Tavinoro.Units.largeSpacing + Tavinoro.Units.smallSpacing
        }

        Impl.FormCaption {
            row: root
            text: root.text
        }

        Rectangle {
            objectName: "swatch"
            Layout.preferredWidth: Tavinoro.Units.iconSizes.smallMedium
            Layout.preferredHeight: Tavinoro.Units.iconSizes.smallMedium
            Layout.rightMargin: Tavinoro.Units.largeSpacing + Tavinoro.Units.smallSpacing
            radius: height
            color: root.color
        }

        FormArrow {
            Layout.leftMargin: Tavinoro.Units.smallSpacing
            Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
            direction: Qt.RightArrow
            visible: root.background ? root.background.visible : true
        }
    }
}
