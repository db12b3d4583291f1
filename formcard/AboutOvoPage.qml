import QtQuick
import QtQuick.Layouts
import org.ovo.tavinoro as Tavinoro
import org.ovo.coreaddons as CoreAddons
import org.ovo.velmora.formcard
import "private/aboutlinks.js" as AboutLinks
import "private/ovoconstants.js" as Ovo

// The maker's page: who it is, where to report bugs, how to join and how to support it.
FormCardPage {
    id: page

    title: i18nd("vel-mora6", "About Ovo") // qmllint disable unqualified

    FormCard {
        Layout.topMargin: Tavinoro.Units.largeSpacing * 4

        AboutHeader {
            iconSource: "ovo"
            title: i18nd("vel-mora6", "Ovo") // qmllint disable unqualified
            subtitle: i18nd("vel-mora6", "Be Free!") // qmllint disable unqualified
            maximumIconWidth: page.width / 3
        }

        FormDelegateSeparator {}

        FormTextDelegate {
            text: i18nd("vel-mora6", Ovo.presentationText) // qmllint disable unqualified
            textItem.wrapMode: Text.WordWrap
        }

        FormDelegateSeparator {}

        FormLinkDelegate {
            icon.name: "globe-symbolic"
            text: i18nd("vel-mora6", "Homepage") // qmllint disable unqualified
            url: Ovo.homepage
        }
    }

    FormHeader {
        title: i18nd("vel-mora6", "Report bugs") // qmllint disable unqualified
    }

    FormCard {
        FormTextDelegate {
            text: i18nd("vel-mora6", Ovo.reportBugsText) // qmllint disable unqualified
            textItem.wrapMode: Text.WordWrap
        }

        FormDelegateSeparator {}

        FormLinkDelegate {
            icon.name: "tools-report-bug-symbolic"
            text: i18nd("vel-mora6", "Report a bug") // qmllint disable unqualified
            url: AboutLinks.bugReportAddress(CoreAddons.AboutData.bugAddress, CoreAddons.AboutData.productName,
                                             CoreAddons.AboutData.version)
            enabled: url !== ""
        }
    }

    FormHeader {
        title: i18nd("vel-mora6", "Join us") // qmllint disable unqualified
    }

    FormCard {
        FormTextDelegate {
            text: i18nd("vel-mora6", Ovo.joinUsText) // qmllint disable unqualified
            textItem.wrapMode: Text.WordWrap
        }

        FormDelegateSeparator {
            below: getInvolvedDelegate
        }

        FormLinkDelegate {
            id: getInvolvedDelegate

            icon.name: "system-user-list"
            text: i18nd("vel-mora6", "Get Involved") // qmllint disable unqualified
            url: Ovo.getInvolvedUrl
        }

        FormDelegateSeparator {
            above: getInvolvedDelegate
            below: documentationDelegate
        }

        FormLinkDelegate {
            id: documentationDelegate

            icon.name: "applications-development-symbolic"
            text: i18nd("vel-mora6", "Developer Documentation") // qmllint disable unqualified
            url: Ovo.developerDocumentationUrl
        }
    }

    FormHeader {
        title: i18nd("vel-mora6", "Support us") // qmllint disable unqualified
    }

    FormCard {
        FormTextDelegate {
            text: i18nd("vel-mora6", Ovo.supportUsText, Ovo.associationName) // qmllint disable unqualified
            textItem.wrapMode: Text.WordWrap
        }

        FormDelegateSeparator {
            below: associationDelegate
        }

        FormLinkDelegate {
            id: associationDelegate

            icon.name: "ovo-symbolic"
            text: Ovo.associationName
            url: Ovo.associationUrl
        }

        FormDelegateSeparator {
            above: associationDelegate
            below: donateDelegate
        }

        FormLinkDelegate {
            id: donateDelegate

            icon.name: "donate-symbolic"
            text: i18nd("vel-mora6", "Donate") // qmllint disable unqualified
            url: Ovo.donateUrl
        }
    }
}
