import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtQuick.Templates as T
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.impl as Impl
import org.ovo.velmora.formcard

// A form row with a switch at its end, for a single on/off setting. The row holds the state;
// the switch shows it.
T.SwitchDelegate {
    id: root

    property alias description: content.description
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

    Accessible.role: Accessible.CheckBox
    Accessible.description: description
    // Through the switch, which the row's state then follows.
    Accessible.onPressAction: content.indicator.toggle()
    Accessible.onToggleAction: content.indicator.toggle()

    background: FormDelegateBackground {
        control: root
    }

    contentItem: Impl.ToggleRowContent { // qmllint disable deferred-property-id
        id: content

        indicatorAtEnd: true
        descriptionAccessible: false

        indicator: QQC2.Switch {
            objectName: "indicator"
            contentItem: null
            Accessible.ignored: true
        }
    }
}
