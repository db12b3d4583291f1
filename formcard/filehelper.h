#pragma once

#include <QAbstractItemModel>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// Questions the file and folder rows ask about a local path. Keeps no state: every call asks
// the file system afresh, and a relative path is taken from the process's current directory.
class FileHelper : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit FileHelper(QObject *parent = nullptr);
    ~FileHelper() override;

    // The path names something that is not a folder.
    Q_INVOKABLE bool fileExists(const QString &fileName) const;
    Q_INVOKABLE bool folderExists(const QString &fileName) const;
    // The folder a new file of this name would go to exists.
    Q_INVOKABLE bool parentDirectoryExists(const QString &fileName) const;
    // The folder that holds the path: "/a/b/c" and "/a/b/" both give file:///a/b.
    Q_INVOKABLE QUrl folderForFileName(const QString &fileName) const;

    // A path as the URL of exactly that file: "#", "?" and "%" are part of the name, and a
    // relative path is made absolute first. "" gives an empty URL.
    Q_INVOKABLE QUrl urlForPath(const QString &fileName) const;
    // The path a local-file URL names, with the platform's separators; any other URL as its
    // whole text, so that it never names a local file by accident.
    Q_INVOKABLE QString pathForUrl(const QUrl &url) const;

    // The rows of a folder listing (a model with a "fileName" role) whose file name starts
    // with the prefix, case-sensitively, in the listing's order; every row for "".
    Q_INVOKABLE QList<int> hintRows(const QAbstractItemModel *listing, const QString &prefix) const;
};
