#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Initials and a colour for a person's display name, for avatars. Keeps no state: the
// colour palettes are built once when the library is loaded.
class NameUtils : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit NameUtils(QObject *parent = nullptr);
    ~NameUtils() override;

    // One or two initials, upper-cased, or "" when the name gives none. Each initial is a
    // whole character: a surrogate pair stays a pair.
    Q_INVOKABLE QString initialsFromString(const QString &name) const;
    // A colour of the palette of the application's Qt Quick Controls style, the same for the
    // same name.
    Q_INVOKABLE QColor colorsFromString(const QString &name) const;
    // Whether initials would say nothing about the name: empty, a number, or only in
    // scripts whose letters do not make initials.
    Q_INVOKABLE bool isStringUnsuitableForInitials(const QString &name) const;
};
