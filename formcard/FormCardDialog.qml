import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.components as Components
import org.ovo.velmora.formcard
import org.ovo.velmora.impl as Impl

// A modal dialog of form rows under a title, with the standard buttons it is given.
QQC2.Dialog {
    id: root

    // The rows, in order, without spacing.
    default property alias content: contentLayout.data

    parent: __placement.overlay
    x: __placement.centredX
    y: __placement.centredY
    z: Tavinoro.OverlayZStacking.z

    // The title may widen the dialog, the rows do not.
    implicitWidth: Math.min(__placement.parentWidth - Tavinoro.Units.gridUnit * 2,
                            Math.max(Tavinoro.Units.gridUnit * 15, __headerWidth))
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding
                             + (__headerHeight > 0 ? __headerHeight + spacing : 0)
                             + (__footerHeight > 0 ? __footerHeight + spacing : 0))

    modal: true
    focus: true
    padding: 0

    background: Components.DialogRoundedBackground {}

    contentItem: ColumnLayout { // qmllint disable deferred-property-id
        id: contentLayout

        spacing: 0
    }

    header: Tavinoro.Heading {
        text: root.title
        elide: Text.ElideRight
        leftPadding: FormCardUnits.horizontalPadding
        rightPadding: FormCardUnits.horizontalPadding
        topPadding: FormCardUnits.verticalPadding
        bottomPadding: 0
    }

    footer: QQC2.DialogButtonBox {
        // Without buttons the box takes no room, so that the dialog's height leaves it out.
        readonly property bool __hasButtons: count > 0

        implicitHeight: __hasButtons ? Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                                implicitContentHeight + topPadding + bottomPadding) : 0
        visible: __hasButtons
        standardButtons: root.standardButtons
        leftPadding: FormCardUnits.horizontalPadding
        rightPadding: FormCardUnits.horizontalPadding
        bottomPadding: FormCardUnits.verticalPadding
        topPadding: Tavinoro.Units.smallSpacing
        spacing: Tavinoro.Units.mediumSpacing
    }

    // The popup's own implicit header and footer sizes stay 0 until it first opens.
    readonly property real __headerWidth: header ? header.implicitWidth : 0
    readonly property real __headerHeight: header ? header.implicitHeight : 0
    readonly property real __footerHeight: footer ? footer.implicitHeight : 0
    readonly property Impl.DialogPlacement __placement: Impl.DialogPlacement {
        dialog: root
    }
}
