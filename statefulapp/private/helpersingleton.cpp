#include "helpersingleton.h"

#include "statefulappprivatelogging.h"

#include <componentbyname.h>

#include <QQmlEngine>

HelperSingleton::HelperSingleton(QObject *parent)
    : QObject(parent)
{
}

HelperSingleton::~HelperSingleton() = default;

QList<QKeySequence> HelperSingleton::alternateShortcuts(QAction *action) const
{
    if (!action)
        return {};
    const QList<QKeySequence> shortcuts = action->shortcuts();
    return shortcuts.size() < 2 ? QList<QKeySequence>() : shortcuts.mid(1);
}

QString HelperSingleton::iconName(const QIcon &icon) const
{
    return icon.name();
}

QQmlComponent *HelperSingleton::createComponent(const QString &uri, const QString &typeName) const
{
    QQmlEngine *engine = qmlEngine(this);
    if (!engine) {
        qCWarning(VELMORA_STATEFULAPP_PRIVATE) << "Helper.createComponent: not used from a QML engine";
        return nullptr;
    }
    if (!VelmoraComponentByName::isValid(uri, typeName))
        qCWarning(VELMORA_STATEFULAPP_PRIVATE) << "Helper.createComponent: not a module URI and a type name:" << uri << typeName;
    return VelmoraComponentByName::createComponent(engine, uri, typeName);
}
