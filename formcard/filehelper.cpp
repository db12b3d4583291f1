/*
 * Answers questions about local paths, converts between paths and URLs, and filters a folder
 * listing by prefix. The path methods build a new QFileInfo for each call, while hintRows() looks
 * only at the rows of the model it is given.
 */
#include "filehelper.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcFileHelper, "org.ovo.velmora.formcard.filehelper")

FileHelper::FileHelper(QObject *parent)
    : QObject(parent)
{
}

FileHelper::~FileHelper() = default;

bool FileHelper::fileExists(const QString &fileName) const
{
    const QFileInfo info(fileName);
    // A missing path is not a folder either, so existence has to be tested as well. Symbolic links
    // are followed: a link to a folder is no file, and a dangling link does not exist.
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

QList<int> FileHelper::hintRows(const QAbstractItemModel *listing, const QString &prefix) const
{
    QList<int> rows;
    if (!listing) {
        qCWarning(lcFileHelper) << "hintRows() needs a folder listing, got none";
        return rows;
    }
    // The hash maps numbers to names, so this searches it by value. The default of -1 matters:
    // without it a missing name would give 0, which is Qt::DisplayRole.
    const int role = listing->roleNames().key(QByteArrayLiteral("fileName"), -1);
    if (role < 0) {
        qCWarning(lcFileHelper) << "hintRows(): the listing has no \"fileName\" role";
        return rows;
    }
    const int count = listing->rowCount();
    // The size of the result is known beforehand only when every row matches.
    rows.reserve(prefix.isEmpty() ? count : 0);
    for (int row = 0; row < count; ++row) {
        // With the prefix "a", the names "a.txt", "B.txt" and "ab" give rows 0 and 2.
        if (prefix.isEmpty() || listing->data(listing->index(row, 0), role).toString().startsWith(prefix))
            rows.append(row);
    }
    return rows;
}
