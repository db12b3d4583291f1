#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>

// The configuration location of QStandardPaths' test mode, emptied between test functions.
class ConfigLocation
{
public:
    static QString path()
    {
        return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    }

    static QString filePath(const QString &name) { return path() + u'/' + name; }

    // Removes the location whether it is a directory or, after a failure test, a file.
    static bool clear()
    {
        const QString location = path();
        // Never empty a real configuration directory.
        if (!QStandardPaths::isTestModeEnabled() || !location.contains(QStringLiteral("/.qttest/")))
            return false;
        const QFileInfo info(location);
        if (info.isDir())
            return QDir(location).removeRecursively();
        if (info.exists() || info.isSymLink())
            return QFile::remove(location);
        return true;
    }

    static bool write(const QString &name, const QByteArray &bytes)
    {
        if (!QDir().mkpath(path()))
            return false;
        QFile file(filePath(name));
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    }

    static bool append(const QString &name, const QByteArray &bytes)
    {
        QFile file(filePath(name));
        return file.open(QIODevice::WriteOnly | QIODevice::Append) && file.write(bytes) == bytes.size();
    }

    static QByteArray read(const QString &name)
    {
        QFile file(filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};
