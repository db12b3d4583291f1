#pragma once

#include "velmorastatefulapp_export.h"

#include <QAbstractListModel>
#include <QAction>
#include <QList>
#include <QObject>
#include <QSortFilterProxyModel>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

class TavinoroActionCollection;
class AbstractTavinoroApplicationPrivate;

// The application object of a Tavinoro application: its action collections, the standard
// actions (command bar, quit, key bindings, About pages, and preferences once a configuration
// view is set), and the models the command bar and the shortcuts editor show.
//
// A subclass calls setupActions() and then readSettings() in its constructor. The main
// collection is a child of the parent given to the constructor, not of the application, so
// that actions outlive the application object only as long as that parent lets them.
class VELMORASTATEFULAPP_EXPORT AbstractTavinoroApplication : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Abstract class")

    // Made at the first read; their rows follow the collections of actionCollections() and
    // their actions from then on.
    Q_PROPERTY(QSortFilterProxyModel *actionsModel READ actionsModel CONSTANT FINAL)
    Q_PROPERTY(QAbstractListModel *shortcutsModel READ shortcutsModel CONSTANT FINAL)
    // Whatever has an open() method that the preferences action calls, on the next turn of
    // the event loop.
    Q_PROPERTY(QObject *configurationView READ configurationView WRITE setConfigurationView NOTIFY configurationViewChanged FINAL)

public:
    explicit AbstractTavinoroApplication(QObject *parent = nullptr);
    ~AbstractTavinoroApplication() override;

    // The first action of that name in actionCollections(); null, with a warning, when none
    // has it.
    Q_INVOKABLE QAction *action(const QString &actionName);

    // The collections that are searched, read, and shown; the main collection unless a
    // subclass adds its own.
    virtual QList<TavinoroActionCollection *> actionCollections() const;
    // Creates the standard actions whose names YAuthorized allows, in the main collection.
    // Reads no settings; called by subclasses, never by this class.
    virtual void setupActions();
    TavinoroActionCollection *mainCollection() const;

    // Applies the stored shortcuts to every collection of actionCollections().
    void readSettings();

    QSortFilterProxyModel *actionsModel();
    QAbstractListModel *shortcutsModel();

    QObject *configurationView() const;
    void setConfigurationView(QObject *view);

Q_SIGNALS:
    void openAboutPage();
    void openAboutOvoPage();
    void openYCommandBarAction();
    void shortcutsEditorAction();
    void configurationViewChanged();

private:
    std::unique_ptr<AbstractTavinoroApplicationPrivate> d;
};
