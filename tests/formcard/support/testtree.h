#pragma once

#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// A real folder tree for the file rows' tests, removed with the object. Its names hold
// spaces, "#", "?", "%", non-ASCII letters and a character beyond the BMP; it has symbolic
// links to a file, to a folder and to nothing, an unreadable file and a locked folder whose
// entry only root can see.
//
//     plain.txt  with space #1.txt  what?.txt  100%.txt  a%23b.txt  Ünïcødé ✓.txt  emoji 😀.txt
//     Beta.txt  beta.txt  unreadable.txt (mode 000)
//     folder/inner.txt  Folder Two #/inside.txt  locked/hidden.txt (locked: mode 000)
//     mixed/adir/  mixed/zdir/  mixed/b.txt  mixed/c.txt
//     link-to-file -> plain.txt  link-to-folder -> folder  dangling-link -> missing.txt
class TestTree : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    // The tree's absolute root, without a trailing separator.
    Q_PROPERTY(QString path READ path CONSTANT FINAL)
    // Whether this process is kept out of the locked folder; root never is.
    Q_PROPERTY(bool lockedOut READ lockedOut CONSTANT FINAL)

public:
    explicit TestTree(QObject *parent = nullptr);
    ~TestTree() override;

    bool isValid() const;
    QString path() const;
    bool lockedOut() const;

    // The absolute path of an entry given relative to the root.
    Q_INVOKABLE QString pathOf(const QString &relative) const;
    Q_INVOKABLE QUrl urlOf(const QString &relative) const;
    // Makes the tree the process's current directory, for relative paths, until leave().
    Q_INVOKABLE bool enter();
    Q_INVOKABLE void leave();

private:
    QTemporaryDir m_dir;
    bool m_valid = false;
    QString m_previousDirectory;
};
