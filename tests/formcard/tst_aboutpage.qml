import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtQuick.Templates as T
import QtTest
import org.ovo.tavinoro as Tavinoro
import org.ovo.coreaddons
import org.ovo.velmora.components
import org.ovo.velmora.formcard
import VelmoraTest
import "../../formcard/private/ovoconstants.js" as Ovo

Item {
    id: root

    width: 600
    height: 3000

    // Enough of an application for every section to show.
    readonly property var fullData: ({
        displayName: "Notes",
        version: "2.0",
        shortDescription: "Takes notes",
        copyrightStatement: "© 2024 The Notes authors <b>bold</b>",
        otherText: "Started as a weekend project.",
        homepage: "https://notes.example.org/",
        bugAddress: "https://notes.example.org/bugs",
        productName: "notes",
        componentName: "notes",
        desktopFileName: "org.example.notes",
        programLogo: "",
        programIconName: "notes-icon",
        licenses: [{ name: "GPL v3", text: "The GPL, version 3." }],
        authors: [
            { name: "Ann Author", task: "Maintainer", emailAddress: "ann@example.org",
              webAddress: "https://ann.example.org/", ocsUsername: "ann s", avatarUrl: "https://avatars.example.org/ann.png" },
            { name: "Bob" },
        ],
        credits: [{ name: "Cleo", task: "Icons" }],
        translators: [],
    })

    Component {
        id: pageComponent
        AboutPage {
            width: 600
            height: 3000
        }
    }

    Component {
        id: ovoPageComponent
        AboutOvoPage {
            width: 600
            height: 3000
        }
    }

    Component {
        id: deprecatedPageComponent
        AboutOvo {
            width: 600
            height: 3000
        }
    }

    Component {
        id: windowComponent
        Tavinoro.ApplicationWindow {
            property alias page: page
            width: 600
            height: 800
            visible: true
            AboutPage {
                id: page
                anchors.fill: parent
                aboutData: root.fullData
            }
        }
    }

    TextEdit {
        id: pasteTarget
        visible: false
    }

    TestCase {
        name: "AboutPage"
        when: windowShown

        function init() {
            OpenedUrls.clear()
        }

        function cleanup() {
            Tavinoro.Settings.reset()
        }

        function makePage(data, component) {
            const page = createTemporaryObject(component || pageComponent, root, data ? { aboutData: data } : {})
            waitForRendering(page)
            return page
        }

        // A copy of the full data with some members replaced or, set to undefined, removed.
        function withData(changes) {
            const data = Object.assign({}, root.fullData, changes)
            for (const key in changes) {
                if (changes[key] === undefined)
                    delete data[key]
            }
            return data
        }

        function findAll(item, predicate) {
            let found = predicate(item) ? [item] : []
            for (let i = 0; i < item.children.length; ++i)
                found = found.concat(findAll(item.children[i], predicate))
            return found
        }

        function find(item, predicate) {
            return findAll(item, predicate)[0] ?? null
        }

        function linkRow(page, text) {
            return find(page, item => item instanceof FormLinkDelegate && item.text === text)
        }

        function header(page, title) {
            return find(page, item => item instanceof FormHeader && item.title === title)
        }

        // Shown on the page: the item and every item above it up to the page are visible.
        function shown(page, item) {
            for (let it = item; it && it !== page; it = it.parent) {
                if (!it.visible)
                    return false
            }
            return item !== null
        }

        function separatorAfter(row) {
            const siblings = Array.from(row.parent.children)
            return siblings[siblings.indexOf(row) + 1]
        }

        function clipboardText() {
            pasteTarget.text = ""
            pasteTarget.paste()
            return pasteTarget.text
        }

        function test_defaultDataIsTheApplicationsSingleton() {
            const page = makePage()
            compare(page.aboutData, AboutData)
            compare(page.title, "About " + AboutData.displayName)
        }

        function test_titleAndHeaderCard() {
            const page = makePage(root.fullData)
            compare(page.title, "About Notes")
            verify(find(page, item => item instanceof Tavinoro.Heading && item.text === "Notes 2.0"))
            const description = find(page, item => item instanceof Tavinoro.Heading && item.text === "Takes notes")
            compare(description.level, 3)
            compare(description.type, Tavinoro.Heading.Secondary)
            const copyright = find(page, item => item instanceof FormTextDelegate && item.text === "Copyright")
            compare(copyright.description, root.fullData.copyrightStatement)
            compare(copyright.descriptionItem.textFormat, Text.PlainText)
        }

        function test_iconPrecedence_data() {
            return [
                { tag: "window icon", windowIcon: "window-icon", logo: "logo", iconName: "icon-name", expected: "window-icon" },
                { tag: "logo", windowIcon: "", logo: "logo", iconName: "icon-name", expected: "logo" },
                { tag: "icon name", windowIcon: "", logo: "", iconName: "icon-name", expected: "icon-name" },
                { tag: "component name", windowIcon: "", logo: "", iconName: "", expected: "notes" },
            ]
        }

        function test_iconPrecedence(data) {
            Tavinoro.Settings.applicationWindowIcon = data.windowIcon
            const page = makePage(withData({ programLogo: data.logo, programIconName: data.iconName }))
            const icon = find(page, item => item instanceof Tavinoro.Icon
                                            && item.Layout.preferredHeight === Tavinoro.Units.iconSizes.huge)
            verify(icon)
            compare(icon.source, data.expected)
        }

        function test_descriptionOnlyWithText_data() {
            return [
                { tag: "text", otherText: "Some history", shown: true },
                { tag: "empty", otherText: "", shown: false },
                { tag: "missing", otherText: undefined, shown: false },
            ]
        }

        function test_descriptionOnlyWithText(data) {
            const page = makePage(withData({ otherText: data.otherText }))
            compare(shown(page, header(page, "Description")), data.shown)
            const text = find(page, item => item instanceof FormTextDelegate && item.text === (data.otherText ?? "x"))
            compare(text !== null && shown(page, text), data.shown)
        }

        function test_textsFollowMirroring_data() {
            const texts = ["Notes 2.0", "Takes notes", "Qt " + AboutComponent.components[2].version,
                           AboutComponent.components[2].description, "Ann Author", "Maintainer"]
            const cases = []
            for (const mirrored of [false, true]) {
                for (const text of texts)
                    cases.push({ tag: text + (mirrored ? ", mirrored" : ""), text: text, mirrored: mirrored })
            }
            return cases
        }

        function test_textsFollowMirroring(data) {
            const page = createTemporaryObject(pageComponent, root, { aboutData: root.fullData })
            page.LayoutMirroring.childrenInherit = true
            page.LayoutMirroring.enabled = data.mirrored
            waitForRendering(page)
            const label = find(page, item => item.visible && item instanceof Text && item.text === data.text)
            verify(label)
            compare(label.effectiveHorizontalAlignment, data.mirrored ? Text.AlignRight : Text.AlignLeft)
        }

        function test_licenseHeader_data() {
            return [
                { tag: "none", licenses: [], title: "" },
                { tag: "one", licenses: [{ name: "GPL v3", text: "3" }], title: "License" },
                { tag: "two", licenses: [{ name: "GPL v3", text: "3" }, { name: "MIT", text: "M" }], title: "Licenses" },
            ]
        }

        function test_licenseHeader(data) {
            const page = makePage(withData({ licenses: data.licenses }))
            const rows = findAll(page, item => item instanceof FormButtonDelegate && !(item instanceof FormLinkDelegate)
                                               && data.licenses.some(license => license.name === item.text))
            compare(rows.length, data.licenses.length)
            if (data.title === "") {
                verify(!shown(page, header(page, "License")))
                verify(!shown(page, header(page, "Licenses")))
            } else {
                verify(shown(page, header(page, data.title)))
            }
        }

        function test_licenseRowOpensItsText() {
            const page = makePage(withData({ licenses: [{ name: "GPL v3", text: "Three" }, { name: "MIT", text: "Short" }] }))
            const row = find(page, item => item instanceof FormButtonDelegate && item.text === "MIT")
            const overlay = row.QQC2.Overlay.overlay
            // No dialog waits before a licence is asked for.
            compare(findAll(overlay, item => item instanceof Tavinoro.SelectableLabel).length, 0)
            mouseClick(row)
            let label = null
            tryVerify(() => {
                label = find(overlay, item => item.visible && item instanceof Tavinoro.SelectableLabel && item.text === "Short")
                return label !== null
            })
            // The dialog's own item in the overlay carries its header, footer and paddings.
            let dialogItem = label
            while (dialogItem.parent !== overlay)
                dialogItem = dialogItem.parent
            verify(find(dialogItem.header, item => item instanceof Tavinoro.Heading && item.text === "MIT"))
            compare(dialogItem.footer, null)
            compare(dialogItem.leftPadding, 0)
            compare(dialogItem.topPadding, 0)
            keyClick(Qt.Key_Escape)
            // Made for this opening, and gone with it.
            tryVerify(() => find(overlay, item => item instanceof Tavinoro.SelectableLabel && item.text === "Short") === null)
        }

        function test_bugAddress_data() {
            const tracker = Ovo.bugTrackerUrl + "enter_bug.cgi?format=guided"
            return [
                { tag: "product and component", address: Ovo.bugReportEmail, product: "app/ui", version: "2.0",
                  expected: tracker + "&product=app&version=2.0&component=ui" },
                { tag: "product alone", address: Ovo.bugReportEmail, product: "app", version: "2.0",
                  expected: tracker + "&product=app&version=2.0" },
                { tag: "three parts", address: Ovo.bugReportEmail, product: "a/b/c", version: "2.0",
                  expected: tracker + "&product=a&version=2.0" },
                { tag: "values escaped", address: Ovo.bugReportEmail, product: "my app/ui & more", version: "1.0+git#2",
                  expected: tracker + "&product=my%20app&version=1.0%2Bgit%232&component=ui%20%26%20more" },
                { tag: "web address", address: "https://bugs.example.org/notes", product: "app/ui", version: "2.0",
                  expected: "https://bugs.example.org/notes" },
                { tag: "e-mail address", address: "bugs@example.org", product: "app", version: "2.0",
                  expected: "mailto:bugs@example.org" },
                { tag: "mailto address", address: "mailto:bugs@example.org", product: "app", version: "2.0",
                  expected: "mailto:bugs@example.org" },
                { tag: "empty", address: "", product: "app", version: "2.0", expected: "" },
            ]
        }

        function test_bugAddress(data) {
            const page = makePage(withData({ bugAddress: data.address, productName: data.product, version: data.version }))
            const row = linkRow(page, "Report a Bug")
            compare(row.url, data.expected)
            compare(row.visible, data.expected !== "")
            if (data.expected === "")
                return
            mouseClick(row)
            compare(OpenedUrls.urls.length, 1)
            compare(OpenedUrls.urls[0], data.expected)
        }

        function test_makerLinksOnlyForTheMakersApplications_data() {
            return [
                { tag: "another application", desktopFileName: "org.example.notes", maker: false },
                { tag: "almost the maker's", desktopFileName: "org.ovonotes", maker: false },
                { tag: "no desktop file", desktopFileName: undefined, maker: false },
                { tag: "the maker's", desktopFileName: "org.ovo.notes", maker: true },
            ]
        }

        function test_makerLinksOnlyForTheMakersApplications(data) {
            const page = makePage(withData({ desktopFileName: data.desktopFileName }))
            const homepage = linkRow(page, "Homepage")
            const donate = linkRow(page, "Donate")
            const getInvolved = linkRow(page, "Get Involved")
            compare(donate.visible, data.maker)
            compare(getInvolved.visible, data.maker)
            compare(separatorAfter(donate).visible, data.maker)
            compare(separatorAfter(getInvolved).visible, data.maker)
            // The home page's separator alone parts it from the bug row otherwise.
            verify(separatorAfter(homepage).visible)
            compare(page.getInvolvedUrl.toString(), data.maker ? Ovo.getInvolvedUrl : "")
            compare(page.donateUrl.toString(), data.maker ? Ovo.donateUrl : "")
        }

        function test_donateNamesTheApplication_data() {
            return [
                { tag: "plain", componentName: "example", query: "example" },
                { tag: "escaped", componentName: "my app&x", query: "my%20app%26x" },
            ]
        }

        function test_donateNamesTheApplication(data) {
            const page = makePage(withData({ desktopFileName: "org.ovo.x", componentName: data.componentName }))
            const donate = linkRow(page, "Donate")
            mouseClick(donate)
            compare(OpenedUrls.urls, [Ovo.donateUrl + "?app=" + data.query])
        }

        function test_homepageRow() {
            const page = makePage(withData({ homepage: "" }))
            verify(!linkRow(page, "Homepage").visible)
            verify(!separatorAfter(linkRow(page, "Homepage")).visible)
        }

        function test_librariesInUse() {
            const page = makePage(root.fullData)
            const components = AboutComponent.components
            const rows = findAll(page, item => item instanceof AbstractFormDelegate && item.modelData !== undefined
                                               && item.modelData.licenses !== undefined)
            compare(rows.length, components.length)
            for (let i = 0; i < rows.length; ++i) {
                const label = find(rows[i], item => item instanceof QQC2.Label && item.text === components[i].name + " " + components[i].version)
                verify(label, "row of " + components[i].name)
                const licenseButton = find(rows[i], item => item instanceof QQC2.ToolButton && item.icon.name === "license-symbolic")
                compare(licenseButton.visible, components[i].licenses.key !== 0)
                const webButton = find(rows[i], item => item instanceof QQC2.ToolButton && item.icon.name === "globe")
                compare(webButton.visible, components[i].webAddress !== "")
            }
        }

        function test_libraryButtons() {
            const page = makePage(root.fullData)
            const qt = AboutComponent.components.find(component => component.name === "Qt")
            const row = find(page, item => item instanceof AbstractFormDelegate && item.modelData !== undefined
                                           && item.modelData.name === "Qt")
            mouseClick(find(row, item => item instanceof QQC2.ToolButton && item.icon.name === "globe"))
            compare(OpenedUrls.urls, [qt.webAddress])

            const licenseButton = find(row, item => item instanceof QQC2.ToolButton && item.icon.name === "license-symbolic")
            compare(licenseButton.text, qt.licenses.name)
            mouseClick(licenseButton)
            const overlay = licenseButton.QQC2.Overlay.overlay
            let dialog = null
            tryVerify(() => {
                dialog = find(overlay, item => item.visible && item instanceof Tavinoro.SelectableLabel && item.text === qt.licenses.text)
                return dialog !== null
            })
            const close = find(overlay, item => item instanceof QQC2.ToolButton && item.text === "Close")
            mouseClick(close)
            // Made for this opening, and gone with it.
            tryVerify(() => find(overlay, item => item instanceof Tavinoro.SelectableLabel && item.text === qt.licenses.text) === null)
        }

        function test_copySystemInformation() {
            const window = createTemporaryObject(windowComponent, root)
            waitForRendering(window.contentItem)
            const libraries = header(window.page, "Libraries in use")
            compare(libraries.actions.length, 1)
            const action = libraries.actions[0]
            compare(action.text, "Copy to Clipboard")
            compare(action.icon.name, "edit-copy-symbolic")
            pasteTarget.text = ""
            action.trigger()
            verify(clipboardText().startsWith(AboutData.displayName + ": "))
            verify(clipboardText().includes("\nBuild ABI: "))
            tryVerify(() => find(window.overlay, item => item.visible && item.text === "System information copied to clipboard.") !== null)
        }

        function test_peopleSections_data() {
            return [
                { tag: "all", authors: [{ name: "A" }], credits: [{ name: "C" }], translators: [{ name: "T" }] },
                { tag: "empty lists", authors: [], credits: [], translators: [] },
                { tag: "missing lists", authors: undefined, credits: undefined, translators: undefined },
            ]
        }

        function test_peopleSections(data) {
            const page = makePage(withData({ authors: data.authors, credits: data.credits, translators: data.translators }))
            compare(shown(page, header(page, "Authors")), (data.authors ?? []).length > 0)
            compare(shown(page, header(page, "Credits")), (data.credits ?? []).length > 0)
            compare(shown(page, header(page, "Translators")), (data.translators ?? []).length > 0)
        }

        function personRow(page, name) {
            return find(page, item => item instanceof AbstractFormDelegate && item.modelData !== undefined
                                      && item.modelData.name === name)
        }

        function personButton(row, icon) {
            return find(row, item => item instanceof QQC2.ToolButton && item.icon.name === icon)
        }

        function test_personButtons_data() {
            return [
                { tag: "store", icon: "get-hot-new-stuff-symbolic", tooltip: "Visit Ann Author's Ovo Store page",
                  opens: Ovo.storeUrl + "/u/ann%20s" },
                { tag: "e-mail", icon: "mail-sent-symbolic", tooltip: "Send an email to ann@example.org",
                  opens: "mailto:ann@example.org" },
                { tag: "web", icon: "globe-symbolic", tooltip: "https://ann.example.org/", opens: "https://ann.example.org/" },
            ]
        }

        function test_personButtons(data) {
            const page = makePage(root.fullData)
            const ann = personRow(page, "Ann Author")
            const button = personButton(ann, data.icon)
            verify(button.visible)
            compare(button.text, data.tooltip)
            compare(button.QQC2.ToolTip.text, data.tooltip)
            mouseClick(button)
            compare(OpenedUrls.urls, [data.opens])
            // A person without these details gets none of the buttons.
            verify(!personButton(personRow(page, "Bob"), data.icon).visible)
        }

        function test_personTask() {
            const page = makePage(root.fullData)
            const task = find(personRow(page, "Ann Author"), item => item instanceof QQC2.Label && item.text === "Maintainer")
            verify(task.visible)
            compare(task.color, Tavinoro.Theme.disabledTextColor)
            verify(!find(personRow(page, "Bob"), item => item instanceof QQC2.Label && item.text === "").visible)
        }

        function test_avatarSource_data() {
            return [
                { tag: "https", avatarUrl: "https://avatars.example.org/ann.png", expected: "https://avatars.example.org/ann.png?s=%1" },
                { tag: "https with a query", avatarUrl: "https://avatars.example.org/ann?v=2", expected: "https://avatars.example.org/ann?v=2&s=%1" },
                { tag: "https with a fragment", avatarUrl: "https://avatars.example.org/ann#x", expected: "https://avatars.example.org/ann?s=%1#x" },
                { tag: "http", avatarUrl: "http://avatars.example.org/ann.png", expected: "" },
                { tag: "file", avatarUrl: "file:///home/ann/ann.png", expected: "" },
                { tag: "missing", avatarUrl: undefined, expected: "" },
            ]
        }

        function test_avatarSource(data) {
            const page = makePage(withData({ authors: [{ name: "Ann", avatarUrl: data.avatarUrl }] }))
            const avatar = find(personRow(page, "Ann"), item => item instanceof Avatar)
            compare(avatar.name, "Ann")
            compare(avatar.width, Tavinoro.Units.iconSizes.medium)
            compare(avatar.source.toString(), data.expected.replace("%1", avatar.width))
        }

        // The singleton's lists serve like plain ones.
        function test_singletonsLists() {
            const page = makePage()
            compare(shown(page, header(page, "Authors")), AboutData.authors.length > 0)
        }
    }

    TestCase {
        name: "AboutOvoPage"
        when: windowShown

        function init() {
            OpenedUrls.clear()
        }

        function findAll(item, predicate) {
            let found = predicate(item) ? [item] : []
            for (let i = 0; i < item.children.length; ++i)
                found = found.concat(findAll(item.children[i], predicate))
            return found
        }

        // What the page shows: headers, texts and links, in order.
        function contentOf(page) {
            return findAll(page, item => item instanceof FormHeader || item instanceof FormTextDelegate
                                         || item instanceof FormLinkDelegate || item instanceof Tavinoro.Heading)
                .map(item => item instanceof FormHeader ? "header " + item.title
                           : item instanceof FormLinkDelegate ? "link " + item.text + " " + item.url + " " + item.icon.name
                           : item instanceof Tavinoro.Heading ? "heading " + item.text
                           : "text " + item.text)
        }

        function test_content() {
            const page = createTemporaryObject(ovoPageComponent, root)
            waitForRendering(page)
            compare(page.title, "About Ovo")
            const content = contentOf(page)
            verify(content.includes("heading Ovo"))
            verify(content.includes("heading Be Free!"))
            verify(content.includes("link Homepage " + Ovo.homepage + " globe-symbolic"))
            verify(content.includes("link Get Involved " + Ovo.getInvolvedUrl + " system-user-list"))
            verify(content.includes("link Developer Documentation " + Ovo.developerDocumentationUrl + " applications-development-symbolic"))
            verify(content.includes("link " + Ovo.associationName + " " + Ovo.associationUrl + " ovo-symbolic"))
            verify(content.includes("link Donate " + Ovo.donateUrl + " donate-symbolic"))
            verify(content.includes("text " + Ovo.supportUsText.replace("%1", Ovo.associationName)))
            const headers = content.filter(line => line.startsWith("header "))
            compare(headers, ["header Report bugs", "header Join us", "header Support us"])
        }

        // From the application's own data: this test application names no bug address.
        function test_bugRowFollowsTheApplication() {
            const page = createTemporaryObject(ovoPageComponent, root)
            const row = findAll(page, item => item instanceof FormLinkDelegate && item.text === "Report a bug")[0]
            compare(AboutData.bugAddress, "")
            compare(row.url, "")
            verify(!row.visible)
            verify(!row.enabled)
        }

        function test_deprecatedNameWarnsAndShowsTheSamePage() {
            ignoreWarning(new RegExp("AboutOvo is deprecated, use AboutOvoPage instead"))
            const deprecated = createTemporaryObject(deprecatedPageComponent, root)
            const page = createTemporaryObject(ovoPageComponent, root)
            waitForRendering(page)
            verify(deprecated instanceof AboutOvoPage)
            compare(contentOf(deprecated), contentOf(page))
        }
    }
}
