/*
 * Fills the main collection with the application-wide actions and offers two models over the
 * action collections, one for the command bar and one for the shortcuts. Both take their
 * collections from actionCollections(), are made at the first read, and are refreshed at a later
 * read if that list has changed. In between, signals from the collections and their actions
 * rebuild the command bar's rows. The preferences action is separate: it appears with the first
 * configuration view and is shown only while a view is set.
 */
#include "abstracttavinoroapplication.h"

#include "commandbarfiltermodel.h"
#include "shortcutsmodel.h"
#include "tavinoroactioncollection.h"
#include "ycommandbarmodel.h"

#include <yaboutdata.h>
#include <yauthorized.h>
#include <yconfiggroup.h>
#include <ylocalizedstring.h>
#include <ysharedconfig.h>
#include <ystandardactions.h>

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QPointer>
#include <QVariant>

namespace {
const char *const Domain = "vel-mora6";
// Group and key are shared by the read in actionsModel() and the write in the destructor; changing
// either loses the stored list.
const QString GeneralGroup = QStringLiteral("General");
const QString LastUsedActionsKey = QStringLiteral("CommandBarLastUsedActions");
} // namespace

// Objects that have a QObject parent or belong to someone else are held by QPointer, so a deleted
// one reads as null. Only the watch is owned here.
class AbstractTavinoroApplicationPrivate
{
public:
    QPointer<YCommandBarModel> commandBarModel;
    QPointer<CommandBarFilterModel> commandBarFilter;
    QPointer<TavinoroActionCollection> mainCollection;
    QPointer<ShortcutsModel> shortcutsModel;
    // Not owned: a view deleted while set reads as null and is not called.
    QPointer<QObject> configurationView;
    QPointer<QAction> preferencesAction;
    // The collections the command bar's rows come from, and the connections that keep the
    // rows up to date with them; replaced at each rebuild.
    QList<QPointer<TavinoroActionCollection>> commandBarCollections;
    // Context object of those connections: deleting it cuts them all at once.
    std::unique_ptr<QObject> commandBarWatch;

    // Drops null entries and wraps the rest, so that a stored list can be compared with a fresh
    // one. If B of a stored {A, B} is deleted, the stored list reads {A, null} while the fresh one
    // is {A}; they differ, and the caller refreshes.
    static QList<QPointer<TavinoroActionCollection>> guarded(const QList<TavinoroActionCollection *> &collections)
    {
        QList<QPointer<TavinoroActionCollection>> list;
        for (TavinoroActionCollection *collection : collections) {
            if (collection)
                list.append(collection);
        }
        return list;
    }

    // Rows for the enabled actions with a text; rebuilt when a collection gains or loses an
    // action, and when an action without a row gets a text or is enabled. An action disabled
    // after that keeps its row, which the filter leaves out.
    void rebuildCommandBar()
    {
        auto watch = std::make_unique<QObject>();
        QList<ActionGroup> groups;
        for (const QPointer<TavinoroActionCollection> &collection : std::as_const(commandBarCollections)) {
            if (!collection)
                continue;
            QObject::connect(collection.data(), &TavinoroActionCollection::changed, watch.get(), [this] { rebuildCommandBar(); });
            // Qt clears QPointers before it emits destroyed, so the rebuild started here already
            // skips the dying collection.
            QObject::connect(collection.data(), &QObject::destroyed, watch.get(), [this] { rebuildCommandBar(); });
            ActionGroup group{collection->componentDisplayName(), {}};
            const QList<QAction *> actions = collection->actions();
            for (QAction *action : actions) {
                // Connected before the text is tested, because an action that has no text yet must
                // be heard when it gets one. The model is used unchecked: the destructor drops the
                // watch before it deletes the model.
                QObject::connect(action, &QAction::changed, watch.get(), [this, action] {
                    if (action->isEnabled() && !action->text().isEmpty() && !commandBarModel->hasRow(action))
                        rebuildCommandBar();
                });
                if (!action->text().isEmpty())
                    group.actions.append(action);
            }
            groups.append(group);
        }
        // Replacing the old watch removes the previous round's connections; without this each
        // rebuild would add another set, and one change would trigger several rebuilds.
        commandBarWatch = std::move(watch);
        commandBarModel->refresh(groups);
    }
};

