import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.formcard as FormCard

// The gallery's own settings: the form factor it shows the components in.
FormCard.FormCardPage {
    id: root

    FormCard.FormHeader {
        title: "Form factor"
    }

    FormCard.FormCard {
        Repeater {
            // Switches of the framework's settings, by name.
            model: [
                { text: "Phone form", setting: "isMobile" },
                { text: "Touch paddings", setting: "tabletMode" },
            ]

            delegate: ColumnLayout {
                id: entry

                required property int index
                required property var modelData

                Layout.fillWidth: true
                spacing: 0

                FormCard.FormDelegateSeparator {
                    visible: entry.index > 0
                }

                FormCard.AbstractFormDelegate {
                    text: entry.modelData.text
                    onClicked: toggle.toggle()

                    contentItem: RowLayout {
                        spacing: Tavinoro.Units.largeSpacing

                        QQC2.Label {
                            Layout.fillWidth: true
                            text: entry.modelData.text
                            wrapMode: Text.WordWrap
                        }

                        QQC2.Switch {
                            id: toggle

                            checked: Tavinoro.Settings[entry.modelData.setting]
                            onCheckedChanged: Tavinoro.Settings[entry.modelData.setting] = checked
                        }
                    }
                }
            }
        }
    }
}
