// The four questions of the file rows and the two conversions between paths and URLs, over a
// real tree of awkward names, links and entries a user cannot see.

#include "testsupport.h"
#include "testtree.h"

#include <filehelper.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardItemModel>
#include <QTest>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdio>

namespace {
// answersAsNobody() passes this to a second run of the program, and main() recognises it there.
const char *const ProbeOption = "--probe";

// Answers of the helper in order: fileExists, folderExists, parentDirectoryExists.
QByteArray answers(const QString &path)
{
    const FileHelper helper;
    QByteArray result;
    // One digit for each question: an existing file in an existing folder gives "101", a missing
    // name in that folder "001".
    for (bool answer : {helper.fileExists(path), helper.folderExists(path), helper.parentDirectoryExists(path)})
        result += answer ? '1' : '0';
    return result;
}

// The answers of a process of the unprivileged user "nobody", for what root sees anyway.
QByteArray answersAsNobody(const QString &path)
{
    const passwd *nobody = getpwnam("nobody");
    // An empty result means that no answer could be had, as opposed to "000", which is three times
    // no.
    if (!nobody)
        return {};
    // getpwnam() returns storage that a later lookup may overwrite, so the two ids are copied out
    // and captured by value.
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    QProcess process;
    // Runs in the child after the fork and before the program is loaded, so the test process
    // itself keeps its rights.
    process.setChildProcessModifier([uid, gid] {
        // The order matters: groups, then group, then user. Once setuid() has given up root, the
        // other two calls would be refused. _exit() leaves without running the exit handlers
        // inherited from the parent.
        if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0)
            _exit(3);
    });
    // Starts this same executable, whose main() answers for the one path and quits without running
    // tests.
    process.start(QCoreApplication::applicationFilePath(), {QLatin1String(ProbeOption), path});
    // A process that did not start, took too long, crashed or could not change its user (exit code
    // 3) gives no answer.
    if (!process.waitForFinished() || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput().trimmed();
}
} // namespace

// One tree and one helper serve all cases. The tree is built with the test object, before any data
// function asks it for paths, and the cases leave its entries as they are.
class FileHelperTest : public QObject
{
    Q_OBJECT

private:
    TestTree m_tree;
    FileHelper m_helper;

private Q_SLOTS:
    void initTestCase()
    {
        // A failure here stops the run, so no case reports wrong answers from a half-built tree.
        QVERIFY(m_tree.isValid());
    }

    void init()
    {
        failOnUnexpectedWarnings();
    }

    void questions_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("file");
        QTest::addColumn<bool>("folder");
        QTest::addColumn<bool>("parent");

