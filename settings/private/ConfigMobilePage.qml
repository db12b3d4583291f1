import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.formcard as FormCard
import "modulepages.js" as ModulePages

// The phone form of a ConfigurationView: a page of the modules as form rows, grouped by
// category; a row shows its module's page over the window's pages. Each module's page is
// made the first time it is chosen and kept while this page lives.
FormCard.FormCardPage {
    id: root

    // The moduleId whose page is shown at once; '' for none.
    required property string defaultModule
    // ConfigurationModules. Not by that type: its module imports this one, and modules import
    // each other in one direction only.
    required property list<QtObject> modules
    // The main window, whose page layers show the modules' pages.
    required property Tavinoro.ApplicationWindow window
    // Pages made so far, by moduleId; without a prototype, so that any id is just a key.
    property var pageCache: Object.create(null)
    property bool initDone: false

    // The module's page, made on first use; null, with a console error, when it cannot be
    // made. A failure is not kept: the next request tries again.
    function pageForModule(module: var): var {
        return ModulePages.pageFor(pageCache, module, root, component => component.errorString())
    }

    function getModuleByName(moduleId: string): var {
        return ModulePages.moduleById(modules, moduleId)
    }

    title: i18ndc("vel-mora6", "@title", "Settings") // qmllint disable unqualified

    Connections {
        target: root.window ? root.window.pageStack.layers : null

        function onBusyChanged() {
            if (root.initDone || root.window.pageStack.layers.busy)
                return
            const module = root.getModuleByName(root.defaultModule)
            if (module)
                root.window.pageStack.layers.push(root.pageForModule(module))
            root.initDone = true
        }
    }

    FormCard.FormCard {
        Layout.fillWidth: true
        Layout.topMargin: Tavinoro.Units.gridUnit

        FormCard.AbstractFormDelegate {
            Layout.fillWidth: true
            topPadding: Tavinoro.Units.smallSpacing
            bottomPadding: Tavinoro.Units.smallSpacing
            background: null
            contentItem: Tavinoro.SearchField {
                autoAccept: true
                background: null
                onAccepted: root.__filterText = text.toLowerCase()
            }
        }
    }

    Repeater {
        model: root.__groups

        delegate: ColumnLayout {
            id: group

            required property var modelData

            Layout.fillWidth: true
            spacing: 0

            FormCard.FormHeader {
                title: group.modelData.category === "_main_category"
                       ? i18ndc("vel-mora6", "@title:group", "Settings") // qmllint disable unqualified
                       : group.modelData.category
            }

            FormCard.FormCard {
                Repeater {
                    model: group.modelData.modules

                    delegate: ColumnLayout {
                        id: entry

                        required property int index
                        required property var modelData

                        Layout.fillWidth: true
                        spacing: 0

                        FormCard.FormDelegateSeparator {
                            visible: entry.index > 0
                            below: row
                        }

                        FormCard.AbstractFormDelegate {
                            id: row

                            text: entry.modelData.text
                            onClicked: root.window.pageStack.layers.push(root.pageForModule(entry.modelData)) // qmllint disable unqualified

                            contentItem: RowLayout {
                                spacing: 0

                                Tavinoro.Icon {
                                    Layout.rightMargin: Tavinoro.Units.largeSpacing
                                    implicitWidth: Tavinoro.Units.iconSizes.medium
                                    implicitHeight: Tavinoro.Units.iconSizes.medium
                                    source: entry.modelData.icon.name
                                }

                                QQC2.Label {
                                    Layout.fillWidth: true
                                    text: entry.modelData.text
                                    elide: Text.ElideRight
                                }

                                Tavinoro.Icon {
                                    Layout.alignment: Qt.AlignRight
                                    implicitWidth: Math.round(Tavinoro.Units.iconSizes.small * 0.75)
                                    implicitHeight: Math.round(Tavinoro.Units.iconSizes.small * 0.75)
                                    source: "arrow-right"
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    property string __filterText: ""

    // The shown modules by category, the categories in the order they first occur.
    readonly property var __groups: ModulePages.groupsOf(modules, __filterText)
}
