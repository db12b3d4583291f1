/*
 * Looks up the framework's Theme type by name and reads three colours from its attached objects
 * through cached meta-properties. theme() finds or makes the attached object, and color() reads
 * from it. The lookup runs once and its result, even a failed one, is kept for the process, so the
 * type has to be registered before the first call.
 */
#include "themecolors.h"

#include <QLoggingCategory>
#include <QMetaProperty>
#include <QMetaType>
#include <QtQml/qqml.h>

Q_DECLARE_LOGGING_CATEGORY(lcImpl)

namespace {
struct ThemeType
{
    const QMetaObject *metaObject = nullptr;
    QMetaProperty properties[3];
    QMetaMethod changed;
};

const ThemeType &themeType()
{
    static const ThemeType type = [] {
        ThemeType t;
        // The pointer type's meta-object is that of the class it points to; an unknown name gives
        // null.
        t.metaObject = QMetaType::fromName("Theme*").metaObject();
        if (!t.metaObject) {
            qCWarning(lcImpl, "The framework's Theme type is not registered; rows show no tint");
            return t;
        }
        // In the order of Role, since color() uses the role as index.
        const char *const names[] = {"backgroundColor", "highlightColor", "textColor"};
        for (int role = 0; role < 3; ++role)
            t.properties[role] = t.metaObject->property(t.metaObject->indexOfProperty(names[role]));
        // The background's notify signal stands for all three colours.
        t.changed = t.properties[ThemeColors::Background].notifySignal();
        return t;
    }();
    return type;
}
} // namespace

namespace ThemeColors {

QObject *theme(QObject *item, bool create)
{
    const ThemeType &type = themeType();
    if (!type.metaObject)
        return nullptr;
    static const QQmlAttachedPropertiesFunc attach = qmlAttachedPropertiesFunction(item, type.metaObject);
    return attach ? qmlAttachedPropertiesObject(item, attach, create) : nullptr;
}

QColor color(const QObject *theme, Role role)
{
    if (!theme)
        return {};
    return themeType().properties[role].read(theme).value<QColor>();
}

QMetaMethod changedSignal()
{
    return themeType().changed;
}

} // namespace ThemeColors
