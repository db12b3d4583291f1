import QtQuick
import org.ovo.velmora.settings.private as Private

// One page of an application's settings, for a ConfigurationView: its identifier, label and
// icon, and functions that give the page's Component and its initial properties.
QtObject {
    id: root

    // Chooses the module shown first (ConfigurationView.open()).
    required property string moduleId
    // The label in the list of modules; also the title of a page that has none.
    required property string text
    readonly property Private.ActionIconGroup icon: Private.ActionIconGroup {}
    // A function without arguments that returns the page's Component.
    required property var page
    // Listed or not; a module that is not listed can still be opened first by its identifier.
    property bool visible: true
    // A function without arguments that returns the page's initial properties.
    property var initialProperties: () => ({})
    // Groups the modules on a phone; those that keep this default form the main group.
    property string category: "_main_category"
}
