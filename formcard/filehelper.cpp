#include "filehelper.h"

#include <QDir>
#include <QFileInfo>

FileHelper::FileHelper(QObject *parent)
    : QObject(parent)
{
}

FileHelper::~FileHelper() = default;

bool FileHelper::fileExists(const QString &fileName) const
{
    const QFileInfo info(fileName);
    return info.exists() && !info.isDir();
}

bool FileHelper::folderExists(const QString &fileName) const
{
    const QFileInfo info(fileName);
    return info.exists() && info.isDir();
}

bool FileHelper::parentDirectoryExists(const QString &fileName) const
{
    return QFileInfo(fileName).absoluteDir().exists();
}

QUrl FileHelper::folderForFileName(const QString &fileName) const
{
    return QUrl::fromLocalFile(QFileInfo(fileName).absolutePath());
}

QUrl FileHelper::urlForPath(const QString &fileName) const
{
    if (fileName.isEmpty())
        return {};
    return QUrl::fromLocalFile(QFileInfo(fileName).absoluteFilePath());
}

QString FileHelper::pathForUrl(const QUrl &url) const
{
    if (url.isLocalFile())
        return QDir::toNativeSeparators(url.toLocalFile());
    return url.toString();
}