AbstractTavinoroApplication::AbstractTavinoroApplication(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<AbstractTavinoroApplicationPrivate>())
{
    // Made with the constructor's parent, not with this object, so its lifetime is not tied to the
    // application's; hence the null checks wherever it is used.
    d->mainCollection = new TavinoroActionCollection(parent, QString());
}

AbstractTavinoroApplication::~AbstractTavinoroApplication()
{
    // Written without a sync: the shared configuration syncs when its last user lets it go.
    if (d->commandBarModel) {
        YConfigGroup(YSharedConfig::openConfig(), GeneralGroup)
            .writeEntry(LastUsedActionsKey, d->commandBarModel->lastUsedActions(), YConfigBase::Persistent);
    }
    // The standard actions, deleted with the application's children, leave the main
    // collection: nothing may rebuild the models by then.
    d->commandBarWatch.reset();
    // The filter goes before the model it reads. Leaving these to QObject's child cleanup would
    // delete them after d is gone; a model never asked for is null, and deleting it does nothing.
    delete d->commandBarFilter.data();
    delete d->commandBarModel.data();
    delete d->shortcutsModel.data();
}

// The first match in the order of actionCollections() wins, so an earlier collection hides an
// action of the same name in a later one. Returns null, with a warning, when none has it.
QAction *AbstractTavinoroApplication::action(const QString &actionName)
{
    const QList<TavinoroActionCollection *> collections = actionCollections();
    for (TavinoroActionCollection *collection : collections) {
        if (!collection)
            continue;
        if (QAction *found = collection->action(actionName))
            return found;
    }
    qWarning() << "Not found action for name" << actionName;
    return nullptr;
}

// action(), readSettings() and both models see just what this returns. A subclass that returns its
// own list has to put the main collection in it.
QList<TavinoroActionCollection *> AbstractTavinoroApplication::actionCollections() const
{
    if (!d->mainCollection)
        return {};
    return {d->mainCollection.data()};
}

TavinoroActionCollection *AbstractTavinoroApplication::mainCollection() const
{
    return d->mainCollection.data();
}

void AbstractTavinoroApplication::readSettings()
{
    const QList<TavinoroActionCollection *> collections = actionCollections();
    for (TavinoroActionCollection *collection : collections) {
        if (collection)
            collection->readSettings(nullptr);
    }
}

void AbstractTavinoroApplication::setupActions()
{
    TavinoroActionCollection *collection = d->mainCollection.data();
    if (!collection)
        return;

    // A refused action is not made at all.
    if (const QString name = QStringLiteral("open_ycommand_bar"); YAuthorized::authorizeAction(name)) {
        // If the command bar is already built, the action joins without a text and gets no row;
        // setText() below then emits QAction::changed, which brings the row in.
        auto *action = new QAction(collection);
        connect(action, &QAction::triggered, this, &AbstractTavinoroApplication::openYCommandBarAction);
        collection->addAction(name, action);
        action->setText(yi18nd(Domain, "Open Command Bar").toString());
        action->setIcon(QIcon::fromTheme(QStringLiteral("new-command-alarm")));
        TavinoroActionCollection::setDefaultShortcut(action, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_I));
    }

    if (YAuthorized::authorizeAction(YStandardActions::name(YStandardActions::Quit))) {
        // exit() ends the event loop with code 0 without asking open windows whether they may
        // close.
        QAction *action = YStandardActions::create(YStandardActions::Quit, this, [] { QCoreApplication::exit(0); }, this);
        if (action)
            collection->addAction(action->objectName(), action);
    }

    if (YAuthorized::authorizeAction(YStandardActions::name(YStandardActions::KeyBindings))) {
        QAction *action = YStandardActions::create(YStandardActions::KeyBindings, this,
                                                   &AbstractTavinoroApplication::shortcutsEditorAction, this);
        if (action)
            collection->addAction(action->objectName(), action);
    }

    if (const QString name = QStringLiteral("open_about_page"); YAuthorized::authorizeAction(name)) {
        auto *action = new QAction(collection);
        connect(action, &QAction::triggered, this, &AbstractTavinoroApplication::openAboutPage);
        collection->addAction(name, action);
        // The display name is read once, so YAboutData has to be set before setupActions() is
        // called.
        action->setText(yi18nd(Domain, "About %1").subs(YAboutData::applicationData().displayName()).toString());
        action->setIcon(QIcon::fromTheme(QStringLiteral("help-about")));
    }

    if (const QString name = QStringLiteral("open_about_ovo_page"); YAuthorized::authorizeAction(name)) {
        auto *action = new QAction(collection);
        connect(action, &QAction::triggered, this, &AbstractTavinoroApplication::openAboutOvoPage);
        collection->addAction(name, action);
        action->setText(yi18nd(Domain, "About Ovo").toString());
        action->setIcon(QIcon::fromTheme(QStringLiteral("ovo")));
        // Hidden rather than left out, so action() still finds it. "org.ovo.editor" keeps it
        // visible, "org.example.editor" hides it; the final dot keeps "org.ovoid" from matching.
        if (!YAboutData::applicationData().desktopFileName().startsWith(QStringLiteral("org.ovo.")))
            action->setVisible(false);
    }
}

