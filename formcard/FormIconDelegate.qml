import QtQuick
import QtQuick.Layouts
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.impl as Impl
import org.ovo.velmora.formcard

// A read-only form row showing an icon the application chose, next to a caption.
AbstractFormDelegate {
    id: root

    // An icon name of the theme or an image address.
    property alias iconName: trailingIcon.source

    text: i18ndc("vel-mora6", "@action:button", "Icon") // qmllint disable unqualified
    icon.name: "preferences-desktop-emoticons-symbolic"

    background: null

    contentItem: RowLayout { // qmllint disable deferred-property-id
        spacing: 0

        Tavinoro.Icon {
            source: root.icon.name
            implicitWidth: Tavinoro.Units.iconSizes.small
            implicitHeight: Tavinoro.Units.iconSizes.small
            Layout.rightMargin: Tavinoro.Units.largeSpacing + Tavinoro.Units.smallSpacing
        }

        Impl.FormCaption {
            row: root
            text: root.text
        }

        Tavinoro.Icon {
            id: trailingIcon

            source: "addressbook-details-symbolic"
            Layout.preferredWidth: Tavinoro.Units.iconSizes.small
            Layout.preferredHeight: Tavinoro.Units.iconSizes.small
            Layout.rightMargin: Tavinoro.Units.largeSpacing + Tavinoro.Units.smallSpacing
        }
    }
}
