import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtQuick.Templates as T
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.impl as Impl
import org.ovo.velmora.formcard

// A form row with a radio button at its start; the radio rows of one card form one exclusive
// choice. The row holds the state; the button shows it.
T.RadioDelegate {
    id: root

    property alias description: content.description
    readonly property alias descriptionItem: content.descriptionItem
    property alias leading: content.leading
    property alias leadingPadding: content.leadingPadding
    property alias trailing: content.trailing
    property alias trailingPadding: content.trailingPadding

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

    contentItem: Impl.ToggleRowContent { // qmllint disable deferred-property-id
        id: content

        iconGap: Tavinoro.Units.largeSpacing + Tavinoro.Units.smallSpacing
        textAccessible: true
        indicator: QQC2.RadioButton {
            objectName: "indicator"
            contentItem: null
        }
    }
}
