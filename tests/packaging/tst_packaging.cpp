// The shape of every QML module the library ships: the qmldir inside the plugin's resources
// and beside it on disk, the plugin's metadata, its entry points and its resource folder.

#include "testsupport.h"

#include <dlfcn.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {
// One row of expectations for one QML module. The tests derive the folder, the library path, the
// resource folder and the registration symbol from the first two fields, and compare the other
// fields with what was built. Entries are filled by position, so a new field belongs at the end
// with a default, as registrationLibrary has.
struct Module
{
    // The dotted URI also serves as the name of the data row. Dots become slashes for folders and
    // underscores for the registration function.
    const char *uri;
    // The name without "lib" and ".so", which libraryPath() adds: "sounds-plugin" stands for
    // libsounds-plugin.so.
    const char *library;
    // The IID expected in the plugin's metadata, one of the two constants below.
    const char *interfaceId;
    // Expected both in the metadata and as the run-time class of the plugin object. For the
    // modules with the engine interface it is the URI with underscores for dots, followed by
    // "Plugin"; the tree view's class has a name of its own.
    const char *className;
    // The complete qmldir in file order, one entry per line and without line feeds. The comparison
    // is exact, so a moved, added or missing line fails, and the same list holds for the copy on
    // disk and the one in the resources.
    QStringList qmldir;
    // These files are only checked for being there. A resource that is not listed goes unnoticed,
    // so a new file is covered only once it is added here.
    QStringList files; // relative to the module folder, all under the resource prefix
    // File name of the library that defines the registration function, when not the plugin.
    const char *registrationLibrary = nullptr;
};

// Identifiers of Qt's plugin interfaces, compared as text with the IID in the metadata. They have
// to match Qt's own strings character for character.
const char *const kEngineInterface = "org.qt-project.Qt.QQmlEngineExtensionInterface";
// The older interface, for a plugin that registers its types itself.
const char *const kExtensionInterface = "org.qt-project.Qt.QQmlExtensionInterface";