QSortFilterProxyModel *AbstractTavinoroApplication::actionsModel()
{
    if (!d->commandBarModel) {
        d->commandBarModel = new YCommandBarModel(this);
        d->commandBarFilter = new CommandBarFilterModel(this);
        d->commandBarFilter->setSortRole(YCommandBarModel::ScoreRole);
        d->commandBarFilter->setFilterRole(Qt::DisplayRole);
        d->commandBarFilter->setSourceModel(d->commandBarModel);
        // Only the destructor writes the list back, so it is read once.
        const YConfigGroup general(YSharedConfig::openConfig(), GeneralGroup);
        d->commandBarModel->setLastUsedActions(general.readEntry(LastUsedActionsKey, QStringList()));
    } else if (d->commandBarCollections == d->guarded(actionCollections())) {
        return d->commandBarFilter.data();
    }
    // First read, or a subclass that now returns other collections.
    d->commandBarCollections = d->guarded(actionCollections());
    d->rebuildCommandBar();
    return d->commandBarFilter.data();
}

QAbstractListModel *AbstractTavinoroApplication::shortcutsModel()
{
    const QList<TavinoroActionCollection *> collections = actionCollections();
    if (!d->shortcutsModel) {
        // A new model falls through to refresh(), which gives it its first collections.
        d->shortcutsModel = new ShortcutsModel(this);
    } else if (d->guarded(d->shortcutsModel->collections()) == d->guarded(collections)) {
        // The model follows its collections itself.
        return d->shortcutsModel.data();
    }
    d->shortcutsModel->refresh(collections);
    return d->shortcutsModel.data();
}

QObject *AbstractTavinoroApplication::configurationView() const
{
    return d->configurationView.data();
}

void AbstractTavinoroApplication::setConfigurationView(QObject *view)
{
    // Also covers unsetting a view that was already deleted: both sides are null, and the
    // destroyed handler has emitted the change.
    if (d->configurationView.data() == view)
        return;
    if (QObject *previous = d->configurationView.data()) {
        // Otherwise the later deletion of the replaced view would hide the preferences action of
        // the new one.
        disconnect(previous, &QObject::destroyed, this, nullptr);
        if (d->preferencesAction)
            d->preferencesAction->setVisible(false);
    }
    // Set before the signal, so that handlers calling configurationView() get the new view.
    d->configurationView = view;
    Q_EMIT configurationViewChanged();
    if (!view)
        return;

    // A view deleted while set leaves no view set, as if it had been unset.
    connect(view, &QObject::destroyed, this, [this] {
        // The QPointer is already null here, so handlers of the signal below read no view.
        if (d->preferencesAction)
            d->preferencesAction->setVisible(false);
        Q_EMIT configurationViewChanged();
    });

    // Made once and reused for later views. If creation fails, the view stays set without an
    // action, and the next view tries again.
    if (!d->preferencesAction) {
        QAction *action = YStandardActions::create(YStandardActions::Preferences, this);
        if (!action)
            return;
        // Looks the view up when triggered instead of capturing it, so the one action follows each
        // change of view. The call is queued and runs from the event loop; "open" must take one
        // QVariant, as an untyped parameter of a QML function does.
        connect(action, &QAction::triggered, this, [this] {
            if (QObject *currentView = d->configurationView.data())
                QMetaObject::invokeMethod(currentView, "open", Qt::QueuedConnection, Q_ARG(QVariant, QVariant()));
        });
        d->preferencesAction = action;
        if (d->mainCollection)
            d->mainCollection->addAction(action->objectName(), action);
    }
    d->preferencesAction->setVisible(true);
    // The action may have joined after readSettings() ran, so the main collection reads its
    // settings again.
    if (d->mainCollection)
        d->mainCollection->readSettings(nullptr);
}
