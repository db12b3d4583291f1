#pragma once

#include "statefultestapplication.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The test application of the native tests for QML tests: actions made by the test, a second
// collection ("Second") on request, shortcuts as portable text ("Ctrl+K").
class TestApplication : public StatefulTestApplication
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit TestApplication(QObject *parent = nullptr);
    ~TestApplication() override;

    // Registers a new action in the main collection, or in the second one when `second` is
    // set, with `shortcuts` as both its current and default shortcuts.
    Q_INVOKABLE QAction *addTestAction(const QString &name, const QString &text, const QStringList &shortcuts = {},
                                       bool second = false);
    // The current shortcuts of the action of that name.
    Q_INVOKABLE QStringList shortcutsOf(const QString &name);
    // Sets the current shortcuts, leaving the defaults.
    Q_INVOKABLE void setShortcutsOf(const QString &name, const QStringList &shortcuts);
    // What the configuration file holds for the action ("" for nothing), read anew.
    Q_INVOKABLE QString storedShortcuts(const QString &name) const;

Q_SIGNALS:
    void triggered(const QString &name);

private:
    TavinoroActionCollection *m_second = nullptr;
};
