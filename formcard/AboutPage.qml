import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtQuick.Templates as T
import org.ovo.tavinoro as Tavinoro
import org.ovo.coreaddons as CoreAddons
import org.ovo.velmora.components as Components
import org.ovo.velmora.formcard
import "private/aboutlinks.js" as AboutLinks
import "private/ovoconstants.js" as Ovo

// The application's About page, from its metadata: name, version, description, copyright,
// licences, links, the libraries in use, authors, credits and translators. Sections without
// data are hidden.
FormCardPage {
    id: page

    // The AboutData singleton of org.ovo.coreaddons, or a plain object with its members;
    // members it lacks count as empty.
    property var aboutData: CoreAddons.AboutData
    // The maker's pages, for the maker's own applications only.
    property url getInvolvedUrl: __isOvoApplication ? Ovo.getInvolvedUrl : ""
    property url donateUrl: __isOvoApplication ? Ovo.donateUrl : ""

    title: i18nd("vel-mora6", "About %1", __displayName) // qmllint disable unqualified

    FormCard {
        Layout.topMargin: Tavinoro.Units.largeSpacing * 4

        AboutHeader {
            iconSource: Tavinoro.Settings.applicationWindowIcon || page.__programLogo
                        || page.__programIconName || page.__componentName
            title: page.__displayName + " " + page.__version
            subtitle: page.__shortDescription
            maximumIconWidth: page.width / 3
        }

        FormDelegateSeparator {}

        FormTextDelegate {
            text: i18nd("vel-mora6", "Copyright") // qmllint disable unqualified
            description: page.__copyrightStatement
            descriptionItem.textFormat: Text.PlainText
        }
    }

    FormHeader {
        title: i18nd("vel-mora6", "Description") // qmllint disable unqualified
        visible: page.__otherText !== ""
    }

    FormCard {
        visible: page.__otherText !== ""

        FormTextDelegate {
            text: page.__otherText
            textItem.wrapMode: Text.WordWrap
        }
    }

    FormHeader {
        title: i18ndp("vel-mora6", "License", "Licenses", page.__licenses.length) // qmllint disable unqualified
        visible: page.__licenses.length > 0
    }

    FormCard {
        visible: page.__licenses.length > 0

        Repeater {
            model: page.__licenses

            delegate: FormButtonDelegate {
                required property var modelData

                text: modelData.name
                onClicked: {
                    const dialog = licenseDialogComponent.createObject(page, { // qmllint disable unqualified
                        title: modelData.name,
                        text: modelData.text,
                        parent: page.T.Overlay.overlay
                    })
                    dialog.open()
                }
            }
        }
    }

    FormCard {
        Layout.topMargin: Tavinoro.Units.gridUnit

        FormLinkDelegate {
            id: homepageDelegate

            icon.name: "globe-symbolic"
            text: i18nd("vel-mora6", "Homepage") // qmllint disable unqualified
            url: page.__homepage
        }

        FormDelegateSeparator {
            above: homepageDelegate
            below: donateDelegate
            visible: page.__homepage !== ""
        }

        FormLinkDelegate {
            id: donateDelegate

            icon.name: "donate-symbolic"
            text: i18nd("vel-mora6", "Donate") // qmllint disable unqualified
            url: AboutLinks.donateAddress(page.__donateUrl, page.__componentName)
        }

        FormDelegateSeparator {
            above: donateDelegate
            below: getInvolvedDelegate
            visible: page.__donateUrl !== ""
        }

        FormLinkDelegate {
            id: getInvolvedDelegate

            icon.name: "applications-development-symbolic"
            text: i18nd("vel-mora6", "Get Involved") // qmllint disable unqualified
            url: page.__getInvolvedUrl
        }

        FormDelegateSeparator {
            above: getInvolvedDelegate
            below: bugDelegate
            visible: page.__getInvolvedUrl !== ""
        }

        FormLinkDelegate {
            id: bugDelegate

            icon.name: "tools-report-bug-symbolic"
            text: i18nd("vel-mora6", "Report a Bug") // qmllint disable unqualified
            url: AboutLinks.bugReportAddress(page.__bugAddress, page.__productName, page.__version)
        }
    }

    FormHeader {
        title: i18nd("vel-mora6", "Libraries in use") // qmllint disable unqualified
        actions: [
            T.Action {
                text: i18ndc("vel-mora6", "@action:button", "Copy to Clipboard") // qmllint disable unqualified
                icon.name: "edit-copy-symbolic"
                onTriggered: {
                    AboutComponent.copyToClipboard()
                    page.__notify(i18ndc("vel-mora6", "@info", "System information copied to clipboard.")) // qmllint disable unqualified
                }
            }
        ]
    }

    FormCard {
        Repeater {
            model: AboutComponent.components

            delegate: LibraryDelegate {}
        }
    }

    PeopleSection {
        title: i18nd("vel-mora6", "Authors") // qmllint disable unqualified
        people: page.__authors
    }

    PeopleSection {
        title: i18nd("vel-mora6", "Credits") // qmllint disable unqualified
        people: page.__credits
    }

    PeopleSection {
        title: i18nd("vel-mora6", "Translators") // qmllint disable unqualified
        people: page.__translators
    }

    // The members of aboutData; a plain object may lack any of them.
    readonly property string __displayName: aboutData.displayName ?? ""
    readonly property string __version: aboutData.version ?? ""
    readonly property string __shortDescription: aboutData.shortDescription ?? ""
    readonly property string __copyrightStatement: aboutData.copyrightStatement ?? ""
    readonly property string __otherText: aboutData.otherText ?? ""
    readonly property string __homepage: aboutData.homepage ?? ""
    readonly property string __bugAddress: aboutData.bugAddress ?? ""
    readonly property string __productName: aboutData.productName ?? ""
    readonly property string __componentName: aboutData.componentName ?? ""
    readonly property string __desktopFileName: aboutData.desktopFileName ?? ""
    readonly property string __programLogo: aboutData.programLogo ?? ""
    readonly property string __programIconName: aboutData.programIconName ?? ""
    readonly property var __licenses: Array.from(aboutData.licenses ?? [])
    readonly property var __authors: Array.from(aboutData.authors ?? [])
    readonly property var __credits: Array.from(aboutData.credits ?? [])
    readonly property var __translators: Array.from(aboutData.translators ?? [])
    readonly property bool __isOvoApplication: __desktopFileName.startsWith("org.ovo.")
    readonly property string __donateUrl: donateUrl
    readonly property string __getInvolvedUrl: getInvolvedUrl

    function __notify(message: string) {
        const window = page.T.ApplicationWindow.window as Tavinoro.AbstractApplicationWindow
        if (window)
            window.showPassiveNotification(message, "short")
    }

    // Made when a licence is asked for, and gone once closed: a page that never shows one
    // is spared the dialog.
    Component {
        id: licenseDialogComponent

        PageLicenseDialog {}
    }

    // The 6.4 linter reports the document's ids as unqualified inside components.
    // qmllint disable unqualified

    // The text of one of the application's licences.
    component PageLicenseDialog: Components.MessageDialog {
        id: licenseDialog

        property string text

        leftPadding: 0
        rightPadding: 0
        topPadding: 0
        bottomPadding: 0
        footer: null
        onClosed: destroy()

        header: Tavinoro.Heading {
            text: licenseDialog.title
            elide: Text.ElideRight
            padding: licenseDialog.padding
            topPadding: Tavinoro.Units.largeSpacing
            bottomPadding: Tavinoro.Units.largeSpacing

            Tavinoro.Separator {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
            }
        }

        contentItem: LicenseText {
            text: licenseDialog.text
        }
    }

    // A licence's text, scrolled when it is long.
    component LicenseText: QQC2.ScrollView {
        property alias text: label.text

        Tavinoro.SelectableLabel {
            id: label

            textMargin: Tavinoro.Units.gridUnit
        }
    }

    // An icon-only button that opens an address or does what its owner says on a click.
    component LinkButton: QQC2.ToolButton {
        display: QQC2.AbstractButton.IconOnly

        QQC2.ToolTip.text: text
        QQC2.ToolTip.visible: hovered
        QQC2.ToolTip.delay: Tavinoro.Units.toolTipDelay
    }

    // One library in use: name and version, description, licence and web buttons.
    component LibraryDelegate: AbstractFormDelegate {
        id: library

        required property var modelData

        background: null

        contentItem: RowLayout { // qmllint disable deferred-property-id
            spacing: FormCardUnits.horizontalSpacing

            ColumnLayout {
                Layout.fillWidth: true
                spacing: FormCardUnits.verticalSpacing

                QQC2.Label {
                    Layout.fillWidth: true
                    text: library.modelData.name + " " + library.modelData.version
                    // The rows' texts are set to the left, so that they start at the right
                    // when mirrored, whatever their script.
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.WordWrap
                }

                QQC2.Label {
                    Layout.fillWidth: true
                    text: library.modelData.description
                    horizontalAlignment: Text.AlignLeft
                    visible: text !== ""
                    color: Tavinoro.Theme.disabledTextColor
                    font: Tavinoro.Theme.smallFont
                    wrapMode: Text.WordWrap
                }
            }

            LinkButton {
                id: licenseButton

                icon.name: "license-symbolic"
                text: library.modelData.licenses.name
                visible: library.modelData.licenses.key !== 0
                onClicked: {
                    const dialog = licenseDialogComponent.createObject(licenseButton, {
                        title: library.modelData.name,
                        text: library.modelData.licenses.text,
                        parent: licenseButton.T.Overlay.overlay
                    })
                    dialog.open()
                }
            }

            LinkButton {
                icon.name: "globe"
                text: library.modelData.webAddress
                visible: text !== ""
                onClicked: Qt.openUrlExternally(library.modelData.webAddress)
            }
        }

        // Made on demand: a dialog per row would cost every row as much again.
        Component {
            id: licenseDialogComponent

            LibraryLicenseDialog {}
        }
    }

    // An author, a credited helper or a translator, with store, e-mail and web buttons.
    component PersonDelegate: AbstractFormDelegate {
        id: person

        required property var modelData

        readonly property string __name: modelData.name ?? ""
        readonly property string __task: modelData.task ?? ""
        readonly property string __emailAddress: modelData.emailAddress ?? ""
        readonly property string __webAddress: modelData.webAddress ?? ""
        readonly property string __ocsUsername: modelData.ocsUsername ?? ""

        background: null

        contentItem: RowLayout {
            spacing: FormCardUnits.horizontalSpacing

            Components.Avatar {
                implicitWidth: Tavinoro.Units.iconSizes.medium
                implicitHeight: Tavinoro.Units.iconSizes.medium
                Layout.rightMargin: FormCardUnits.horizontalSpacing
                name: person.__name
                source: AboutLinks.avatarSource(person.modelData.avatarUrl, width)
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: FormCardUnits.verticalSpacing

                QQC2.Label {
                    Layout.fillWidth: true
                    text: person.__name
                    horizontalAlignment: Text.AlignLeft
                    elide: Text.ElideRight
                }

                QQC2.Label {
                    Layout.fillWidth: true
                    text: person.__task
                    horizontalAlignment: Text.AlignLeft
                    visible: text !== ""
                    color: Tavinoro.Theme.disabledTextColor
                    font: Tavinoro.Theme.smallFont
                    elide: Text.ElideRight
                }
            }

            LinkButton {
                icon.name: "get-hot-new-stuff-symbolic"
                text: i18nd("vel-mora6", "Visit %1's Ovo Store page", person.__name)
                visible: person.__ocsUsername !== ""
                onClicked: Qt.openUrlExternally(AboutLinks.storeAddress(person.__ocsUsername))
            }

            LinkButton {
                icon.name: "mail-sent-symbolic"
                text: i18nd("vel-mora6", "Send an email to %1", person.__emailAddress)
                visible: person.__emailAddress !== ""
                onClicked: Qt.openUrlExternally("mailto:" + person.__emailAddress)
            }

            LinkButton {
                icon.name: "globe-symbolic"
                text: person.__webAddress
                visible: text !== ""
                onClicked: Qt.openUrlExternally(person.__webAddress)
            }
        }
    }

    // A header and a card of people, both hidden while the list is empty.
    component PeopleSection: ColumnLayout {
        id: section

        required property string title
        required property var people

        Layout.fillWidth: true
        spacing: 0
        visible: people.length > 0

        FormHeader {
            title: section.title
        }

        FormCard {
            Repeater {
                model: section.people

                delegate: PersonDelegate {}
            }
        }
    }

    // The licence of one library, made when it is asked for and gone once closed.
    component LibraryLicenseDialog: Components.MessageDialog {
        id: dialog

        property string text

        implicitWidth: Math.min((parent ? parent.width : 0) - Tavinoro.Units.gridUnit * 2, implicitContentWidth)
        leftPadding: 0
        rightPadding: 0
        topPadding: 0
        bottomPadding: 0
        footer: null
        onClosed: destroy()

        header: QQC2.Control {
            padding: dialog.padding
            topPadding: Tavinoro.Units.largeSpacing
            bottomPadding: Tavinoro.Units.largeSpacing

            contentItem: RowLayout {
                spacing: Tavinoro.Units.largeSpacing

                Tavinoro.Heading {
                    Layout.fillWidth: true
                    text: dialog.title
                    elide: Text.ElideRight
                    padding: 0
                    leftPadding: Tavinoro.Units.largeSpacing
                }

                QQC2.ToolButton {
                    icon.name: hovered ? "window-close" : "window-close-symbolic"
                    text: i18ndc("vel-mora6", "@action:button", "Close")
                    display: QQC2.AbstractButton.IconOnly
                    onClicked: dialog.close()
                }
            }

            Tavinoro.Separator {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
            }
        }

        contentItem: LicenseText {
            text: dialog.text
        }
    }
    // qmllint enable unqualified
}