// Builds the table anew at each call and returns it by value. The data functions store a position
// in it and the tests look that position up in a second copy, so the order must not depend on
// anything that changes during a run. A new module needs just an entry here to get the qmldir,
// metadata and entry point tests, and the hidden type test too if its qmldir has internal lines
// without a public counterpart.
QList<Module> modules()
{
    // In each qmldir the "prefer" line sends the engine to the resource folder for the module's
    // files, even when the qmldir was found on disk. "optional plugin" lets the engine skip
    // loading the plugin when the types are registered already; the tree view, which uses the
    // older interface, has a plain "plugin" line. A type line reads name, version, file, with
    // "singleton" in front where needed, while an "internal" line has no version.
    // internalTypesHidden_data() tells the lines apart by this shape.
    return {
        // The implementation the library's modules share, which no application imports.
        {"org.ovo.velmora.impl", "impl-plugin", kEngineInterface, "org_ovo_velmora_implPlugin",
         {
             QStringLiteral("module org.ovo.velmora.impl"),
             QStringLiteral("linktarget implplugin"),
             QStringLiteral("optional plugin impl-plugin"),
             QStringLiteral("classname org_ovo_velmora_implPlugin"),
             QStringLiteral("typeinfo implplugin.qmltypes"),
             QStringLiteral("depends org.ovo.tavinoro"),
             QStringLiteral("prefer :/qt/qml/org/ovo/velmora/impl/"),
             QStringLiteral("RoundedRow 1.0 RoundedRow.qml"),
             QStringLiteral("IndicatorRow 1.0 IndicatorRow.qml"),
             QStringLiteral("CheckIndicator 1.0 CheckIndicator.qml"),
             QStringLiteral("RadioIndicator 1.0 RadioIndicator.qml"),
             QStringLiteral("FormUnits 1.0 FormUnits.qml"),
             QStringLiteral("singleton FormCardUnits 1.0 FormCardUnits.qml"),
             QStringLiteral("ContentItemLoader 1.0 ContentItemLoader.qml"),
             QStringLiteral("FormArrow 1.0 FormArrow.qml"),
             QStringLiteral("FormDelegateBackground 1.0 FormDelegateBackground.qml"),
             QStringLiteral("FormDelegateSeparator 1.0 FormDelegateSeparator.qml"),
             QStringLiteral("AbstractFormDelegate 1.0 AbstractFormDelegate.qml"),
             QStringLiteral("FormButtonContent 1.0 FormButtonContent.qml"),
             QStringLiteral("FormButtonDelegate 1.0 FormButtonDelegate.qml"),
             QStringLiteral("FormItemSlot 1.0 FormItemSlot.qml"),
             QStringLiteral("ToggleRowContent 1.0 ToggleRowContent.qml"),
             QStringLiteral("FormCaption 1.0 FormCaption.qml"),
             QStringLiteral("FormLengthCounter 1.0 FormLengthCounter.qml"),
             QStringLiteral("FormStatusMessage 1.0 FormStatusMessage.qml"),
             QStringLiteral("ActionEntries 1.0 ActionEntries.qml"),
             QStringLiteral("AvatarIcon 1.0 AvatarIcon.qml"),
             QStringLiteral("AvatarPicture 1.0 AvatarPicture.qml"),
             QStringLiteral("DialogPlacement 1.0 DialogPlacement.qml"),
             QStringLiteral("ModalDim 1.0 ModalDim.qml"),
             QStringLiteral("PopupButtonBox 1.0 PopupButtonBox.qml"),
             QStringLiteral("internal IndicatorBox styles/Basic/IndicatorBox.qml"),
             QStringLiteral("internal CheckIndicator styles/Basic/CheckIndicator.qml"),
             QStringLiteral("internal RadioIndicator styles/Basic/RadioIndicator.qml"),
             QStringLiteral("depends QtQuick"),
         },
         {QStringLiteral("RoundedRow.qml"), QStringLiteral("IndicatorRow.qml"),
          QStringLiteral("CheckIndicator.qml"), QStringLiteral("RadioIndicator.qml"),
          QStringLiteral("FormUnits.qml"), QStringLiteral("FormCardUnits.qml"),
          QStringLiteral("ContentItemLoader.qml"), QStringLiteral("FormArrow.qml"),
          QStringLiteral("FormDelegateBackground.qml"), QStringLiteral("FormDelegateSeparator.qml"),
          QStringLiteral("AbstractFormDelegate.qml"), QStringLiteral("FormButtonContent.qml"),
          QStringLiteral("FormButtonDelegate.qml"), QStringLiteral("ActionEntries.qml"),
          QStringLiteral("AvatarIcon.qml"), QStringLiteral("AvatarPicture.qml"),
          QStringLiteral("DialogPlacement.qml"), QStringLiteral("styles/Basic/IndicatorBox.qml"),
          QStringLiteral("styles/Basic/CheckIndicator.qml"),
          QStringLiteral("styles/Basic/RadioIndicator.qml")}},
        {"org.ovo.velmora.delegates", "delegates-plugin", kEngineInterface, "org_ovo_velmora_delegatesPlugin",
         {
             QStringLiteral("module org.ovo.velmora.delegates"),
             QStringLiteral("linktarget delegatesplugin"),
             QStringLiteral("optional plugin delegates-plugin"),
             QStringLiteral("classname org_ovo_velmora_delegatesPlugin"),
             QStringLiteral("typeinfo delegatesplugin.qmltypes"),
             QStringLiteral("depends org.ovo.tavinoro"),
             QStringLiteral("depends org.ovo.velmora.treeview"),
             QStringLiteral("depends org.ovo.yitemmodels"),
             QStringLiteral("prefer :/qt/qml/org/ovo/velmora/delegates/"),
             QStringLiteral("RoundedItemDelegate 1.0 RoundedItemDelegate.qml"),
             QStringLiteral("RoundedTreeDelegate 1.0 RoundedTreeDelegate.qml"),
             QStringLiteral("CheckDelegate 1.0 CheckDelegate.qml"),
             QStringLiteral("RadioDelegate 1.0 RadioDelegate.qml"),
             QStringLiteral("IndicatorItemDelegate 1.0 IndicatorItemDelegate.qml"),
             QStringLiteral("DefaultContentItem 1.0 DefaultContentItem.qml"),
             QStringLiteral("SubtitleContentItem 1.0 SubtitleContentItem.qml"),
             QStringLiteral("depends QtQuick"),
         },
         {QStringLiteral("RoundedItemDelegate.qml"), QStringLiteral("RoundedTreeDelegate.qml"),
          QStringLiteral("CheckDelegate.qml"), QStringLiteral("RadioDelegate.qml"),
          QStringLiteral("IndicatorItemDelegate.qml"), QStringLiteral("DefaultContentItem.qml"),
          QStringLiteral("SubtitleContentItem.qml")}},
        {"org.ovo.velmora.dateandtime", "dateandtime-plugin", kEngineInterface, "org_ovo_velmora_dateandtimePlugin",
         {
             QStringLiteral("module org.ovo.velmora.dateandtime"),
             QStringLiteral("linktarget dateandtimeplugin"),
             QStringLiteral("optional plugin dateandtime-plugin"),
             QStringLiteral("classname org_ovo_velmora_dateandtimePlugin"),
             QStringLiteral("typeinfo dateandtimeplugin.qmltypes"),
             QStringLiteral("depends org.ovo.tavinoro"),
             QStringLiteral("depends org.ovo.velmora.components"),
             QStringLiteral("depends org.ovo.velmora.delegates"),
             QStringLiteral("prefer :/qt/qml/org/ovo/velmora/dateandtime/"),
             QStringLiteral("DatePopup 1.0 DatePopup.qml"),
             QStringLiteral("TimePopup 1.0 TimePopup.qml"),
             QStringLiteral("TimePicker 1.0 TimePicker.qml"),
             QStringLiteral("DatePathView 1.0 private/DatePathView.qml"),
             QStringLiteral("DatePicker 1.0 private/DatePicker.qml"),
             QStringLiteral("DatePickerDelegate 1.0 private/DatePickerDelegate.qml"),
             QStringLiteral("depends QtQuick"),
         },
         {QStringLiteral("DatePopup.qml"), QStringLiteral("TimePopup.qml"), QStringLiteral("TimePicker.qml"),
          QStringLiteral("private/DatePathView.qml"), QStringLiteral("private/DatePicker.qml"),
          QStringLiteral("private/DatePickerDelegate.qml"), QStringLiteral("private/calendar.js")}},
        {"org.ovo.velmora.statefulapp", "statefulapp-plugin", kEngineInterface, "org_ovo_velmora_statefulappPlugin",
         {
             QStringLiteral("module org.ovo.velmora.statefulapp"),
             QStringLiteral("linktarget VelmoraStatefulAppplugin"),
             QStringLiteral("optional plugin statefulapp-plugin"),
             QStringLiteral("classname org_ovo_velmora_statefulappPlugin"),
             QStringLiteral("typeinfo VelmoraStatefulApp.qmltypes"),
             QStringLiteral("import org.ovo.velmora.statefulapp.private"),
             QStringLiteral("import org.ovo.config"),
             QStringLiteral("depends QtQuick"),
             QStringLiteral("prefer :/qt/qml/org/ovo/velmora/statefulapp/"),
             QStringLiteral("StatefulWindow 1.0 StatefulWindow.qml"),
             QStringLiteral("depends QtQuick"),
         },
         {QStringLiteral("StatefulWindow.qml")},
         "libVelmoraStatefulApp.so"},
        {"org.ovo.velmora.statefulapp.private", "statefulapp-private-plugin", kEngineInterface,
         "org_ovo_velmora_statefulapp_privatePlugin",
         {
             QStringLiteral("module org.ovo.velmora.statefulapp.private"),
             QStringLiteral("linktarget statefulappprivateplugin"),
             QStringLiteral("optional plugin statefulapp-private-plugin"),
             QStringLiteral("classname org_ovo_velmora_statefulapp_privatePlugin"),
             QStringLiteral("typeinfo statefulappprivateplugin.qmltypes"),
             QStringLiteral("depends org.ovo.tavinoro"),
             QStringLiteral("depends org.ovo.velmora.delegates"),
             QStringLiteral("depends org.ovo.velmora.components"),
             QStringLiteral("prefer :/qt/qml/org/ovo/velmora/statefulapp/private/"),
             QStringLiteral("YQuickCommandBarPage 254.0 YQuickCommandBarPage.qml"),
             QStringLiteral("ShortcutsEditor 254.0 ShortcutsEditor.qml"),
             QStringLiteral("KeySequenceItem 254.0 KeySequenceItem.qml"),
             QStringLiteral("depends QtQuick"),
         },
         {QStringLiteral("YQuickCommandBarPage.qml"), QStringLiteral("ShortcutsEditor.qml"),
          QStringLiteral("KeySequenceItem.qml")}},
        {"org.ovo.velmora.statefulapp.labs", "statefulapp-labs-plugin", kEngineInterface,
         "org_ovo_velmora_statefulapp_labsPlugin",
         {
             QStringLiteral("module org.ovo.velmora.statefulapp.labs"),
             QStringLiteral("linktarget statefulapplabsplugin"),
             QStringLiteral("optional plugin statefulapp-labs-plugin"),
             QStringLiteral("classname org_ovo_velmora_statefulapp_labsPlugin"),
             QStringLiteral("typeinfo statefulapplabsplugin.qmltypes"),
             QStringLiteral("depends org.ovo.velmora.statefulapp"),
             QStringLiteral("depends org.ovo.velmora.statefulapp.private"),
             QStringLiteral("prefer :/qt/qml/org/ovo/velmora/statefulapp/labs/"),
             QStringLiteral("NativeMenuItem 254.0 NativeMenuItem.qml"),
             QStringLiteral("depends QtQuick"),
         },
         {QStringLiteral("NativeMenuItem.qml")}},
        {"org.ovo.velmora.settings", "settings-plugin", kEngineInterface, "org_ovo_velmora_settingsPlugin",
         {
             QStringLiteral("module org.ovo.velmora.settings"),
             QStringLiteral("linktarget settingsplugin"),
             QStringLiteral("optional plugin settings-plugin"),
             QStringLiteral("classname org_ovo_velmora_settingsPlugin"),
             QStringLiteral("typeinfo settingsplugin.qmltypes"),
             QStringLiteral("depends org.ovo.velmora.settings.private"),
             QStringLiteral("prefer :/qt/qml/org/ovo/velmora/settings/"),
             QStringLiteral("SettingAction 1.0 SettingAction.qml"),
             QStringLiteral("CategorizedSettings 1.0 CategorizedSettings.qml"),
             QStringLiteral("ConfigurationView 1.0 ConfigurationView.qml"),
             QStringLiteral("ConfigurationModule 1.0 ConfigurationModule.qml"),
             QStringLiteral("SpellcheckingConfigurationModule 1.0 SpellcheckingConfigurationModule.qml"),
             QStringLiteral("ShortcutsConfigurationModule 1.0 ShortcutsConfigurationModule.qml"),
             QStringLiteral("depends QtQuick"),
         },
         {QStringLiteral("SettingAction.qml"), QStringLiteral("CategorizedSettings.qml"),
          QStringLiteral("ConfigurationView.qml"), QStringLiteral("ConfigurationModule.qml"),
          QStringLiteral("SpellcheckingConfigurationModule.qml"), QStringLiteral("ShortcutsConfigurationModule.qml")}},
        {"org.ovo.velmora.settings.private", "settings-private-plugin", kEngineInterface,
         "org_ovo_velmora_settings_privatePlugin",
         {
             QStringLiteral("module org.ovo.velmora.settings.private"),
             QStringLiteral("linktarget settingsprivateplugin"),
             QStringLiteral("optional plugin settings-private-plugin"),
             QStringLiteral("classname org_ovo_velmora_settings_privatePlugin"),
             QStringLiteral("typeinfo settingsprivateplugin.qmltypes"),
             QStringLiteral("depends org.ovo.tavinoro"),
             QStringLiteral("depends org.ovo.velmora.delegates"),
             QStringLiteral("prefer :/qt/qml/org/ovo/velmora/settings/private/"),
             QStringLiteral("ConfigWindow 254.0 ConfigWindow.qml"),
             QStringLiteral("ConfigMobilePage 254.0 ConfigMobilePage.qml"),
             QStringLiteral("ActionIconGroup 254.0 ActionIconGroup.qml"),
             QStringLiteral("depends QtQuick"),
         },
         {QStringLiteral("ConfigWindow.qml"), QStringLiteral("ConfigMobilePage.qml"),
          QStringLiteral("ActionIconGroup.qml")}},
        {"org.ovo.velmora.components", "components-plugin", kEngineInterface, "org_ovo_velmora_componentsPlugin",
         {
             QStringLiteral("module org.ovo.velmora.components"),
             QStringLiteral("linktarget componentsplugin"),
             QStringLiteral("optional plugin components-plugin"),
             QStringLiteral("classname org_ovo_velmora_componentsPlugin"),
             QStringLiteral("typeinfo componentsplugin.qmltypes"),
             QStringLiteral("depends org.ovo.tavinoro"),
             QStringLiteral("prefer :/qt/qml/org/ovo/velmora/components/"),
             QStringLiteral("Avatar 1.0 Avatar.qml"),
             QStringLiteral("AvatarButton 1.0 AvatarButton.qml"),
             QStringLiteral("DoubleFloatingButton 1.0 DoubleFloatingButton.qml"),
             QStringLiteral("Banner 1.0 Banner.qml"),
             QStringLiteral("BottomDrawer 1.0 BottomDrawer.qml"),
             QStringLiteral("DialogRoundedBackground 1.0 DialogRoundedBackground.qml"),
             QStringLiteral("FloatingButton 1.0 FloatingButton.qml"),
             QStringLiteral("FloatingToolBar 1.0 FloatingToolBar.qml"),
             QStringLiteral("MessageDialog 1.0 MessageDialog.qml"),
             QStringLiteral("SearchPopupField 1.0 SearchPopupField.qml"),
             QStringLiteral("SegmentedButton 1.0 SegmentedButton.qml"),
             QStringLiteral("RadioSelector 1.0 RadioSelector.qml"),
             QStringLiteral("ConvergentContextMenu 1.0 ConvergentContextMenu.qml"),
             QStringLiteral("internal ContextMenuPage private/ContextMenuPage.qml"),
             QStringLiteral("internal ActionsMenu private/ActionsMenu.qml"),
             QStringLiteral("internal ActionMenuItem private/ActionMenuItem.qml"),
             QStringLiteral("depends QtQuick"),
         },
         {QStringLiteral("Avatar.qml"), QStringLiteral("AvatarButton.qml"),
          QStringLiteral("DoubleFloatingButton.qml"), QStringLiteral("Banner.qml"),
          QStringLiteral("BottomDrawer.qml"), QStringLiteral("DialogRoundedBackground.qml"),
          QStringLiteral("FloatingButton.qml"), QStringLiteral("FloatingToolBar.qml"),
          QStringLiteral("MessageDialog.qml"), QStringLiteral("SearchPopupField.qml"),
          QStringLiteral("SegmentedButton.qml"), QStringLiteral("RadioSelector.qml"),
          QStringLiteral("ConvergentContextMenu.qml"), QStringLiteral("private/ContextMenuPage.qml"),
          QStringLiteral("private/ActionsMenu.qml"), QStringLiteral("private/ActionMenuItem.qml")}},
        {"org.ovo.velmora.labs.components", "labs-components-plugin", kEngineInterface,
         "org_ovo_velmora_labs_componentsPlugin",
         {
             QStringLiteral("module org.ovo.velmora.labs.components"),
             QStringLiteral("linktarget componentslabsplugin"),
             QStringLiteral("optional plugin labs-components-plugin"),
             QStringLiteral("classname org_ovo_velmora_labs_componentsPlugin"),
             QStringLiteral("typeinfo componentslabsplugin.qmltypes"),
             QStringLiteral("depends org.ovo.velmora.components"),
             QStringLiteral("depends QtMultimedia"),
             QStringLiteral("prefer :/qt/qml/org/ovo/velmora/labs/components/"),
             QStringLiteral("Avatar 1.0 Avatar.qml"),
             QStringLiteral("AbstractMaximizeComponent 1.0 AbstractMaximizeComponent.qml"),
             QStringLiteral("AlbumMaximizeComponent 1.0 AlbumMaximizeComponent.qml"),
             QStringLiteral("ImageMaximizeDelegate 1.0 ImageMaximizeDelegate.qml"),
             QStringLiteral("VideoMaximizeDelegate 1.0 VideoMaximizeDelegate.qml"),
             QStringLiteral("AlbumModelItem 1.0 AlbumModelItem.qml"),
             QStringLiteral("Banner 1.0 Banner.qml"),
             QStringLiteral("DownloadAction 1.0 DownloadAction.qml"),
             QStringLiteral("SearchPopupField 1.0 SearchPopupField.qml"),
             QStringLiteral("DialogRoundedBackground 1.0 DialogRoundedBackground.qml"),
             QStringLiteral("depends QtQuick"),
         },
         {QStringLiteral("Avatar.qml"), QStringLiteral("AbstractMaximizeComponent.qml"),
          QStringLiteral("AlbumMaximizeComponent.qml"), QStringLiteral("ImageMaximizeDelegate.qml"),
          QStringLiteral("VideoMaximizeDelegate.qml"), QStringLiteral("AlbumModelItem.qml"),
          QStringLiteral("Banner.qml"), QStringLiteral("DownloadAction.qml"),
          QStringLiteral("SearchPopupField.qml"), QStringLiteral("DialogRoundedBackground.qml")}},
        {"org.ovo.velmora.sounds", "sounds-plugin", kEngineInterface, "org_ovo_velmora_soundsPlugin",
         {
             QStringLiteral("module org.ovo.velmora.sounds"),
             QStringLiteral("linktarget soundsplugin"),
             QStringLiteral("optional plugin sounds-plugin"),
             QStringLiteral("classname org_ovo_velmora_soundsPlugin"),
             QStringLiteral("typeinfo soundsplugin.qmltypes"),
             QStringLiteral("depends org.ovo.tavinoro"),
             QStringLiteral("depends org.ovo.velmora.delegates"),
             QStringLiteral("prefer :/qt/qml/org/ovo/velmora/sounds/"),
             QStringLiteral("SoundsPicker 0.0 SoundsPicker.qml"),
             QStringLiteral("depends QtQuick"),
         },
         {QStringLiteral("SoundsPicker.qml")}},
        {"org.ovo.velmora.formcard", "formcard-plugin", kEngineInterface, "org_ovo_velmora_formcardPlugin",
         {
             QStringLiteral("module org.ovo.velmora.formcard"),
             QStringLiteral("linktarget formcardplugin"),
             QStringLiteral("optional plugin formcard-plugin"),
             QStringLiteral("classname org_ovo_velmora_formcardPlugin"),
             QStringLiteral("typeinfo formcardplugin.qmltypes"),
             QStringLiteral("depends org.ovo.coreaddons"),
             QStringLiteral("depends org.ovo.tavinoro"),
             QStringLiteral("depends org.ovo.velmora.components"),
             QStringLiteral("depends org.ovo.velmora.dateandtime"),
             QStringLiteral("depends org.ovo.velmora.delegates"),
             QStringLiteral("prefer :/qt/qml/org/ovo/velmora/formcard/"),
             QStringLiteral("AboutOvo 1.0 AboutOvo.qml"),
             QStringLiteral("AboutOvoPage 1.0 AboutOvoPage.qml"),
             QStringLiteral("AboutPage 1.0 AboutPage.qml"),
             QStringLiteral("AbstractFormDelegate 1.0 AbstractFormDelegate.qml"),
             QStringLiteral("FormArrow 1.0 FormArrow.qml"),
             QStringLiteral("FormButtonDelegate 1.0 FormButtonDelegate.qml"),
             QStringLiteral("FormCard 1.0 FormCard.qml"),
             QStringLiteral("FormCardDialog 1.0 FormCardDialog.qml"),
             QStringLiteral("FormCardPage 1.0 FormCardPage.qml"),
             QStringLiteral("FormCheckDelegate 1.0 FormCheckDelegate.qml"),
             QStringLiteral("FormComboBoxDelegate 1.0 FormComboBoxDelegate.qml"),
             QStringLiteral("FormDateTimeDelegate 1.0 FormDateTimeDelegate.qml"),
             QStringLiteral("FormDelegateBackground 1.0 FormDelegateBackground.qml"),
             QStringLiteral("FormDelegateSeparator 1.0 FormDelegateSeparator.qml"),
             QStringLiteral("FormFileDelegate 1.0 FormFileDelegate.qml"),
             QStringLiteral("FormFolderDelegate 1.0 FormFolderDelegate.qml"),
             QStringLiteral("FormGridContainer 1.0 FormGridContainer.qml"),
             QStringLiteral("FormHeader 1.0 FormHeader.qml"),
             QStringLiteral("FormLinkDelegate 1.0 FormLinkDelegate.qml"),
             QStringLiteral("FormPasswordFieldDelegate 1.0 FormPasswordFieldDelegate.qml"),
             QStringLiteral("FormPlaceholderMessageDelegate 1.0 FormPlaceholderMessageDelegate.qml"),
             QStringLiteral("FormRadioDelegate 1.0 FormRadioDelegate.qml"),
             QStringLiteral("FormRadioSelectorDelegate 1.0 FormRadioSelectorDelegate.qml"),
             QStringLiteral("FormSectionText 1.0 FormSectionText.qml"),
             QStringLiteral("FormSpinBoxDelegate 1.0 FormSpinBoxDelegate.qml"),
             QStringLiteral("FormSwitchDelegate 1.0 FormSwitchDelegate.qml"),
             QStringLiteral("FormTextAreaDelegate 1.0 FormTextAreaDelegate.qml"),
             QStringLiteral("FormTextDelegate 1.0 FormTextDelegate.qml"),
             QStringLiteral("FormTextFieldDelegate 1.0 FormTextFieldDelegate.qml"),
             QStringLiteral("FormColorDelegate 1.0 FormColorDelegate.qml"),
             QStringLiteral("FormIconDelegate 1.0 FormIconDelegate.qml"),
             QStringLiteral("AboutHeader 1.0 private/AboutHeader.qml"),
             QStringLiteral("CardBase 1.0 private/CardBase.qml"),
             QStringLiteral("CardSurface 1.0 private/CardSurface.qml"),
             QStringLiteral("ContentItemLoader 1.0 private/ContentItemLoader.qml"),
             QStringLiteral("FieldHeader 1.0 private/FieldHeader.qml"),
             QStringLiteral("FieldMessage 1.0 private/FieldMessage.qml"),
             QStringLiteral("FormRowIcon 1.0 private/FormRowIcon.qml"),
             QStringLiteral("PasswordMeter 1.0 private/PasswordMeter.qml"),
             QStringLiteral("PathFieldDelegate 1.0 private/PathFieldDelegate.qml"),
             QStringLiteral("SpinButton 1.0 private/SpinButton.qml"),
             QStringLiteral("singleton FormCardUnits 1.0 private/FormCardUnits.qml"),
             QStringLiteral("depends QtQuick"),
         },
         {QStringLiteral("AbstractFormDelegate.qml"), QStringLiteral("FormArrow.qml"),
          QStringLiteral("FormButtonDelegate.qml"), QStringLiteral("FormCard.qml"),
          QStringLiteral("FormCardDialog.qml"), QStringLiteral("FormCardPage.qml"),
          QStringLiteral("FormDateTimeDelegate.qml"), QStringLiteral("private/platformpickers.js"),
          QStringLiteral("FormDelegateBackground.qml"), QStringLiteral("FormDelegateSeparator.qml"),
          QStringLiteral("FormFileDelegate.qml"), QStringLiteral("FormFolderDelegate.qml"),
          QStringLiteral("FormHeader.qml"), QStringLiteral("FormPasswordFieldDelegate.qml"),
          QStringLiteral("FormSectionText.qml"),
          QStringLiteral("FormTextDelegate.qml"), QStringLiteral("private/ContentItemLoader.qml"),
          QStringLiteral("private/FormCardUnits.qml"),
          QStringLiteral("AboutOvo.qml"), QStringLiteral("AboutOvoPage.qml"), QStringLiteral("AboutPage.qml"),
          QStringLiteral("FormGridContainer.qml"), QStringLiteral("FormLinkDelegate.qml"),
          QStringLiteral("FormPlaceholderMessageDelegate.qml"), QStringLiteral("private/ovoconstants.js"),
          QStringLiteral("private/aboutlinks.js"), QStringLiteral("private/AboutHeader.qml"),
          QStringLiteral("private/CardBase.qml"), QStringLiteral("private/CardSurface.qml"),
          QStringLiteral("private/FieldHeader.qml"), QStringLiteral("private/FieldMessage.qml"),
          QStringLiteral("private/FormRowIcon.qml"),
          QStringLiteral("private/PasswordMeter.qml"), QStringLiteral("private/PathFieldDelegate.qml")}},
        {"org.ovo.velmora.treeview", "treeview-plugin", kExtensionInterface, "TreeViewPlugin",
         {
             QStringLiteral("module org.ovo.velmora.treeview"),
             QStringLiteral("linktarget treeviewplugin"),
             QStringLiteral("plugin treeview-plugin"),
             QStringLiteral("classname TreeViewPlugin"),
             QStringLiteral("typeinfo treeviewplugin.qmltypes"),
             QStringLiteral("prefer :/qt/qml/org/ovo/velmora/treeview/"),
             QStringLiteral("TreeViewDecoration 1.0 TreeViewDecoration.qml"),
             QStringLiteral("internal TreeViewDecoration styles/org.ovo.desktop/TreeViewDecoration.qml"),
             QStringLiteral("depends QtQuick"),
         },
         {QStringLiteral("TreeViewDecoration.qml"), QStringLiteral("styles/org.ovo.desktop/TreeViewDecoration.qml")}},
        {"org.ovo.velmora.tableview", "tableview-plugin", kEngineInterface, "org_ovo_velmora_tableviewPlugin",
         {
             QStringLiteral("module org.ovo.velmora.tableview"),
             QStringLiteral("linktarget tableviewplugin"),
             QStringLiteral("optional plugin tableview-plugin"),
             QStringLiteral("classname org_ovo_velmora_tableviewPlugin"),
             QStringLiteral("typeinfo tableviewplugin.qmltypes"),
             QStringLiteral("depends org.ovo.tavinoro"),
             QStringLiteral("prefer :/qt/qml/org/ovo/velmora/tableview/"),
             QStringLiteral("ListTableView 1.0 ListTableView.qml"),
             QStringLiteral("YTableView 1.0 YTableView.qml"),
             QStringLiteral("HeaderComponent 1.0 HeaderComponent.qml"),
             QStringLiteral("AbstractHeaderComponent 1.0 private/AbstractHeaderComponent.qml"),
             QStringLiteral("HeaderDelegate 1.0 private/HeaderDelegate.qml"),
             QStringLiteral("AbstractTable 1.0 private/AbstractTable.qml"),
             QStringLiteral("ListCellDelegate 1.0 private/ListCellDelegate.qml"),
             QStringLiteral("ListRowDelegate 1.0 private/ListRowDelegate.qml"),
             QStringLiteral("TableCellDelegate 1.0 private/TableCellDelegate.qml"),
             QStringLiteral("depends QtQuick"),
         },
         {QStringLiteral("ListTableView.qml"), QStringLiteral("YTableView.qml"), QStringLiteral("HeaderComponent.qml"),
          QStringLiteral("private/AbstractHeaderComponent.qml"), QStringLiteral("private/HeaderDelegate.qml"),
          QStringLiteral("private/AbstractTable.qml"), QStringLiteral("private/ListCellDelegate.qml"),
          QStringLiteral("private/ListRowDelegate.qml"), QStringLiteral("private/TableCellDelegate.qml")}},
    };
}

