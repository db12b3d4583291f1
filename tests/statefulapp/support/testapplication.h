#pragma once

#include <abstracttavinoroapplication.h>

#include <QStringList>
#include <QtQml/qqmlregistration.h>

class TavinoroActionCollection;

// An application object whose actions a QML test makes itself: no standard actions, and a
// second collection on request. Shortcuts travel as portable text ("Ctrl+K").
class TestApplication : public AbstractTavinoroApplication
{
    Q_OBJECT
    QML_ELEMENT
    // Display name of the main collection ("" for the application's).
    Q_PROPERTY(QString mainDisplayName READ mainDisplayName WRITE setMainDisplayName NOTIFY mainDisplayNameChanged)

public:
    explicit TestApplication(QObject *parent = nullptr);
    ~TestApplication() override;

    QList<TavinoroActionCollection *> actionCollections() const override;

    QString mainDisplayName() const;
    void setMainDisplayName(const QString &name);

    // Registers a new action in the main collection, or in the second one (made on first use)
    // when `second` is set, with `shortcuts` as both its current and default shortcuts.
    Q_INVOKABLE QAction *addTestAction(const QString &name, const QString &text, const QStringList &shortcuts = {},
                                       bool second = false);
    // The current shortcuts of the action of that name.
    Q_INVOKABLE QStringList shortcutsOf(const QString &name);
    // Sets the current shortcuts, leaving the defaults.
    Q_INVOKABLE void setShortcutsOf(const QString &name, const QStringList &shortcuts);
    // What the configuration file holds for the action ("" for nothing), read anew.
    Q_INVOKABLE QString storedShortcuts(const QString &name) const;

Q_SIGNALS:
    void mainDisplayNameChanged();
    void triggered(const QString &name);

private:
    TavinoroActionCollection *m_second = nullptr;
};
