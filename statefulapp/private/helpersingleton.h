#pragma once

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What QML cannot read from a QAction by itself. One per QML engine, owned by it.
class HelperSingleton : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Helper)
    QML_SINGLETON

public:
    explicit HelperSingleton(QObject *parent = nullptr);
    ~HelperSingleton() override;

    // The action's shortcuts after the first; empty for a null action or fewer than two.
    Q_INVOKABLE QList<QKeySequence> alternateShortcuts(QAction *action) const;
    // The theme name the icon was made from; empty for an icon not made from one.
    Q_INVOKABLE QString iconName(const QIcon &icon) const;
};
