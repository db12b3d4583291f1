import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtTest
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.formcard

Item {
    id: root

    width: 500
    height: 400

    Component {
        id: rowComponent

        FormCard {
            property alias row: row
            property alias before: before

            width: 400

            FormButtonDelegate {
                id: before
                text: "Before"
            }

            FormPasswordFieldDelegate {
                id: row
                label: "Password"
            }
        }
    }

    Component {
        id: healthComponent
        PasswordHealth {}
    }

    Component {
        id: meterComponent
        PasswordMeter {
            width: 200
            password: ""
        }
    }

    SignalSpy {
        id: acceptedSpy
        signalName: "accepted"
    }

    SignalSpy {
        id: editingFinishedSpy
        signalName: "editingFinished"
    }

    SignalSpy {
        id: textEditedSpy
        signalName: "textEdited"
    }

    TestCase {
        name: "FormPasswordFieldDelegate"
        when: windowShown

        function createRow(properties) {
            const card = createTemporaryObject(rowComponent, root)
            verify(card)
            for (const key in properties)
                card.row[key] = properties[key]
            for (const spy of [acceptedSpy, editingFinishedSpy, textEditedSpy]) {
                spy.clear()
                spy.target = card.row
            }
            return card
        }

        function findAll(item, test) {
            let found = []
            for (const child of Array.from(item.children)) {
                if (test(child))
                    found.push(child)
                found = found.concat(findAll(child, test))
            }
            return found
        }

        function field(row) {
            return findAll(row, item => item instanceof Tavinoro.PasswordField)[0]
        }

        function header(row) {
            return findAll(row, item => item instanceof FieldHeader)[0]
        }

        function counter(row) {
            return header(row).children[1]
        }

        function meterLoader(row) {
            return findAll(row, item => item instanceof Loader)[0]
        }

        function message(row) {
            return findAll(row, item => item instanceof Tavinoro.InlineMessage)[0]
        }

        function rated(password) {
            const health = createTemporaryObject(healthComponent, root)
            health.password = password
            return health
        }

        function typeText(text) {
            for (const character of text)
                keyClick(character)
        }

        function test_defaults() {
            const row = createRow({}).row
            compare(row.maximumLength, 32767)
            compare(row.echoMode, TextInput.Password)
            compare(row.status, Tavinoro.MessageType.Information)
            compare(row.statusMessage, "")
            verify(!row.showPasswordQuality)
            compare(row.background, null)
            compare(row.Accessible.role, Accessible.EditableText)
            verify(!counter(row).visible)
            verify(!meterLoader(row).active)
            compare(meterLoader(row).item, null)
            verify(!message(row).visible)
            verify(!field(row).activeFocusOnTab)
            compare(field(row).Accessible.description, "Password")
        }

        function test_textFollowsBothWays() {
            const row = createRow({}).row
            row.text = "from outside"
            compare(field(row).text, "from outside")
            compare(textEditedSpy.count, 0)
            row.clear()
            field(row).forceActiveFocus()
            typeText("abc")
            compare(row.text, "abc")
            compare(textEditedSpy.count, 3)
            row.text = "again"
            compare(field(row).text, "again")
        }

        function test_signalsAreForwarded() {
            const card = createRow({})
            const row = card.row
            field(row).forceActiveFocus()
            typeText("pw")
            keyClick(Qt.Key_Return)
            compare(acceptedSpy.count, 1)
            compare(editingFinishedSpy.count, 1)
            card.before.forceActiveFocus()
            compare(editingFinishedSpy.count, 2)
            compare(acceptedSpy.count, 1)
        }

        function test_functionsAreForwarded() {
            const row = createRow({}).row
            row.text = "secret"
            row.insert(0, "my ")
            compare(row.text, "my secret")
            row.select(3, 6)
            compare(field(row).selectionStart, 3)
            compare(field(row).selectionEnd, 6)
            row.selectAll()
            compare(field(row).selectionEnd, row.text.length)
            row.clear()
            compare(row.text, "")
        }

        function test_focusGoesToField_data() {
            return [
                { tag: "tab" },
                { tag: "click on caption", click: true },
            ]
        }

        function test_focusGoesToField(data) {
            const card = createRow({})
            card.before.forceActiveFocus()
            if (data.click) {
                const caption = header(card.row)
                mouseClick(caption, 2, caption.height / 2)
            } else {
                keyClick(Qt.Key_Tab)
            }
            verify(card.row.fieldActiveFocus)
            verify(field(card.row).activeFocus)
        }

        function test_counter() {
            const row = createRow({ maximumLength: 10 }).row
            const count = counter(row)
            verify(count.visible)
            field(row).forceActiveFocus()
            typeText("abc")
            compare(count.text, "3/10")
            waitForItemPolished(header(row))
            const width = count.width
            compare(count.color, count.Tavinoro.Theme.textColor)
            typeText("defghijklm")
            compare(row.text, "abcdefghij")
            compare(count.text, "10/10")
            compare(count.color, count.Tavinoro.Theme.neutralTextColor)
            waitForItemPolished(header(row))
            compare(count.width, width)
            verify(count.width >= count.implicitWidth)
            compare(count.font, Tavinoro.Theme.smallFont)
        }

        function test_disabledCaptionIsGreyed() {
            const row = createRow({ enabled: false }).row
            const caption = header(row).children[0]
            compare(caption.color, caption.Tavinoro.Theme.disabledTextColor)
            row.enabled = true
            compare(caption.color, caption.Tavinoro.Theme.textColor)
        }

        function test_captionFollowsMirroring_data() {
            return [{ tag: "left to right", mirrored: false }, { tag: "right to left", mirrored: true }]
        }

        function test_captionFollowsMirroring(data) {
            const row = createRow().row
            row.LayoutMirroring.childrenInherit = true
            row.LayoutMirroring.enabled = data.mirrored
            const caption = header(row).children[0]
            compare(caption.text, "Password")
            compare(caption.effectiveHorizontalAlignment, data.mirrored ? Text.AlignRight : Text.AlignLeft)
        }

        function test_statusMessage() {
            const row = createRow({}).row
            const shown = message(row)
            compare(shown.Layout.topMargin, 0)
            row.statusMessage = "Too short."
            verify(shown.visible)
            compare(shown.text, "Too short.")
            compare(shown.type, Tavinoro.MessageType.Information)
            compare(shown.Layout.topMargin, Tavinoro.Units.smallSpacing)
            row.status = Tavinoro.MessageType.Error
            compare(shown.type, Tavinoro.MessageType.Error)
            row.statusMessage = ""
            verify(!shown.visible)
            compare(shown.Layout.topMargin, 0)
        }

        // The meter rates what the field holds, at once when it is shown again.
        function test_meterRatesCurrentText() {
            const row = createRow({ text: "correct horse" }).row
            row.showPasswordQuality = true
            const loader = meterLoader(row)
            verify(loader.item)
            compare(loader.item.health.password, "correct horse")
            compare(loader.item.health.entropy, rated("correct horse").entropy)
            field(row).forceActiveFocus()
            field(row).cursorPosition = row.text.length
            typeText(" battery")
            compare(loader.item.health.entropy, rated("correct horse battery").entropy)
            row.showPasswordQuality = false
            compare(loader.item, null)
            row.text = "Tr0ub4dor&3"
            row.showPasswordQuality = true
            compare(loader.item.health.password, "Tr0ub4dor&3")
            compare(loader.item.health.entropy, rated("Tr0ub4dor&3").entropy)
        }

        function test_segmentFill_data() {
            return [
                { tag: "0", entropy: 0, fills: [0, 0, 0, 0] },
                { tag: "25", entropy: 25, fills: [1, 0, 0, 0] },
                { tag: "60", entropy: 60, fills: [1, 1, 0.4, 0] },
                { tag: "100", entropy: 100, fills: [1, 1, 1, 1] },
                { tag: "150", entropy: 150, fills: [1, 1, 1, 1] },
                { tag: "negative", entropy: -5, fills: [0, 0, 0, 0] },
            ]
        }

        function test_segmentFill(data) {
            const meter = createTemporaryObject(meterComponent, root)
            for (let index = 0; index < 4; ++index)
                fuzzyCompare(meter.fillWidth(data.entropy, index, 50), data.fills[index] * 50, 1e-9)
        }

        function segments(meter) {
            return Array.from(meter.children).filter(item => item instanceof Rectangle)
        }

        // The segments show the rated entropy, in the colours of its quality.
        function test_segmentsShowRating_data() {
            return [
                { tag: "empty", password: "" },
                { tag: "word", password: "password" },
                { tag: "mixed", password: "Tr0ub4dor&3" },
                { tag: "phrase", password: "correct horse battery staple" },
                { tag: "long", password: "Nightly-Tram 42 to Ostkreuz; kT9#vQ2m & seven bent spoons" },
            ]
        }

        function test_segmentsShowRating(data) {
            const row = createRow({ showPasswordQuality: true, text: data.password }).row
            const meter = meterLoader(row).item
            const health = rated(data.password)
            const quality = health.quality
            const theme = meter.Tavinoro.Theme
            const colours = quality === PasswordHealth.Weak
                    ? [theme.neutralBackgroundColor, theme.neutralTextColor]
                    : quality >= PasswordHealth.Good
                      ? [theme.positiveBackgroundColor, theme.positiveTextColor]
                      : [theme.negativeBackgroundColor, theme.negativeTextColor]
            tryVerify(() => segments(meter)[3] && segments(meter)[3].width > 0)
            const bars = segments(meter)
            compare(bars.length, 4)
            for (let index = 0; index < 4; ++index) {
                const bar = bars[index]
                compare(bar.height, Tavinoro.Units.smallSpacing)
                compare(bar.radius, 1)
                compare(bar.width, bars[0].width)
                compare(bar.color, colours[0])
                compare(bar.children[0].color, colours[1])
                fuzzyCompare(bar.children[0].width, meter.fillWidth(health.entropy, index, bar.width), 1e-9)
            }
            compare(meter.spacing, 2)
            fuzzyCompare(bars[3].x + bars[3].width, meter.width, 1)
        }
    }
}
