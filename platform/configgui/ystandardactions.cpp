/*
 * Builds the standard actions from a static table of names, icons, shortcuts and menu roles.
 * create() finds the id's row with describe(), takes the translated label from text() and the key
 * sequences from YStandardShortcut. A new action therefore needs both a table row and a label
 * case.
 */
#include "ystandardactions.h"

#include "ystandardshortcut.h"

#include <ylocalizedstring.h>

#include <QGuiApplication>
#include <QIcon>
#include <QLoggingCategory>
#include <QVariant>

// The configuration library's part that needs Qt Gui, split off for that alone: it logs as the
// rest of the library does.
Q_LOGGING_CATEGORY(lcConfigGui, "org.ovo.config")

namespace YStandardActions {

namespace {

const char *const Domain = "velmora-platform";

struct Description
{
    StandardAction id;
    const char *name;
    YStandardShortcut::StandardShortcut shortcut;
    const char *iconName;
    QAction::MenuRole menuRole;
};

const Description *describe(StandardAction id)
{
    // KeyBindings has NoRole because Qt's default role guesses from the text: on macOS a label
    // with "Configure" could be taken for the Preferences item.
    static const Description descriptions[] = {
        {Quit, "file_quit", YStandardShortcut::Quit, "application-exit", QAction::QuitRole},
        {KeyBindings, "options_configure_keybinding", YStandardShortcut::KeyBindings,
         "configure-shortcuts", QAction::NoRole},
        {Preferences, "options_configure", YStandardShortcut::Preferences, "configure",
         QAction::PreferencesRole},
    };
    for (const Description &description : descriptions) {
        if (description.id == id)
            return &description;
    }
    return nullptr;
}

QString text(StandardAction id)
{
    // No default case, so compilers that check enum switches can report a new action without a
    // text.
    switch (id) {
    case Quit:
        return yi18nd(Domain, "&Quit").toString();
    case KeyBindings:
        return yi18nd(Domain, "Configure Keyboard S&hortcuts…").toString();
    case Preferences:
        // The application's name is filled in now; changing it later leaves an existing action's
        // text as it was.
        return yi18nd(Domain, "&Configure %1…").subs(QGuiApplication::applicationDisplayName()).toString();
    case ActionNone:
        break;
    }
    return QString();
}

} // namespace

QString name(StandardAction id)
{
    const Description *description = describe(id);
    return description ? QString::fromLatin1(description->name) : QString();
}

QAction *create(StandardAction id, QObject *parent)
{
    const Description *description = describe(id);
    if (!description) {
        qCWarning(lcConfigGui) << "No standard action with the id" << int(id);
        return nullptr;
    }

    auto *action = new QAction(parent);
    action->setObjectName(QString::fromLatin1(description->name));
    action->setText(text(id));
    action->setIcon(QIcon::fromTheme(QString::fromLatin1(description->iconName)));
    action->setMenuRole(description->menuRole);
    const QList<QKeySequence> shortcuts = YStandardShortcut::shortcut(description->shortcut);
    action->setShortcuts(shortcuts);
    // A separate copy of the list, so a later setShortcuts() with the user's keys leaves the
    // defaults intact.
    action->setProperty("defaultShortcuts", QVariant::fromValue(shortcuts));
    return action;
}

} // namespace YStandardActions