// Turns the URI into the module's folder below the build's QML root, one folder per part:
// org.ovo.velmora.settings.private becomes org/ovo/velmora/settings/private. This is the layout in
// which the engine looks for modules under an import path, so the folder used here and the one
// found through addImportPath() are the same.
QString moduleDir(const char *uri)
{
    // The macro has to expand to a string literal, since the compiler joins it with the slash. The
    // replacement works on a temporary string and leaves the table's URI as it is.
    return QStringLiteral(VELMORA_QML_BUILD_DIR "/") + QString::fromLatin1(uri).replace(QLatin1Char('.'), QLatin1Char('/'));
}

// The plugin lies beside the qmldir in the module's folder. For org.ovo.velmora.sounds this gives
// org/ovo/velmora/sounds/libsounds-plugin.so below the build's QML root. The "lib" prefix and
// ".so" suffix tie the test to platforms that name shared libraries this way.
QString libraryPath(const Module &module)
{
    return moduleDir(module.uri) + QStringLiteral("/lib") + QLatin1String(module.library) + QStringLiteral(".so");
}

// Reads a qmldir from disk or, with a ":/" path, from the resources. It returns a value, so it
// cannot use QVERIFY, which leaves the function with a bare return. A problem comes back as a
// single marker line instead: that line equals no expected qmldir, so the caller's comparison
// fails and prints the reason.
QStringList readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("<cannot open %1>").arg(path)};
    // The file is read without text mode, so a carriage return would stay at the end of its line
    // and fail the comparison. An empty file has no final line feed and gets the marker below.
    const QByteArray content = file.readAll();
    // Every line ends with a line feed, the last one included.
    if (!content.endsWith('\n'))
        return {QStringLiteral("<no final line feed>")};
    // Splitting "a\nb\n" gives "a", "b" and an empty string after the last line feed.
    QStringList lines = QString::fromUtf8(content).split(QLatin1Char('\n'));
    // Drops that empty string, which is there because the check above guarantees a final line
    // feed. An empty line before it would stay and count as a difference.
    lines.removeLast();
    return lines;
}

