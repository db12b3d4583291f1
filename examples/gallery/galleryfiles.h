#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// Saving a copy of an album entry where the user chose.
class GalleryFiles : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // A file name to propose from a caption or a URL's last part: no folders, no characters
    // file systems refuse, no leading dot; "image" when nothing is left.
    Q_INVOKABLE static QString safeFileName(const QString &name);
    // Copies one of the gallery's images or a local file to the local file the user chose, replacing it (the save dialog
    // has asked). Anything else is refused.
    Q_INVOKABLE static bool saveCopy(const QUrl &source, const QUrl &destination);
};