        // Rows name entries relative to the tree, and this turns them into absolute paths.
        const auto row = [this](const char *tag, const QString &relative, bool file, bool folder, bool parent) {
            QTest::newRow(tag) << m_tree.pathOf(relative) << file << folder << parent;
        };
        row("file", QStringLiteral("plain.txt"), true, false, true);
        row("folder", QStringLiteral("folder"), false, true, true);
        // The slash changes neither answer, though folderForFileName() does tell the two spellings
        // apart.
        row("folder with trailing slash", QStringLiteral("folder/"), false, true, true);
        row("file in folder", QStringLiteral("folder/inner.txt"), true, false, true);
        row("missing file", QStringLiteral("missing.txt"), false, false, true);
        // The parent question looks only at the folder directly above, and "missing" is not there.
        row("file in missing folder", QStringLiteral("missing/new.txt"), false, false, false);
        row("space and hash", QStringLiteral("with space #1.txt"), true, false, true);
        row("question mark", QStringLiteral("what?.txt"), true, false, true);
        row("percent", QStringLiteral("100%.txt"), true, false, true);
        // A path is plain text here and not a URL: "%23" stays three characters, and the next row
        // shows that no file is found under the decoded name.
        row("percent escape in the name", QStringLiteral("a%23b.txt"), true, false, true);
        row("what the escape would decode to", QStringLiteral("a#b.txt"), false, false, true);
        row("non-ASCII", QStringLiteral("Ünïcødé ✓.txt"), true, false, true);
        row("beyond the BMP", QStringLiteral("emoji 😀.txt"), true, false, true);
        row("file in folder with space and hash", QStringLiteral("Folder Two #/inside.txt"), true, false, true);
        // Links are followed, so a link counts as what it leads to.
        row("link to a file", QStringLiteral("link-to-file"), true, false, true);
        row("link to a folder", QStringLiteral("link-to-folder"), false, true, true);
        row("file through a linked folder", QStringLiteral("link-to-folder/inner.txt"), true, false, true);
        // With its target missing the link is neither file nor folder, although the link itself
        // exists.
        row("dangling link", QStringLiteral("dangling-link"), false, false, true);
        // Its name can be seen; being unreadable does not hide it.
        row("unreadable file", QStringLiteral("unreadable.txt"), true, false, true);
        row("locked folder", QStringLiteral("locked"), false, true, true);
        // Added without the lambda, since the empty path has to stay empty and not be joined to
        // the tree's root. It still counts as having a parent.
        QTest::newRow("empty") << QString() << false << false << true;
        // The root has nothing above it, and its parent question is answered with yes.
        QTest::newRow("root") << QStringLiteral("/") << false << true << true;
    }

    void questions()
    {
        QFETCH(QString, path);
        QFETCH(bool, file);
        QFETCH(bool, folder);
        QFETCH(bool, parent);

        QCOMPARE(m_helper.fileExists(path), file);
        QCOMPARE(m_helper.folderExists(path), folder);
        QCOMPARE(m_helper.parentDirectoryExists(path), parent);
    }

    // Relative paths are taken from the current directory, wherever that is.
    void relativePaths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("file");
        QTest::addColumn<bool>("folder");
        QTest::addColumn<bool>("parent");

        QTest::newRow("file") << QStringLiteral("plain.txt") << true << false << true;
        QTest::newRow("dot slash") << QStringLiteral("./with space #1.txt") << true << false << true;
        QTest::newRow("folder") << QStringLiteral("folder") << false << true << true;
        QTest::newRow("file in folder") << QStringLiteral("folder/inner.txt") << true << false << true;
        // Climbs out of the tree and back in by its own name: for a root /tmp/x the path is
        // "../x/plain.txt".
        QTest::newRow("up and back") << QStringLiteral("../") + QFileInfo(m_tree.path()).fileName()
                + QStringLiteral("/plain.txt") << true << false << true;
        QTest::newRow("missing folder") << QStringLiteral("missing/new.txt") << false << false << false;
        QTest::newRow("dot") << QStringLiteral(".") << false << true << true;
    }

    void relativePaths()
    {
        QFETCH(QString, path);
        QFETCH(bool, file);
        QFETCH(bool, folder);
        QFETCH(bool, parent);

        // All answers are collected inside the tree and the old directory is restored before the
        // comparisons. A failing QCOMPARE returns at once and would otherwise leave later cases in
        // the wrong directory.
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_tree.path()));
        const bool answers[] = {m_helper.fileExists(path), m_helper.folderExists(path),
                                m_helper.parentDirectoryExists(path)};
        const QUrl url = m_helper.urlForPath(path);
        const QUrl folderUrl = m_helper.folderForFileName(path);
        QVERIFY(QDir::setCurrent(previous));

        QCOMPARE(answers[0], file);
        QCOMPARE(answers[1], folder);
        QCOMPARE(answers[2], parent);
        // Made absolute against the tree, not read as a host name.
        QVERIFY(url.host().isEmpty());
        // The expected URL is built from the tree's path, so it does not depend on the directory
        // just restored.
        QCOMPARE(url, QUrl::fromLocalFile(QFileInfo(QDir(m_tree.path()), path).absoluteFilePath()));
        QCOMPARE(folderUrl, QUrl::fromLocalFile(QFileInfo(QDir(m_tree.path()), path).absolutePath()));
    }

    // A folder the user may not enter hides what is in it; root sees through, so a process
    // of "nobody" looks then.
    void lockedFolderHidesItsEntries()
    {
        // TestTree wrote this file before locking the folder, so a "no" comes from the lock and
        // not from a missing file.
        const QString hidden = m_tree.pathOf(QStringLiteral("locked/hidden.txt"));
        QByteArray seen;
        if (m_tree.lockedOut()) {
            seen = answers(hidden);
        } else {
            // The other user can reach the locked folder only because TestTree lets others pass
            // through the root of the tree.
            seen = answersAsNobody(hidden);
            // Without an answer nothing is known about hiding, so the case is skipped and not
            // failed.
            if (seen.isEmpty())
                QSKIP("Running as root, and no process of the user \"nobody\" could look at the tree: root sees into a "
                      "locked folder");
        }
        // Not a file, not a folder; the folder it would be in is there.
        QCOMPARE(seen, QByteArray("001"));
    }

    void folderForFileName_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QUrl>("folder");

        const QUrl tree = QUrl::fromLocalFile(m_tree.path());
        QTest::newRow("file") << m_tree.pathOf(QStringLiteral("plain.txt")) << tree;
        // The path is cut as text: the last name goes, whether or not it exists.
        QTest::newRow("missing file") << m_tree.pathOf(QStringLiteral("nothing-here")) << tree;
        // Without a slash "folder" is itself the last name and is dropped. With one, the last name
        // is empty and "folder" stays.
        QTest::newRow("folder without slash") << m_tree.pathOf(QStringLiteral("folder")) << tree;
        QTest::newRow("folder with slash") << m_tree.pathOf(QStringLiteral("folder/"))
                                           << QUrl::fromLocalFile(m_tree.pathOf(QStringLiteral("folder")));
        QTest::newRow("name with hash") << m_tree.pathOf(QStringLiteral("Folder Two #/inside.txt"))
                                        << QUrl::fromLocalFile(m_tree.pathOf(QStringLiteral("Folder Two #")));
        QTest::newRow("root") << QStringLiteral("/") << QUrl(QStringLiteral("file:///"));
        // Nothing typed gives an empty URL, not that of the current directory.
        QTest::newRow("empty") << QString() << QUrl();
    }

    void folderForFileName()
    {
        QFETCH(QString, path);
        QFETCH(QUrl, folder);

        QCOMPARE(m_helper.folderForFileName(path), folder);
    }

    // Each name goes to a URL of that very file and back to the same text.
    void urlRoundTrip_data()
    {
        QTest::addColumn<QString>("relative");

        // The names serve as row tags as well. They are UTF-8 bytes, hence fromUtf8() for the
        // letters outside ASCII.
        for (const char *name : {"plain.txt", "with space #1.txt", "what?.txt", "100%.txt", "a%23b.txt",
                                 "Ünïcødé ✓.txt", "emoji 😀.txt", "Folder Two #/inside.txt", "folder/"})
            QTest::newRow(name) << QString::fromUtf8(name);
    }

    void urlRoundTrip()
    {
        QFETCH(QString, relative);

        const QString path = m_tree.pathOf(relative);
        const QUrl url = m_helper.urlForPath(path);
        QVERIFY(url.isLocalFile());
        QCOMPARE(url, QUrl::fromLocalFile(path));
        // An unescaped "?" or "#" would end the path early: "what?.txt" would come back as "what".
        // For "folder/" both names are empty.
        QCOMPARE(url.fileName(), QFileInfo(path).fileName());
        QCOMPARE(m_helper.pathForUrl(url), path);
        // A URL the file dialog gives reads back as the path that passes the check.
        QCOMPARE(m_helper.fileExists(m_helper.pathForUrl(url)), m_helper.fileExists(path));
    }

    void pathForUrl_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<QString>("path");

        QTest::newRow("empty") << QUrl() << QString();
        // The URL text is decoded once: "%23" becomes "#", and in the next row "%25" becomes a
        // single "%".
        QTest::newRow("escaped hash") << QUrl(QStringLiteral("file:///x/a%23b.txt")) << QStringLiteral("/x/a#b.txt");
        QTest::newRow("escaped percent") << QUrl(QStringLiteral("file:///x/100%25.txt"))
                                         << QStringLiteral("/x/100%.txt");
        QTest::newRow("escaped space") << QUrl(QStringLiteral("file:///x/a%20b")) << QStringLiteral("/x/a b");
        // A URL that is not a local file keeps its whole text; its path alone, "/a.txt", would
        // look like a local file.
        QTest::newRow("other scheme") << QUrl(QStringLiteral("https://example.org/a.txt"))
                                      << QStringLiteral("https://example.org/a.txt");
        QTest::newRow("remote file") << QUrl(QStringLiteral("sftp://host/x.txt")) << QStringLiteral("sftp://host/x.txt");
    }

    void pathForUrl()
    {
        QFETCH(QUrl, url);
        QFETCH(QString, path);

        QCOMPARE(m_helper.pathForUrl(url), path);
    }

    void hintRows_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QList<int>>("rows");

        // The numbers are rows of the listing that hintRows() builds: 0 "folder", 1 "a #b", 2 "😀
        // smile", 3 "beta.txt", 4 "Beta.txt", 5 "bend".
        QTest::newRow("every row for nothing typed") << QString() << QList<int>{0, 1, 2, 3, 4, 5};
        // "be" begins rows 3 and 5 but not "Beta.txt" in row 4, which only "Be" finds.
        QTest::newRow("prefix") << QStringLiteral("be") << QList<int>{3, 5};
        QTest::newRow("case-sensitive") << QStringLiteral("Be") << QList<int>{4};
        // A fully typed name still matches itself.
        QTest::newRow("whole name") << QStringLiteral("beta.txt") << QList<int>{3};
        QTest::newRow("hash and space") << QStringLiteral("a #") << QList<int>{1};
        // This character takes two UTF-16 units in a QString, and both have to match.
        QTest::newRow("beyond the BMP") << QStringLiteral("😀") << QList<int>{2};
        QTest::newRow("none") << QStringLiteral("zz") << QList<int>{};
    }

    // In the listing's order, whatever the order of the names.
    void hintRows()
    {
        QFETCH(QString, prefix);
        QFETCH(QList<int>, rows);

        QStandardItemModel listing;
        const int fileNameRole = Qt::UserRole + 7;
        // The helper needs a role called "fileName"; a listing without one gets the warning
        // checked in hintRowsOfNoListingWarns().
        listing.setItemRoleNames({{fileNameRole, "fileName"}});
        for (const char *name : {"folder", "a #b", "😀 smile", "beta.txt", "Beta.txt", "bend"}) {
            auto *item = new QStandardItem;
            item->setData(QString::fromUtf8(name), fileNameRole);
            // The model takes ownership of the item, so nothing here deletes it.
            listing.appendRow(item);
        }
        QCOMPARE(m_helper.hintRows(&listing, prefix), rows);
    }

    void hintRowsOfNoListingWarns()
    {
        // The expected warning has to be announced before the call that causes it, and the case
        // fails if it never comes.
        QTest::ignoreMessage(QtWarningMsg, "hintRows() needs a folder listing, got none");
        QCOMPARE(m_helper.hintRows(nullptr, QStringLiteral("a")), QList<int>());
        // There are two rows, and an empty prefix would match both, so the empty result can only
        // come from the missing role.
        QStandardItemModel withoutNames(2, 1);
        QTest::ignoreMessage(QtWarningMsg, "hintRows(): the listing has no \"fileName\" role");
        QCOMPARE(m_helper.hintRows(&withoutNames, QString()), QList<int>());
    }

    void urlForEmptyPathIsEmpty()
    {
        // Made absolute like other relative paths, an empty one would name the current directory;
        // it has to stay empty.
        QCOMPARE(m_helper.urlForPath(QString()), QUrl());
    }
};

int main(int argc, char **argv)
{
    // What one path looks like to this process; run under another user by the test.
    if (argc == 3 && qstrcmp(argv[1], ProbeOption) == 0) {
        QCoreApplication app(argc, argv);
        // Only the digits go to standard output, where answersAsNobody() reads them. No test
        // object exists on this branch, so no second tree is built.
        std::fputs(answers(QString::fromLocal8Bit(argv[2])).constData(), stdout);
        return 0;
    }
    // Comes before the test object, and applicationFilePath() needs it when the program starts
    // itself again.
    QCoreApplication app(argc, argv);
    FileHelperTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_filehelper.moc"
