/*
 * The constructor builds the tree in a temporary folder: folders first, then files, links and at
 * last permissions, with the outcome kept for isValid(). The destructor undoes what would hinder
 * the removal, which m_dir does when it is destroyed after the destructor's body. enter() and
 * leave() form a pair around the process's current directory, sharing m_previousDirectory.
 */
#include "testtree.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

namespace {
bool writeFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
}
} // namespace

TestTree::TestTree(QObject *parent)
    : QObject(parent)
{
    if (!m_dir.isValid())
        return;
    const QDir root(m_dir.path());
    // Each step runs only while this is true, so the first failure stops the building and leaves
    // m_valid false.
    bool ok = true;
    const QStringList files = {
        QStringLiteral("plain.txt"),
        QStringLiteral("with space #1.txt"),
        QStringLiteral("what?.txt"),
        QStringLiteral("100%.txt"),
        QStringLiteral("a%23b.txt"),
        QStringLiteral("Ünïcødé ✓.txt"),
        QStringLiteral("emoji 😀.txt"),
        QStringLiteral("Beta.txt"),
        QStringLiteral("beta.txt"),
        QStringLiteral("unreadable.txt"),
        QStringLiteral("folder/inner.txt"),
        QStringLiteral("Folder Two #/inside.txt"),
        QStringLiteral("locked/hidden.txt"),
        QStringLiteral("mixed/b.txt"),
        QStringLiteral("mixed/c.txt"),
    };
    // mkpath() makes parents too, so "mixed" comes with "mixed/adir". Writing a file does not
    // create its folder.
    for (const QString &folder : {QStringLiteral("folder"), QStringLiteral("Folder Two #"), QStringLiteral("locked"),
                                  QStringLiteral("mixed/adir"), QStringLiteral("mixed/zdir")})
        ok = ok && root.mkpath(folder);
    for (const QString &file : files)
        ok = ok && writeFile(root.filePath(file));
    // The targets are relative and resolve from the link's own folder, wherever the temporary root
    // lies.
    ok = ok && QFile::link(QStringLiteral("plain.txt"), root.filePath(QStringLiteral("link-to-file")));
    ok = ok && QFile::link(QStringLiteral("folder"), root.filePath(QStringLiteral("link-to-folder")));
    ok = ok && QFile::link(QStringLiteral("missing.txt"), root.filePath(QStringLiteral("dangling-link")));
    ok = ok && QFile::setPermissions(root.filePath(QStringLiteral("unreadable.txt")), {});
    // Locking comes last, because locked/hidden.txt could not be written afterwards by an ordinary
    // user.
    ok = ok && QFile::setPermissions(root.filePath(QStringLiteral("locked")), {});
    // Others may pass through, so that a test can look at the tree as another user.
    ok = ok
        && QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                                   | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    m_valid = ok;
}

TestTree::~TestTree()
{
    leave();
    // Removal has to reach into the locked folder.
    QFile::setPermissions(pathOf(QStringLiteral("locked")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool TestTree::isValid() const
{
    return m_valid;
}

QString TestTree::path() const
{
    return m_dir.path();
}

bool TestTree::lockedOut() const
{
    return geteuid() != 0;
}

QString TestTree::pathOf(const QString &relative) const
{
    return QDir(m_dir.path()).filePath(relative);
}

QUrl TestTree::urlOf(const QString &relative) const
{
    return QUrl::fromLocalFile(pathOf(relative));
}

bool TestTree::enter()
{
    // Only the first enter() stores the directory; a second would record the tree itself as the
    // place to return to.
    if (m_previousDirectory.isEmpty())
        m_previousDirectory = QDir::currentPath();
    return QDir::setCurrent(m_dir.path());
}

void TestTree::leave()
{
    if (m_previousDirectory.isEmpty())
        return;
    QDir::setCurrent(m_previousDirectory);
    // Empty means not entered, so a further leave(), such as the destructor's, does nothing.
    m_previousDirectory.clear();
}
