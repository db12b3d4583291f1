import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.impl as Impl
import org.ovo.velmora.formcard

// A form row for a whole number: a caption over a spin box on desktop; on mobile the caption
// beside large step buttons around the value. The spin box holds the number in both forms.
AbstractFormDelegate {
    id: root

    required property string label
    property alias value: spinBox.value
    property alias from: spinBox.from
    property alias to: spinBox.to
    property alias stepSize: spinBox.stepSize
    property alias textFromValue: spinBox.textFromValue
    property alias valueFromText: spinBox.valueFromText
    readonly property alias displayText: spinBox.displayText
    property alias validator: spinBox.validator
    property var status: Tavinoro.MessageType.Information
    property string statusMessage

    function increase() {
        spinBox.increase()
    }
    function decrease() {
        spinBox.decrease()
    }

    focusPolicy: Tavinoro.Settings.isMobile ? Qt.StrongFocus : Qt.NoFocus
    onClicked: spinBox.forceActiveFocus()

    background: null

    contentItem: ColumnLayout { // qmllint disable deferred-property-id
        spacing: FormCardUnits.verticalSpacing

        RowLayout {
            Layout.fillWidth: true
            spacing: 0

            Impl.FormCaption {
                row: root
                text: root.label
            }

            SpinButton {
                isStart: true
                isEnd: false
                icon.name: "arrow-down"
                onClicked: root.decrease()
            }

            QQC2.Pane {
                visible: Tavinoro.Settings.isMobile
                focusPolicy: Qt.NoFocus
                topPadding: 0
                bottomPadding: 0
                leftPadding: Tavinoro.Units.largeSpacing * 2
                rightPadding: Tavinoro.Units.largeSpacing * 2

                // As high as the frame, 2 grid units.
                contentItem: QQC2.Label {
                    verticalAlignment: Text.AlignVCenter
                    text: spinBox.displayText
                }

                background: Item {
                    implicitHeight: Tavinoro.Units.gridUnit * 2

                    Rectangle {
                        width: parent.width
                        height: 1
                        color: root.__frameColor
                    }
                    Rectangle {
                        y: parent.height - 1
                        width: parent.width
                        height: 1
                        color: root.__frameColor
                    }
                }
            }

            SpinButton {
                isStart: false
                isEnd: true
                icon.name: "arrow-up"
                onClicked: root.increase()
            }
        }

        QQC2.SpinBox {
            id: spinBox

            Layout.fillWidth: true
            // It takes the row's locale, as controls take their parent control's.
            visible: !Tavinoro.Settings.isMobile
        }

        Impl.FormStatusMessage {
            text: root.statusMessage
            type: root.status
        }
    }

    readonly property color __frameColor: Tavinoro.ColorUtils.linearInterpolation(Tavinoro.Theme.backgroundColor, Tavinoro.Theme.textColor, Tavinoro.Theme.frameContrast)
}