// An object made by `qml` in a fresh engine of its own, or null.
QObject *createInEngine(QQmlEngine &engine, const QByteArray &qml)
{
    // The path must be known before setData(), which compiles the text and resolves its imports.
    // The caller's engine keeps it afterwards.
    engine.addImportPath(QStringLiteral(VELMORA_QML_BUILD_DIR));
    QQmlComponent component(&engine);
    // The text has no file of its own, so the URL is empty, and it should name modules rather than
    // files relative to itself.
    component.setData(qml, QUrl());
    // The object belongs to the caller and outlives the component, which ends with this function.
    // It does need its engine, so callers declare the engine first and let it be destroyed last.
    QObject *object = component.create();
    // The caller sees only null, so the reason, such as a missing import or an unknown type, is
    // printed here before the component and its errors are gone.
    if (!object)
        qWarning().noquote() << component.errorString();
    return object;
}

// Shared by the data functions of the tests that run once per module. It gives each module a row
// named by its URI, so a failure says which module is wrong and a single module can be picked on
// the command line. The row holds just the position, with which the test takes its entry from a
// new modules() list.
void addModuleRows()
{
    QTest::addColumn<int>("index");
    const QList<Module> all = modules();
    for (int i = 0; i < all.size(); ++i)
        QTest::newRow(all.at(i).uri) << i;
}
}

