import QtQuick
import QtTest
import org.ovo.tavinoro as Tavinoro

Item {
    id: root

    Component {
        id: labelled
        QtObject {
            property string text
            property bool markEnabled: true
            Tavinoro.MnemonicData.label: text
            Tavinoro.MnemonicData.enabled: markEnabled
            readonly property string richText: Tavinoro.MnemonicData.richTextLabel
            readonly property string plainText: Tavinoro.MnemonicData.mnemonicLabel
            readonly property int controlType: Tavinoro.MnemonicData.controlType
        }
    }

    Component {
        id: dialogButton
        QtObject {
            Tavinoro.MnemonicData.controlType: Tavinoro.MnemonicData.DialogButton
            readonly property int controlType: Tavinoro.MnemonicData.controlType
        }
    }

    TestCase {
        name: "MnemonicData"
        when: windowShown

        function test_labels_data() {
            return [
                { tag: "first letter", label: "&File", plain: "File", rich: "<u>F</u>ile" },
                { tag: "inner letter", label: "Save &As", plain: "Save As", rich: "Save <u>A</u>s" },
                { tag: "only the first marker", label: "&One &Two", plain: "One Two", rich: "<u>O</u>ne Two" },
                { tag: "doubled ampersand", label: "Fish && Chips", plain: "Fish & Chips", rich: "Fish &amp; Chips" },
                { tag: "ampersand before space", label: "Tom & Jerry", plain: "Tom & Jerry", rich: "Tom &amp; Jerry" },
                { tag: "trailing ampersand", label: "Rock &", plain: "Rock &", rich: "Rock &amp;" },
                { tag: "markup is text", label: "<b>&Bold</b>", plain: "<b>Bold</b>", rich: "&lt;b&gt;<u>B</u>old&lt;/b&gt;" },
                { tag: "no marker", label: "Plain", plain: "Plain", rich: "Plain" },
                { tag: "empty", label: "", plain: "", rich: "" },
            ]
        }

        function test_labels(data) {
            const object = createTemporaryObject(labelled, root, { text: data.label })
            compare(object.plainText, data.plain)
            compare(object.richText, data.rich)
        }

        function test_disabledDropsTheUnderline() {
            const object = createTemporaryObject(labelled, root, { text: "&Open" })
            object.markEnabled = false
            compare(object.richText, "Open")
            object.markEnabled = true
            compare(object.richText, "<u>O</u>pen")
        }

        function test_labelChangesReachBindings() {
            const object = createTemporaryObject(labelled, root, { text: "&Open" })
            object.text = "&Close"
            compare(object.plainText, "Close")
            compare(object.richText, "<u>C</u>lose")
        }

        function test_controlType() {
            compare(createTemporaryObject(labelled, root).controlType, Tavinoro.MnemonicData.SecondaryControl)
            compare(createTemporaryObject(dialogButton, root).controlType, Tavinoro.MnemonicData.DialogButton)
        }
    }
}
