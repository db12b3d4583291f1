#pragma once

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <QQmlComponent>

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
    // The component of the type `typeName` of the module `uri`, ready or in the error state,
    // owned by the caller. Stands in for Qt.createComponent(uri, typeName), which Qt 6.4 lacks.
    Q_INVOKABLE QQmlComponent *createComponent(const QString &uri, const QString &typeName) const;
};