// Works on the built modules, so they have to exist in the build folder before the tests run. The
// first group goes through modules() row by row and checks files, metadata and symbols without a
// QML engine. The second group imports modules into engines, as an application would, and checks
// which types can be named and how many instances there are. Libraries loaded by one test stay
// loaded for the rest of the process, but each test loads what it needs itself, so it can also run
// alone.
class PackagingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before every test function and again for each data row, so each row
    // starts with the same setting.
    void init() { failOnUnexpectedWarnings(); }

    void qmldirOnDisk_data() { addModuleRows(); }
    // Reads the qmldir that the engine finds first when it searches an import path. Nothing is
    // loaded here, so this test can pass for a module whose library does not load.
    void qmldirOnDisk()
    {
        QFETCH(int, index);
        const Module module = modules().at(index);
        // Comparing lists instead of one long text makes a failure report the first line that
        // differs.
        QCOMPARE(readLines(moduleDir(module.uri) + QStringLiteral("/qmldir")), module.qmldir);
    }

    void qmldirInResources_data() { addModuleRows(); }
    // Checks the copy of the qmldir compiled into the plugin against the list used for the one on
    // disk, so the two copies cannot drift apart. It then looks for the listed files beside it, in
    // the folder that the "prefer" line names.
    void qmldirInResources()
    {
        QFETCH(int, index);
        const Module module = modules().at(index);
        QLibrary library(libraryPath(module));
        // Loading comes first because the library's resources are registered by its static
        // initialisers; before that, no path below the module's resource folder exists. The
        // QLibrary object does not unload the library when it goes, so the resources of earlier
        // rows are still there, but each row looks only in its own folder.
        QVERIFY2(library.load(), qPrintable(library.errorString()));
        // The same folder as in the module's "prefer" line, without the final slash:
        // org.ovo.velmora.sounds gives :/qt/qml/org/ovo/velmora/sounds.
        const QString folder = QStringLiteral(":/qt/qml/") + QString::fromLatin1(module.uri).replace(QLatin1Char('.'), QLatin1Char('/'));
        QCOMPARE(readLines(folder + QStringLiteral("/qmldir")), module.qmldir);
        // The first missing file stops the row and is named in the message. Paths with a
        // subfolder, such as private/calendar.js, have to keep that subfolder in the resources.
        for (const QString &file : module.files)
            QVERIFY2(QFile::exists(folder + QLatin1Char('/') + file), qPrintable(file));
    }

    void pluginMetaData_data() { addModuleRows(); }
    // Looks at what Qt reads from a plugin before running any of its code: the interface, the
    // class and the module it belongs to.
    void pluginMetaData()
    {
        QFETCH(int, index);
        const Module module = modules().at(index);
        // metaData() reads the description embedded in the file and does not load the library. If
        // the file is missing or is no plugin, the object is empty, and the first comparison fails
        // with an empty IID.
        QPluginLoader loader(libraryPath(module));
        const QJsonObject metaData = loader.metaData();
        QCOMPARE(metaData.value(QStringLiteral("IID")).toString(), QLatin1String(module.interfaceId));
        QCOMPARE(metaData.value(QStringLiteral("className")).toString(), QLatin1String(module.className));
        // The module URI travels as an extra field of the metadata (moc's -M option).
        QCOMPARE(metaData.value(QStringLiteral("uri")).toArray(), QJsonArray{QLatin1String(module.uri)});
    }

    void entryPoints_data() { addModuleRows(); }
    // Follows the library from the symbol level up: the function that registers the types, the
    // binary that really holds it, and the plugin object with its lifetime. Resolving by name
    // shows that these symbols are exported, which a test that merely imports the module would not
    // tell.
    void entryPoints()
    {
        QFETCH(int, index);
        const Module module = modules().at(index);
        QLibrary library(libraryPath(module));
        // resolve() would load the library by itself, but would then just return null; the
        // explicit load gives the loader's own message.
        QVERIFY2(library.load(), qPrintable(library.errorString()));
        // A C++ function without arguments: its symbol is the mangled name.
        const QByteArray function = "qml_register_types_" + QByteArray(module.uri).replace('.', '_');
        // The mangled form is "_Z", the length of the name, the name, and "v" for an empty
        // parameter list. For org.ovo.velmora.treeview the name
        // qml_register_types_org_ovo_velmora_treeview has 43 characters, so the symbol is
        // _Z43qml_register_types_org_ovo_velmora_treeviewv. The length is computed because it
        // changes with each URI.
        const QByteArray symbol = "_Z" + QByteArray::number(function.size()) + function + 'v';
        // The lookup also searches the libraries that the plugin links, so finding the symbol does
        // not yet say who defines it. The dladdr() call below answers that.
        const QFunctionPointer registration = library.resolve(symbol.constData());
        QVERIFY2(registration, symbol.constData());
        // Defined where the module says: a plugin that only refers to it gets it from the
        // library it links.
        Dl_info where{};
        // dladdr() returns zero when the address belongs to no loaded object. Otherwise dli_fname
        // is the path of the binary that contains it.
        QVERIFY(dladdr(reinterpret_cast<void *>(registration), &where) && where.dli_fname);
        // Without a registration library the function has to be in the plugin itself, for example
        // libsounds-plugin.so. For org.ovo.velmora.statefulapp it has to come from
        // libVelmoraStatefulApp.so, and a second definition inside the plugin would fail here.
        const QString expected = module.registrationLibrary
            ? QLatin1String(module.registrationLibrary)
            : QStringLiteral("lib") + QLatin1String(module.library) + QStringLiteral(".so");
        // Only the file name is compared, not its folder, and only its beginning, since a shared
        // library may carry a version after ".so". A name like libVelmoraStatefulApp.so.1
        // therefore passes.
        QVERIFY2(QFileInfo(QFile::decodeName(where.dli_fname)).fileName().startsWith(expected), where.dli_fname);
        // The function through which Qt asks a loaded plugin for its metadata. It has C linkage,
        // so it is looked up by its plain name, unlike the registration function.
        QVERIFY(library.resolve("qt_plugin_query_metadata_v2"));

        // One plugin object until it is deleted, then a new one.
        QPluginLoader loader(libraryPath(module));
        // The loader creates the plugin object on the first call and returns the same one on later
        // calls. Null here means that the library did not load or is not a valid plugin.
        QObject *first = loader.instance();
        QVERIFY(first);
        QCOMPARE(loader.instance(), first);
        // The run-time class must be the one that the metadata announces. Both sides are C
        // strings, and QCOMPARE compares their text, not their addresses.
        QCOMPARE(first->metaObject()->className(), module.className);
        // The plugin keeps its object in a guarded pointer, which becomes null on deletion. That
        // is why the test may delete the object and ask for another.
        delete first;
        using InstanceFunction = QObject *(*)();
        // From here on the plugin's own function is called directly, without QPluginLoader in
        // between, so the result shows what the plugin itself keeps. The cast must match the
        // function's real signature, which the compiler cannot check.
        auto instance = reinterpret_cast<InstanceFunction>(library.resolve("qt_plugin_instance"));
        QVERIFY(instance);
        // The new object is not compared with the first one: the memory may be reused, so equal
        // addresses would prove nothing. What counts is that there is an object and that the next
        // call returns it again.
        QObject *second = instance();
        QVERIFY(second);
        QCOMPARE(instance(), second);
        // Nothing else here deletes the object, so the test does.
        delete second;
    }

    // Native singletons have no qmldir line; the registration function makes them, one
    // instance per engine.
    void singletonsPerEngine_data()
    {
        QTest::addColumn<QByteArray>("uri");
        QTest::addColumn<QByteArray>("type");
        QTest::newRow("MessageDialogHelper") << QByteArray("org.ovo.velmora.components") << QByteArray("MessageDialogHelper");
        QTest::newRow("NameUtils") << QByteArray("org.ovo.velmora.components") << QByteArray("NameUtils");
        // The labs module offers NameUtils under its own URI as well, so it gets a row of its own.
        QTest::newRow("labs NameUtils") << QByteArray("org.ovo.velmora.labs.components") << QByteArray("NameUtils");
    }
    // Makes three small objects, two in one engine and one in another, and compares the singleton
    // that each of them holds. The pair in one engine shows that the instance is shared, the third
    // object that it is not shared across engines.
    void singletonsPerEngine()
    {
        QFETCH(QByteArray, uri);
        QFETCH(QByteArray, type);
        // The singleton is bound to a property so that C++ can read it. For NameUtils the last
        // line is "QtObject { readonly property QtObject instance: NameUtils }". The import names
        // version 1.0, so the type has to exist in that version.
        const QByteArray qml = "import QtQml\nimport " + uri + " 1.0\nQtObject { readonly property QtObject instance: " + type + " }";
        // The engines are declared before the objects made in them and so are destroyed after
        // them; the objects must not outlive their engine.
        QQmlEngine firstEngine;
        QQmlEngine secondEngine;
        const std::unique_ptr<QObject> first(createInEngine(firstEngine, qml));
        const std::unique_ptr<QObject> again(createInEngine(firstEngine, qml));
        const std::unique_ptr<QObject> second(createInEngine(secondEngine, qml));
        // All three are checked before any is used, since createInEngine() returns null when the
        // text does not compile.
        QVERIFY(first && again && second);
        auto *instance = first->property("instance").value<QObject *>();
        QVERIFY(instance);
        // These are C++ types, so the class name is the plain one, without the suffix that types
        // written in QML get. It has to equal the name used in QML.
        QCOMPARE(instance->metaObject()->className(), type);
        // Pointer equality: the second object in the same engine must reach the very same
        // instance, not an equal one.
        QCOMPARE(again->property("instance").value<QObject *>(), instance);
        auto *other = second->property("instance").value<QObject *>();
        // Checked on its own, since a null pointer would also differ from the first instance and
        // let the last comparison pass.
        QVERIFY(other);
        QVERIFY(other != instance);
    }

    // "internal" types serve the module's own files; an importer cannot name them.
    void internalTypesHidden_data()
    {
        QTest::addColumn<QByteArray>("uri");
        QTest::addColumn<QByteArray>("type");
        // The framework's own internal type, written by the same module helper.
        QTest::newRow("org.ovo.tavinoro PassiveNotificationPopup") << QByteArray("org.ovo.tavinoro") << QByteArray("PassiveNotificationPopup");
        // The remaining rows come from the qmldir lists in modules(), so a new internal type is
        // covered without a change here. Each module is gone through twice: the public names have
        // to be complete before the internal lines are judged, wherever those stand in the file.
        for (const Module &module : modules()) {
            // An internal file may stand behind a public type of the same name (a style
            // variant); only names with no public line are hidden.
            QStringList publicTypes;
            for (const QString &line : module.qmldir) {
                const QStringList words = line.split(QLatin1Char(' '));
                // A public type line has three words with the version second, as in "Avatar 1.0
                // Avatar.qml". The digit keeps out lines such as "optional plugin impl-plugin",
                // which also has three words. Singleton lines have four and are not collected.
                // Words must be separated by single spaces, since front() needs a non-empty word.
                if (words.size() == 3 && words.at(1).front().isDigit())
                    publicTypes.append(words.first());
            }
            for (const QString &line : module.qmldir) {
                const QStringList words = line.split(QLatin1Char(' '));
                // In the shared implementation module, IndicatorBox has only an internal line and
                // gets a row. CheckIndicator also has a public line, "CheckIndicator 1.0
                // CheckIndicator.qml", so an importer can name it and it is left out.
                if (words.size() == 3 && words.first() == u"internal" && !publicTypes.contains(words.at(1)))
                    QTest::addRow("%s %s", module.uri, qPrintable(words.at(1))) << QByteArray(module.uri) << words.at(1).toUtf8();
            }
        }
    }
    // Names the internal type from outside its module and expects the compilation to fail for just
    // that reason.
    void internalTypesHidden()
    {
        QFETCH(QByteArray, uri);
        QFETCH(QByteArray, type);
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral(VELMORA_QML_BUILD_DIR));
        QQmlComponent component(&engine);
        // Without a version the import takes the newest one, so the type cannot be missing merely
        // because an old version was asked for. For local modules the result is there as soon as
        // setData() returns.
        component.setData("import QtQuick\nimport " + uri + "\n" + type + " {}", QUrl());
        QVERIFY(component.isError());
        // Any error would satisfy the check above, even a module that is not found. The message
        // shows that the import worked and that the type name alone was refused.
        QVERIFY2(component.errorString().contains(QLatin1String(type + " is not a type")),
                 qPrintable(component.errorString()));
    }

    // The module's own files reach its internal types: the context menu is made of them.
    void internalTypesServeTheModule()
    {
        QQmlEngine engine;
        // Creating the menu loads its own file from the module's resources, and names inside that
        // file are resolved as the module sees them. The text written here names just the public
        // type.
        const std::unique_ptr<QObject> menu(createInEngine(engine,
            "import QtQuick\nimport org.ovo.velmora.components\nConvergentContextMenu {}"));
        QVERIFY(menu);
        // A type written in QML gets a generated suffix on its class name, so only the first 21
        // characters are compared, the length of "ConvergentContextMenu".
        QCOMPARE(QByteArray(menu->metaObject()->className()).left(21), QByteArray("ConvergentContextMenu"));
    }

    // The re-served files are the components module's, byte for byte.
    void labsComponentsServeTheComponentsFiles_data()
    {
        QTest::addColumn<QString>("file");
        // The four names appear in the qmldir of both modules. A further file served by both needs
        // a line here to be compared.
        for (const char *file : {"Avatar.qml", "Banner.qml", "SearchPopupField.qml", "DialogRoundedBackground.qml"})
            QTest::newRow(file) << QString::fromLatin1(file);
    }
    // Compares the file in the labs plugin's resources with the one in the components source
    // folder. A copy that was edited separately, or a resource left from an earlier build, would
    // differ.
    void labsComponentsServeTheComponentsFiles()
    {
        QFETCH(QString, file);
        const QList<Module> all = modules();
        // The result is used at once without a check for the end of the list, so modules() must
        // keep its entry for this URI. The URIs are C strings, so the text is compared and not the
        // pointers.
        const Module labs = *std::find_if(all.cbegin(), all.cend(), [](const Module &module) {
            return qstrcmp(module.uri, "org.ovo.velmora.labs.components") == 0;
        });
        QLibrary library(libraryPath(labs));
        // The resource path below exists only once the library is loaded, as in
        // qmldirInResources().
        QVERIFY2(library.load(), qPrintable(library.errorString()));
        QFile served(QStringLiteral(":/qt/qml/org/ovo/velmora/labs/components/") + file);
        // Read from the source tree, not from the build folder, so this test needs the sources
        // present where it runs.
        QFile original(QStringLiteral(VELMORA_SOURCE_DIR "/components/") + file);
        // Both files are opened in binary mode, so differences in line endings count as well.
        QVERIFY(served.open(QIODevice::ReadOnly));
        QVERIFY(original.open(QIODevice::ReadOnly));
        QCOMPARE(served.readAll(), original.readAll());
    }

    // Registered as 0.0 and 0.1, its types from 0.0 on.
    void soundsVersions_data()
    {
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<bool>("available");
        // The version text brings its own leading space, so the empty one gives a plain "import
        // org.ovo.velmora.sounds", which takes the newest version there is.
        QTest::newRow("none") << QByteArray() << true;
        QTest::newRow("0.0") << QByteArray(" 0.0") << true;
        QTest::newRow("0.1") << QByteArray(" 0.1") << true;
        // No major version 1 is registered, so this import has to fail. It also shows that the
        // version is really looked at in the other rows.
        QTest::newRow("1.0") << QByteArray(" 1.0") << false;
    }
    // Compiles a text that uses both types of the module under the given version. Nothing is
    // created, so neither type has to work here, only to be known.
    void soundsVersions()
    {
        QFETCH(QByteArray, version);
        QFETCH(bool, available);
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral(VELMORA_QML_BUILD_DIR));
        QQmlComponent component(&engine);
        // SoundsModel has no line in the qmldir and comes from the registration in C++, while
        // SoundsPicker is a QML file listed there. Using both in one text checks that the two
        // sources agree on the versions.
        component.setData("import QtQuick\nimport org.ovo.velmora.sounds" + version
                              + "\nItem { property var model: SoundsModel {} property Component picker: Component { SoundsPicker {} } }",
                          QUrl());
        // A failed import leaves the component in its error state, so isReady() is false for 1.0
        // and true for the other rows.
        QCOMPARE(component.isReady(), available);
    }

    // The form-card module lists its private types as ordinary ones: importers may name them.
    void formCardPrivateTypesImportable()
    {
        QQmlEngine engine;
        // ContentItemLoader lies in the module's private folder, but its qmldir line has a version
        // and no "internal", so the folder name alone hides nothing. Changing that line to an
        // internal one would make this test fail.
        const std::unique_ptr<QObject> loader(createInEngine(engine,
            "import QtQuick\nimport org.ovo.velmora.formcard\nContentItemLoader {}"));
        QVERIFY(loader);
    }
};

// Starts a QCoreApplication and no GUI application, so the types created in these tests have to
// manage without a window system.
QTEST_GUILESS_MAIN(PackagingTest)
#include "tst_packaging.moc"
