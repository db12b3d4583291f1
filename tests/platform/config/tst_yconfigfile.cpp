/*
 * Writes configuration files as raw bytes or through YConfig, then checks what YConfig reads,
 * merges and leaves on disk, also with damaged files, special files and foreign locks. The tests
 * share one file name in the user's test location, and a second directory beneath it serves the
 * cascade. Helpers compare a whole object with a list of entries, announce the warnings a read
 * will give and find kept lines that changed their group. Warnings have to be announced before the
 * call that gives them. A YConfig also saves pending changes when it is destroyed, so inner blocks
 * decide when the file is complete.
 */
#include <yconfig.h>
#include <yconfiggroup.h>

#include "configtestsupport.h"
#include "testsupport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSemaphore>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <memory>
#include <utility>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// A relative name: YConfig looks for it in the same location that ConfigLocation::filePath()
// gives, which lets the tests prepare and inspect the file behind its back.
const QString FileName = QStringLiteral("filetestrc");

// Entries as {group, key, value}.
using EntryList = QList<QStringList>;
// Lines as {group, bytes}.
using KeptLines = QList<std::pair<QString, QByteArray>>;

// The longest line the reader reads.
constexpr qsizetype LineLimit = 1024 * 1024;

QList<QByteArray> fixture(const QString &name)
{
    QFile file(QStringLiteral(VELMORA_TEST_DATA_DIR "/data/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("Cannot read the fixture %s", qPrintable(name));
    return file.readAll().split('\n');
}

// Builds a new object for each call, so the answer comes from the files and not from the memory of
// the object that wrote them. The default "<missing>" tells an absent entry from an empty one.
QString read(const QString &group, const char *key, YConfig::OpenFlags flags = YConfig::SimpleConfig)
{
    YConfig config(FileName, flags);
    return YConfigGroup(&config, group).readEntry(key, QStringLiteral("<missing>"));
}

void expectLineWarnings(const QString &path, const QList<int> &lines)
{
    for (int line : lines) {
        const QString pattern = QRegularExpression::escape(path) + QStringLiteral(":%1:").arg(line);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(pattern));
    }
}

// Any `count` warnings about the file, whatever their lines.
void expectWarnings(const QString &path, qsizetype count)
{
    // The number is left open because a rewrite can move the kept lines, so their old positions
    // say nothing about the new file.
    const QString pattern = QRegularExpression::escape(path) + QStringLiteral(":[0-9]+:");
    for (qsizetype i = 0; i < count; ++i)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(pattern));
}

// Where a kept line is not as often as it was kept in the section of its group: after the
// group's header (for "": before the first header) and before the next header the writer
// wrote for one of `groups`. Empty when every line is where it belongs.
QString misplacedLines(const QByteArray &text, const KeptLines &kept, const QStringList &groups)
{
    // Only these headers start a new section. A kept line that merely looks like a header, such as
    // "[G] ; note", is not among them and is counted as a line of the section above it, which is
    // where it belongs.
    QSet<QByteArray> headers;
    for (const QString &group : groups)
        headers.insert('[' + group.toUtf8() + ']');
    for (const auto &line : kept)
        headers.insert('[' + line.first.toUtf8() + ']');
    // A kept line of the group "" adds "[]" to the set, but that group has no header: its lines
    // are the ones before the first header, collected while `section` is still empty.
    headers.remove("[]");

    QMap<QString, QList<QByteArray>> sections;
    QString section;
    const QList<QByteArray> lines = text.split('\n');
    for (const QByteArray &line : lines) {
        // Takes the brackets off: "[Good]" has six bytes, and the four from index 1 are "Good".
        if (headers.contains(line))
            section = QString::fromUtf8(line.mid(1, line.size() - 2));
        else
            sections[section].append(line);
    }
    for (const auto &line : kept) {
        // A line listed twice for one group has to stand there twice, so a rewrite that drops or
        // doubles a repeated line is found as well.
        const qsizetype want = std::count(kept.cbegin(), kept.cend(), line);
        const qsizetype have = sections.value(line.first).count(line.second);
        if (have != want) {
            // The message is cut to 80 and 2000 bytes because some kept lines are longer than a
            // megabyte.
            return QStringLiteral("\"%1\" stands %2 times in group \"%3\", not %4, in:\n%5")
                .arg(QString::fromUtf8(line.second.left(80)), QString::number(have), line.first,
                     QString::number(want), QString::fromUtf8(text.left(2000)));
        }
    }
    return QString();
}

// A group is repeated for each of its entries, which does no harm: misplacedLines() puts the names
// into a set.
QStringList groupsOf(const EntryList &entries)
{
    QStringList groups;
    for (const QStringList &entry : entries)
        groups.append(entry.at(0));
    return groups;
}

// Runs one test function of this executable again as the user "nobody", for a case that
// root's rights would hide. Skips when there is no such user or no way to become it.
void runUnprivileged(const char *function)
{
    const struct passwd *nobody = ::getpwnam("nobody");
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    // Only root can switch to another user. A process that is not root ends here with a skip,
    // which also stops a child started by this function from starting a child of its own.
    if (::geteuid() != 0 || !nobody || nobody->pw_uid == 0 || setpriv.isEmpty())
        QSKIP("Cannot make a file unreadable to this process, nor run the case as another user");

    QTemporaryDir home;
    QVERIFY(home.isValid());
    // The child creates its test configuration beneath HOME and has to own that directory, which
    // was made by root.
    QCOMPARE(::chown(QFile::encodeName(home.path()).constData(), nobody->pw_uid, nobody->pw_gid), 0);
    // The rest of the environment is passed on, because initTestCase() in the child needs the same
    // second configuration location.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The function's name as the only argument makes Qt Test run that function alone, with its
    // init and cleanup functions. Both ids change and the extra groups are dropped, so that no
    // right of root's groups is left.
    child.start(setpriv, {QStringLiteral("--reuid=%1").arg(nobody->pw_uid),
                          QStringLiteral("--regid=%1").arg(nobody->pw_gid), QStringLiteral("--clear-groups"),
                          QStringLiteral("--"), QCoreApplication::applicationFilePath(),
                          QString::fromLatin1(function)});
    QVERIFY2(child.waitForFinished(60000), qPrintable(child.errorString()));
    const QByteArray output = child.readAll();
    // 126 and 127: setpriv could not run this executable as that user.
    if (child.exitStatus() == QProcess::NormalExit && (child.exitCode() == 126 || child.exitCode() == 127))
        QSKIP(qPrintable(QStringLiteral("Cannot run the case as \"nobody\": ") + QString::fromLocal8Bit(output)));
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
    // The exit code is zero for a skipped test too, so the output has to show that the function
    // really passed.
    QVERIFY2(output.contains("PASS   : TestYConfigFile::" + QByteArray(function)), output.constData());
}

// Every group and key the file offers, compared with what it should keep.
void compareEntries(YConfig &config, const EntryList &expected)
{
    // The group list and the key lists are compared in sorted order, and an entry that is not in
    // `expected` fails the comparison just as a missing one does. List a key once per group: the
    // groups lose their duplicates here, the keys do not. A failed check returns only from this
    // helper, and the calling test runs on.
    QStringList groups;
    for (const QStringList &entry : expected)
        groups.append(entry.at(0));
    groups.sort();
    groups.removeDuplicates();
    QCOMPARE(config.groupList(), groups);
    for (const QString &group : std::as_const(groups)) {
        QStringList keys;
        for (const QStringList &entry : expected) {
            if (entry.at(0) == group)
                keys.append(entry.at(1));
        }
        keys.sort();
        QCOMPARE(YConfigGroup(&config, group).keyList(), keys);
    }
    // Names are settled by now; this pass compares the values, with an empty default that an
    // expected text cannot be mistaken for unless it is empty itself.
    for (const QStringList &entry : expected)
        QCOMPARE(YConfigGroup(&config, entry.at(0)).readEntry(entry.at(1), QString()), entry.at(2));
}

// What a new object reads from the file.
void compareFile(const EntryList &expected)
{
    // Without globals and system files, the entries can come only from the file itself.
    YConfig config(FileName, YConfig::SimpleConfig);
    compareEntries(config, expected);
}
}

class TestYConfigFile : public QObject
{
    Q_OBJECT

private:
    // The directory that YConfig reads beneath the user's. Set once in initTestCase(); init() and
    // cleanup() delete it with all its contents.
    QString m_systemDir;

private Q_SLOTS:
    void initTestCase()
    {
        // Has to come before the locations are asked for, or the first of them would be the user's
        // real directory.
        QStandardPaths::setTestModeEnabled(true);
        // The read-only location beneath the test one, from the test's environment.
        const QStringList locations = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
        // Index 0 is the writable test location; index 1 exists only when the environment names a
        // further directory.
        QVERIFY(locations.size() >= 2);
        m_systemDir = locations.at(1);
        // init() and cleanup() remove this directory recursively, so the run stops here unless it
        // lies in the build's test directory.
        QVERIFY2(m_systemDir.startsWith(QStringLiteral(VELMORA_BUILD_TEST_DIR)), qPrintable(m_systemDir));
    }

    void init()
    {
        failOnUnexpectedWarnings();
        QVERIFY(ConfigLocation::clear());
        // A directory that does not exist counts as removed, so this passes for tests that never
        // make one.
        QVERIFY(QDir(m_systemDir).removeRecursively());
    }

    void cleanup()
    {
        QVERIFY(ConfigLocation::clear());
        QVERIFY(QDir(m_systemDir).removeRecursively());
    }

    void test_fileFormat()
    {
        YConfig config(FileName);
        // The entries are written in another order than they stand in the file: there the keys are
        // sorted, and the entry without a group comes first because it cannot follow a header.
        YConfigGroup group(&config, QStringLiteral("Group"));
        group.writeEntry("text", QStringLiteral("two\nlines"));
        // The comma inside the first element is escaped and the one between the elements is not:
        // "a,b" and "c" become "a\,b,c". In the same way the outer spaces of "padded" become "\s",
        // as plain ones would be trimmed when read.
        group.writeEntry("list", QStringList{QStringLiteral("a,b"), QStringLiteral("c")});
        group.writeEntry("flag", true);
        group.writeEntry("padded", QStringLiteral(" padded "));
        YConfigGroup(&config, QString()).writeEntry("top", QStringLiteral("level"));
        QVERIFY(config.sync());

        QCOMPARE(ConfigLocation::read(FileName), QByteArray("top=level\n"
                                                            "\n"
                                                            "[Group]\n"
                                                            "flag=true\n"
                                                            "list=a\\,b,c\n"
                                                            "padded=\\spadded\\s\n"
                                                            "text=two\\nlines\n"));
        // Nothing but the file is left behind: no temporary file, no lock.
        QCOMPARE(QDir(ConfigLocation::path()).entryList(QDir::Files | QDir::Hidden), QStringList{FileName});
    }

    void test_readsHandWrittenFile()
    {
        // The mark at the start, the carriage returns and the spaces around keys, values and group
        // names are no part of the data. The second "[A]" continues the first, and of the two "x"
        // lines the last one counts. "\D" and "\M" are no escapes the reader knows, so the path
        // keeps its backslashes.
        QVERIFY(ConfigLocation::write(FileName, "\xef\xbb\xbftop=level\r\n"
                                                "# comment\r\n"
                                                "\r\n"
                                                "[A]\r\n"
                                                "  key = spaced value  \r\n"
                                                "; another comment\n"
                                                "[ B ]\n"
                                                "x=1\n"
                                                "[A]\n"
                                                "x=first\n"
                                                "x=last\n"
                                                "path=C:\\Data\\Music\n"));
        YConfig config(FileName);
        compareEntries(config, {{QString(), QStringLiteral("top"), QStringLiteral("level")},
                                {QStringLiteral("A"), QStringLiteral("key"), QStringLiteral("spaced value")},
                                {QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("last")},
                                {QStringLiteral("A"), QStringLiteral("path"), QStringLiteral("C:\\Data\\Music")},
                                {QStringLiteral("B"), QStringLiteral("x"), QStringLiteral("1")}});
    }

    void test_syncKeepsWhatOthersWrote()
    {
        // The object reads this state. Its own changes are one written and one deleted entry;
        // "stale" is only read, so it must not win over a later value on disk.
        QVERIFY(ConfigLocation::write(FileName, "[Mine]\nstale=old\nremoved=soon\n[Theirs]\nkept=1\n"));
        YConfig config(FileName);
        YConfigGroup mine(&config, QStringLiteral("Mine"));
        mine.writeEntry("written", QStringLiteral("by me"));
        mine.deleteEntry("removed");

        // Another process rewrites the file in between.
        QVERIFY(ConfigLocation::write(FileName, "[Mine]\nstale=new\nremoved=soon\nadded=by them\n"
                                                "[Theirs]\nkept=1\n[New]\nentry=x\n"));
        // Only the object's own changes are laid over the file as it is now: "stale" becomes
        // "new", "added" and "[New]" are taken in, and "removed" goes although the other process
        // wrote it again.
        QVERIFY(config.sync());

        const EntryList expected{{QStringLiteral("Mine"), QStringLiteral("added"), QStringLiteral("by them")},
                                 {QStringLiteral("Mine"), QStringLiteral("stale"), QStringLiteral("new")},
                                 {QStringLiteral("Mine"), QStringLiteral("written"), QStringLiteral("by me")},
                                 {QStringLiteral("New"), QStringLiteral("entry"), QStringLiteral("x")},
                                 {QStringLiteral("Theirs"), QStringLiteral("kept"), QStringLiteral("1")}};
        YConfig reread(FileName);
        compareEntries(reread, expected);
        // The writer sees the merged file too.
        compareEntries(config, expected);
    }

    void test_syncWithoutChangesWritesNothing()
    {
        YConfig config(FileName);
        // Reading with a default must not count as a change.
        QCOMPARE(YConfigGroup(&config, QStringLiteral("G")).readEntry("k", 1), 1);
        QVERIFY(!config.isDirty());
        QVERIFY(config.sync());
        // Not even the directory is made when there is nothing to save.
        QVERIFY(!QFileInfo::exists(ConfigLocation::path()));
    }

    void test_reparseConfiguration()
    {
        YConfig config(FileName);
        YConfigGroup group(&config, QStringLiteral("G"));
        group.writeEntry("mine", QStringLiteral("pending"));
        QVERIFY(ConfigLocation::write(FileName, "[G]\nmine=on disk\ntheirs=on disk\n"));
        // The object does not look at the disk on its own: what was written after it was opened
        // stays unseen until it is told to reparse.
        QCOMPARE(group.readEntry("theirs", QString()), QString());

        config.reparseConfiguration();
        QCOMPARE(group.readEntry("theirs", QString()), QStringLiteral("on disk"));
        // The pending value is laid over the fresh file, so "mine" is still "pending" and not "on
        // disk", and it is still to be saved. The object's destructor does that before cleanup()
        // empties the location.
        QCOMPARE(group.readEntry("mine", QString()), QStringLiteral("pending"));
        QVERIFY(config.isDirty());
    }

    void test_globalFlag()
    {
        {
            YConfig config(FileName);
            YConfigGroup group(&config, QStringLiteral("Notification Messages"));
            group.writeEntry("local", true);
            // Persistent and Global together send the entry to the shared file. The object that
            // wrote it can read it back before any sync.
            group.writeEntry(":shared", true, YConfigBase::Persistent | YConfigBase::Global);
            QCOMPARE(group.readEntry(":shared", false), true);
            QVERIFY(config.sync());
        }
        const QByteArray globals = ConfigLocation::read(YConfig::globalsFileName());
        // The shared file holds this entry alone: "local", written without the flag, stays in the
        // application's file. The leading colon of the key needs no escape.
        QCOMPARE(globals, QByteArray("[Notification Messages]\n:shared=true\n"));
        QVERIFY(!ConfigLocation::read(FileName).contains(":shared"));

        QCOMPARE(read(QStringLiteral("Notification Messages"), ":shared", YConfig::FullConfig),
                 QStringLiteral("true"));
        QCOMPARE(read(QStringLiteral("Notification Messages"), ":shared", YConfig::IncludeGlobals),
                 QStringLiteral("true"));
        // The entry is not in the application's own file, so an object opened without the globals
        // does not find it.
        QCOMPARE(read(QStringLiteral("Notification Messages"), ":shared", YConfig::SimpleConfig),
                 QStringLiteral("<missing>"));
        // Every application's configuration reads it.
        YConfig other(QStringLiteral("otherapprc"));
        QCOMPARE(YConfigGroup(&other, QStringLiteral("Notification Messages")).readEntry(":shared", false), true);
    }

    void test_globalWriteReplacesLocalEntry()
    {
        QVERIFY(ConfigLocation::write(FileName, "[Shortcuts]\nquit=Ctrl+Q\nkept=1\n"));
        {
            YConfig config(FileName);
            YConfigGroup group(&config, QStringLiteral("Shortcuts"));
            // The entry exists in the application's file already. Writing it globally has to take
            // it out there, and the object must answer with the new value even before the sync.
            group.writeEntry("quit", QStringLiteral("Ctrl+W"), YConfigBase::Persistent | YConfigBase::Global);
            QCOMPARE(group.readEntry("quit", QString()), QStringLiteral("Ctrl+W"));
            QVERIFY(config.sync());
        }
        // Only "quit" is gone from the local file; its neighbour in the group stays.
        QCOMPARE(ConfigLocation::read(FileName), QByteArray("[Shortcuts]\nkept=1\n"));
        QCOMPARE(read(QStringLiteral("Shortcuts"), "quit", YConfig::FullConfig), QStringLiteral("Ctrl+W"));
    }

    void test_globalMemoryOnly()
    {
        YConfig config(FileName);
        // Global without Persistent: the value lives in this object only, so it is readable but
        // leaves the object clean, and the sync makes no shared file.
        YConfigGroup(&config, QStringLiteral("G")).writeEntry("k", true, YConfigBase::Global);
        QCOMPARE(YConfigGroup(&config, QStringLiteral("G")).readEntry("k", false), true);
        QVERIFY(!config.isDirty());
        QVERIFY(config.sync());
        QVERIFY(!QFileInfo::exists(ConfigLocation::filePath(YConfig::globalsFileName())));
    }

    void test_cascade()
    {
        QVERIFY(QDir().mkpath(m_systemDir));
        QFile system(m_systemDir + u'/' + FileName);
        QVERIFY(system.open(QIODevice::WriteOnly));
        system.write("[Defaults]\nfromSystem=yes\nshadowed=system\n");
        // Closed before the first read, since the text may still be in the file object's buffer.
        system.close();
        QVERIFY(ConfigLocation::write(FileName, "[Defaults]\nshadowed=user\n"));

        // An entry only the system has is found, an entry both have comes from the user's file,
        // and an object opened with SimpleConfig sees nothing of the system's.
        QCOMPARE(read(QStringLiteral("Defaults"), "fromSystem", YConfig::FullConfig), QStringLiteral("yes"));
        QCOMPARE(read(QStringLiteral("Defaults"), "shadowed", YConfig::FullConfig), QStringLiteral("user"));
        QCOMPARE(read(QStringLiteral("Defaults"), "fromSystem", YConfig::SimpleConfig),
                 QStringLiteral("<missing>"));
        {
            YConfig config(FileName, YConfig::CascadeConfig);
            YConfigGroup group(&config, QStringLiteral("Defaults"));
            // Deleting the user's entry brings the system's back, and the system's entries are
            // not copied into the user's file.
            group.deleteEntry("shadowed");
            QCOMPARE(group.readEntry("shadowed", QString()), QStringLiteral("system"));
            group.writeEntry("own", true);
            QVERIFY(config.sync());
        }
        // "shadowed" is gone, and "fromSystem" was not copied although the object knew it.
        QCOMPARE(ConfigLocation::read(FileName), QByteArray("[Defaults]\nown=true\n"));
    }

    void test_malformedFile_data()
    {
        // Each row gives the file's bytes, the lines a first read warns about, counted from 1, and
        // the entries that survive.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QList<int>>("warningLines");
        QTest::addColumn<EntryList>("expected");
        // The lines that are not read, each with the group it is written back with.
        QTest::addColumn<KeptLines>("kept");

        const QList<QByteArray> garbage = fixture(QStringLiteral("garbage.ini"));
        QTest::newRow("garbage bytes")
            << garbage.join('\n') << QList<int>{3, 4}
            << EntryList{{QStringLiteral("Good"), QStringLiteral("after"), QStringLiteral("also kept")},
                         {QStringLiteral("Good"), QStringLiteral("before"), QStringLiteral("kept")}}
            << KeptLines{{QStringLiteral("Good"), garbage.at(2)}, {QStringLiteral("Good"), garbage.at(3)}};
        const QList<QByteArray> invalid = fixture(QStringLiteral("invalid-utf8.ini"));
        QTest::newRow("invalid UTF-8")
            << invalid.join('\n') << QList<int>{3}
            << EntryList{{QStringLiteral("Names"), QStringLiteral("after"), QStringLiteral("ok")},
                         {QStringLiteral("Names"), QStringLiteral("plain"), QStringLiteral("ok")}}
            << KeptLines{{QStringLiteral("Names"), invalid.at(2)}};
        const QList<QByteArray> noEquals = fixture(QStringLiteral("no-equals.ini"));
        QTest::newRow("no '=' or no key")
            << noEquals.join('\n') << QList<int>{3, 4}
            << EntryList{{QStringLiteral("Group"), QStringLiteral("key"), QStringLiteral("value")},
                         {QStringLiteral("Group"), QStringLiteral("next"), QStringLiteral("value")}}
            << KeptLines{{QStringLiteral("Group"), noEquals.at(2)}, {QStringLiteral("Group"), noEquals.at(3)}};
        // The entries under the broken header belong to no group anyone asked for.
        const QList<QByteArray> unterminated = fixture(QStringLiteral("unterminated-header.ini"));
        QTest::newRow("unterminated group header")
            << unterminated.join('\n') << QList<int>{3}
            << EntryList{{QStringLiteral("First"), QStringLiteral("a"), QStringLiteral("1")},
                         {QStringLiteral("Second"), QStringLiteral("c"), QStringLiteral("3")}}
            << KeptLines{{QStringLiteral("First"), unterminated.at(2)}, {QStringLiteral("First"), unterminated.at(3)}};
        // Text after the closing bracket spoils the header. The entry and the comment below it
        // share its fate, and "[Second]" starts a proper group again.
        QTest::newRow("note after a group header")
            << QByteArray("[First]\na=1\n[G] ; note\nb=2\n; comment under it\n[Second]\nc=3\n") << QList<int>{3}
            << EntryList{{QStringLiteral("First"), QStringLiteral("a"), QStringLiteral("1")},
                         {QStringLiteral("Second"), QStringLiteral("c"), QStringLiteral("3")}}
            << KeptLines{{QStringLiteral("First"), "[G] ; note"}, {QStringLiteral("First"), "b=2"},
                         {QStringLiteral("First"), "; comment under it"}};
        // The zero byte is added as a character, because a string literal would end at it. For the
        // same reason the kept line states its length: "nul=a", the zero and "b" make 7 bytes.
        QTest::newRow("control characters")
            << QByteArray("[G]\nbell=ring\a\nok=1\nnul=a") + '\0' + "b\n" << QList<int>{2, 4}
            << EntryList{{QStringLiteral("G"), QStringLiteral("ok"), QStringLiteral("1")}}
            << KeptLines{{QStringLiteral("G"), "bell=ring\a"}, {QStringLiteral("G"), QByteArray("nul=a\0b", 7)}};
        // The limit applies to the whole line: "long=" and LineLimit + 1 letters make 1048582
        // bytes, six more than the 1048576 allowed.
        const QByteArray longLine = "long=" + QByteArray(LineLimit + 1, 'x');
        QTest::newRow("over-long line")
            << "[Big]\nbefore=1\n" + longLine + "\nafter=2\n" << QList<int>{3}
            << EntryList{{QStringLiteral("Big"), QStringLiteral("after"), QStringLiteral("2")},
                         {QStringLiteral("Big"), QStringLiteral("before"), QStringLiteral("1")}}
            << KeptLines{{QStringLiteral("Big"), longLine}};
        // One carriage return before the newline belongs to the line end, and it is kept with the
        // line. The second one in "; note" is a fault, so even this comment gets a warning.
        QTest::newRow("Windows line ends")
            << QByteArray("[G]\r\nk=v\r\njust words\r\n; note\r\r\n") << QList<int>{3, 4}
            << EntryList{{QStringLiteral("G"), QStringLiteral("k"), QStringLiteral("v")}}
            << KeptLines{{QStringLiteral("G"), "just words\r"}, {QStringLiteral("G"), "; note\r\r"}};
        // Comments are no fault: they are kept without a warning.
        QTest::newRow("comments")
            << QByteArray("# about the file\ntop=1\n[G]\n; about G\nk=v\n  # indented\n") << QList<int>()
            << EntryList{{QString(), QStringLiteral("top"), QStringLiteral("1")},
                         {QStringLiteral("G"), QStringLiteral("k"), QStringLiteral("v")}}
            << KeptLines{{QString(), "# about the file"}, {QStringLiteral("G"), "; about G"},
                         {QStringLiteral("G"), "  # indented"}};
    }

    // Whoever rewrites the file keeps the lines it cannot read, with their group: a writer that
    // read the file when it opened it, and one that only finds it at its sync.
    void test_malformedFile()
    {
        QFETCH(QByteArray, text);
        QFETCH(QList<int>, warningLines);
        QFETCH(EntryList, expected);
        QFETCH(KeptLines, kept);
        const QString path = ConfigLocation::filePath(FileName);

        // Opened while the file does not exist, so this object knows nothing of the bad lines and
        // meets them only in its sync further down.
        YConfig early(FileName);
        QVERIFY(ConfigLocation::write(FileName, text));
        // Announced for the next constructor only. The sync after it finds the file unchanged
        // since it was read and is expected to give no further warnings.
        expectLineWarnings(path, warningLines);
        YConfig config(FileName);
        compareEntries(config, expected);

        // Holds what the file should contain after each step. Its groups also tell
        // misplacedLines() which headers the writer is expected to write.
        EntryList all = expected;
        all.append({QStringLiteral("Added"), QStringLiteral("first"), QStringLiteral("entry")});
        YConfigGroup(&config, QStringLiteral("Added")).writeEntry("first", QStringLiteral("entry"));
        QVERIFY(config.sync());
        QVERIFY2(misplacedLines(ConfigLocation::read(FileName), kept, groupsOf(all)).isEmpty(),
                 qPrintable(misplacedLines(ConfigLocation::read(FileName), kept, groupsOf(all))));

        all.append({QStringLiteral("Added"), QStringLiteral("second"), QStringLiteral("entry")});
        YConfigGroup(&early, QStringLiteral("Added")).writeEntry("second", QStringLiteral("entry"));
        // This sync reads the file as the other object rewrote it, so there are as many warnings
        // as before but perhaps on other lines.
        expectWarnings(path, warningLines.size());
        QVERIFY(early.sync());
        QVERIFY2(misplacedLines(ConfigLocation::read(FileName), kept, groupsOf(all)).isEmpty(),
                 qPrintable(misplacedLines(ConfigLocation::read(FileName), kept, groupsOf(all))));

        expectWarnings(path, warningLines.size());
        YConfig reread(FileName);
        // The entries of both writers and the original ones are there together, so neither sync
        // undid the other.
        compareEntries(reread, all);
    }

    // A header the reader rejects (for its end or for what the name holds) starts lines of no
    // group: neither the group above it nor any other reads them, before or after a rewrite.
    void test_rejectedHeaderStartsNoGroup_data()
    {
        QTest::addColumn<QByteArray>("header");
        QTest::newRow("unterminated") << QByteArray("[Broken");
        QTest::newRow("note after it") << QByteArray("[Broken] ; note");
        // A hexadecimal escape takes in all hexadecimal digits after it. It ends here only because
        // "k" is none; a letter from "a" to "f" in its place would become part of the byte.
        QTest::newRow("invalid UTF-8 in the name") << QByteArray("[Bro\xffken]");
        QTest::newRow("control character in the name") << QByteArray("[Bro\x01ken]");
    }

    void test_rejectedHeaderStartsNoGroup()
    {
        QFETCH(QByteArray, header);
        const QString path = ConfigLocation::filePath(FileName);
        QVERIFY(ConfigLocation::write(FileName, "[Above]\na=1\n" + header + "\nb=2\nc=3\n[Below]\nd=4\n"));
        const EntryList expected{{QStringLiteral("Above"), QStringLiteral("a"), QStringLiteral("1")},
                                 {QStringLiteral("Below"), QStringLiteral("d"), QStringLiteral("4")}};

        expectLineWarnings(path, {3});
        YConfig config(FileName);
        compareEntries(config, expected);
        // A change in the group right above makes the writer put that group together anew, with
        // the rejected header and its lines among its own.
        YConfigGroup(&config, QStringLiteral("Above")).writeEntry("a", QStringLiteral("changed"));
        QVERIFY(config.sync());

        expectWarnings(path, 1);
        YConfig reread(FileName);
        // This also proves the order of the kept lines, which misplacedLines() does not look at:
        // had "b=2" moved above the rejected header, it would now be an entry of "[Above]".
        compareEntries(reread, {{QStringLiteral("Above"), QStringLiteral("a"), QStringLiteral("changed")},
                                {QStringLiteral("Below"), QStringLiteral("d"), QStringLiteral("4")}});
        const QString misplaced = misplacedLines(ConfigLocation::read(FileName),
                                                 {{QStringLiteral("Above"), header}, {QStringLiteral("Above"), "b=2"},
                                                  {QStringLiteral("Above"), "c=3"}},
                                                 {QStringLiteral("Above"), QStringLiteral("Below")});
        QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced));
    }

    // Only the file's first bytes may be a byte-order mark; anywhere else U+FEFF is text.
    void test_byteOrderMarkInText_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        const QString mark(QChar(0xfeff));
        // The hard case for the writer: this key would be the first thing in the file, where its
        // three bytes EF BB BF look like a byte-order mark, and a plain copy would be read back as
        // "key".
        QTest::newRow("key on the file's first line") << QString() << mark + QStringLiteral("key") << QStringLiteral("v");
        QTest::newRow("key in a group") << QStringLiteral("G") << mark + QStringLiteral("key") << QStringLiteral("v");
        QTest::newRow("value") << QStringLiteral("G") << QStringLiteral("key") << mark + QStringLiteral("value");
        QTest::newRow("only the mark") << QString() << mark << mark;
    }

    void test_byteOrderMarkInText()
    {
        QFETCH(QString, group);
        QFETCH(QString, key);
        QFETCH(QString, value);
        {
            // The block ends before the file is read again, so the comparison sees the finished
            // file and not this object's memory.
            YConfig config(FileName);
            YConfigGroup(&config, group).writeEntry(key, value);
            QVERIFY(config.sync());
        }
        YConfig reread(FileName);
        compareEntries(reread, {{group, key, value}});
    }

    void test_byteOrderMarkOnlyAtTheStart()
    {
        const QByteArray mark = "\xef\xbb\xbf";
        const QString text(QChar(0xfeff));
        // The first mark belongs to the file and is dropped, the second is the first character of
        // the key "top". The marks before the values and in the group are text as well.
        QVERIFY(ConfigLocation::write(FileName, mark + mark + "top=" + mark + "1\n[G]\n" + mark + "key=" + mark + "value\n"));
        YConfig config(FileName);
        compareEntries(config, {{QString(), text + QStringLiteral("top"), text + QStringLiteral("1")},
                                {QStringLiteral("G"), text + QStringLiteral("key"), text + QStringLiteral("value")}});
    }

    void test_hugeLine_data()
    {
        QTest::addColumn<bool>("last");
        QTest::newRow("followed by a line") << false;
        QTest::newRow("last, without a newline") << true;
    }

    void test_hugeLine()
    {
        QFETCH(bool, last);
        // Eight times the length the reader accepts, so the rest of the line has to be skipped
        // over a long stretch and not only a few bytes.
        const QByteArray huge = "huge=" + QByteArray(8 * 1024 * 1024, 'x');
        // When the line comes last there is no newline to skip to, and the end of the file has to
        // finish it. Otherwise "after" shows that reading goes on at the right place.
        const QByteArray text = last ? "[Big]\nbefore=1\nafter=2\n" + huge
                                     : "[Big]\nbefore=1\n" + huge + "\nafter=2\n";
        QVERIFY(ConfigLocation::write(FileName, text));

        // The long line follows three lines when it is last and two when it is not.
        expectLineWarnings(ConfigLocation::filePath(FileName), {last ? 4 : 3});
        YConfig config(FileName);
        compareEntries(config, {{QStringLiteral("Big"), QStringLiteral("after"), QStringLiteral("2")},
                                {QStringLiteral("Big"), QStringLiteral("before"), QStringLiteral("1")}});
    }

    void test_tooLongValueIsNotWritten()
    {
        YConfig config(FileName);
        YConfigGroup group(&config, QStringLiteral("Big"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("too long")));
        // Twice the limit for a line. The entry is refused when it is written, not at the sync, so
        // the file cannot get a line that the next read would drop.
        group.writeEntry("huge", QString(2 * 1024 * 1024, u'x'));
        QVERIFY(!group.hasKey("huge"));
    }

    void test_syncFailureKeepsChanges()
    {
        // The location as a regular file: its directory cannot be made, whatever the user's
        // rights (the tests may run as root).
        const QString location = ConfigLocation::path();
        // Only the parent is made; the location itself has to be free for the regular file that
        // takes its place.
        QVERIFY(QDir().mkpath(QFileInfo(location).absolutePath()));
        QFile blocker(location);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        YConfig config(FileName);
        YConfigGroup group(&config, QStringLiteral("G"));
        group.writeEntry("k", QStringLiteral("pending"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Cannot save .*cannot create the directory")));
        QVERIFY(!config.sync());
        // The failed sync must neither forget the change nor mark it as saved.
        QVERIFY(config.isDirty());
        QCOMPARE(group.readEntry("k", QString()), QStringLiteral("pending"));

        QVERIFY(QFile::remove(location));
        // The same object succeeds once the obstacle is gone, without the entry being written to
        // it again.
        QVERIFY(config.sync());
        QVERIFY(!config.isDirty());
        QCOMPARE(read(QStringLiteral("G"), "k"), QStringLiteral("pending"));
    }

    // A file this process cannot read is never replaced: every entry in it would be lost. As
    // root a file cannot be made unreadable, so the case runs again as an unprivileged user.
    void test_unreadableFileIsNeverReplaced()
    {
        const QByteArray original("[G]\nkept=1\n");
        QVERIFY(ConfigLocation::write(FileName, original));
        const QString path = ConfigLocation::filePath(FileName);
        // Without the right to read but with the right to write: replacing the file would be
        // possible, so only the writer's own restraint protects it.
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        // Tries it out rather than asking for the user's id: if the file opens all the same, the
        // permissions do not bind this process. They are then restored, and the child makes its
        // own file.
        if (QFile(path).open(QIODevice::ReadOnly)) {
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
            runUnprivileged(QTest::currentTestFunction());
            // The helper's skips and failures return only from the helper, so the test has to end
            // here by itself.
            return;
        }

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Cannot read %1:")
                                                                  .arg(QRegularExpression::escape(path))));
        YConfig config(FileName, YConfig::SimpleConfig);
        YConfigGroup group(&config, QStringLiteral("G"));
        // The object could not read the file and so does not know "kept". Saving its contents as
        // they are would lose that entry.
        group.writeEntry("added", QStringLiteral("pending"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Cannot save %1:.*left as it is")
                                                                  .arg(QRegularExpression::escape(path))));
        QVERIFY(!config.sync());
        QVERIFY(config.isDirty());
        QCOMPARE(group.readEntry("added", QString()), QStringLiteral("pending"));

        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        // The file is made readable again first, then compared byte by byte with what was there
        // before the failed sync.
        QCOMPARE(ConfigLocation::read(FileName), original);
        // Once it can be read, the pending change is merged into it.
        QVERIFY(config.sync());
        compareFile({{QStringLiteral("G"), QStringLiteral("added"), QStringLiteral("pending")},
                     {QStringLiteral("G"), QStringLiteral("kept"), QStringLiteral("1")}});
    }

    // Only a regular file is opened: a FIFO would block the opening process until someone
    // writes to it. Neither is ever replaced.
    void test_nonRegularFileIsRefused_data()
    {
        QTest::addColumn<bool>("fifo");
        QTest::newRow("FIFO") << true;
        QTest::newRow("directory") << false;
    }

    void test_nonRegularFileIsRefused()
    {
        QFETCH(bool, fifo);
        QVERIFY(QDir().mkpath(ConfigLocation::path()));
        const QString path = ConfigLocation::filePath(FileName);
        const QByteArray name = QFile::encodeName(path);
        // The path is taken by something that exists but is not a regular file, so neither reading
        // nor replacing it is acceptable.
        if (fifo)
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        else
            QVERIFY(QDir().mkdir(path));

        // Should the open block, a writer lets it go on after a while: the test then fails
        // instead of hanging.
        QSemaphore opened;
        // The thread waits up to 30 seconds for the sign that the open has returned. For the
        // directory it ends at once.
        std::unique_ptr<QThread> watchdog(QThread::create([&] {
            if (fifo && !opened.tryAcquire(1, 30000)) {
                // Opening the writing end lets a blocked reader go on, and closing it gives the
                // reader an end of file. With O_NONBLOCK the call fails when no reader waits,
                // instead of blocking this thread too.
                const int handle = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
                if (handle >= 0)
                    ::close(handle);
            }
        }));
        watchdog->start();
        QElapsedTimer timer;
        timer.start();
        const QString pattern = QRegularExpression::escape(path) + QStringLiteral(":.*not a regular file");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Cannot read ") + pattern));
        YConfig config(FileName, YConfig::SimpleConfig);
        // Without this release the thread would wait its full 30 seconds and the time check below
        // would fail. The thread uses local variables by reference, so it has to finish before the
        // function is left.
        opened.release();
        QVERIFY(watchdog->wait());
        QVERIFY2(timer.elapsed() < 30000, "opening the configuration waited for a writer");

        YConfigGroup(&config, QStringLiteral("G")).writeEntry("k", QStringLiteral("v"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Cannot save ") + pattern));
        // The failed save is reported with the same reason as the failed read.
        QVERIFY(!config.sync());
        const QFileInfo info(path);
        // Whatever stood there still does, and was not exchanged for a file; the next check tells
        // the FIFO from the directory.
        QVERIFY(info.exists() && !info.isFile() && !info.isSymLink());
        QCOMPARE(info.isDir(), !fifo);
        // Nothing will ever be written; let the destructor not try again.
        YConfigGroup(&config, QStringLiteral("G")).deleteEntry("k", YConfigBase::WriteConfigFlags());
        QVERIFY(!config.isDirty());
    }

    void test_symlinkIsWrittenThrough_data()
    {
        QTest::addColumn<bool>("dangling");
        QTest::newRow("to a file") << false;
        QTest::newRow("to nothing yet") << true;
    }

    void test_symlinkIsWrittenThrough()
    {
        QFETCH(bool, dangling);
        QVERIFY(QDir().mkpath(ConfigLocation::path()));
        const QString target = ConfigLocation::filePath(QStringLiteral("target"));
        if (!dangling)
            QVERIFY(ConfigLocation::write(QStringLiteral("target"), "[G]\nkept=1\n"));
        // The link is made whether or not its target exists. The file name under test is then the
        // link, never the target.
        QVERIFY(QFile::link(target, ConfigLocation::filePath(FileName)));

        {
            YConfig config(FileName, YConfig::SimpleConfig);
            YConfigGroup(&config, QStringLiteral("G")).writeEntry("added", QStringLiteral("through the link"));
            QVERIFY(config.sync());
        }
        // Had the save put a new file in the place of the link, there would be no target to report
        // here.
        QCOMPARE(QFileInfo(ConfigLocation::filePath(FileName)).symLinkTarget(), target);
        // With a dangling link the save creates the target, so nothing but the new entry can be in
        // it.
        EntryList expected{{QStringLiteral("G"), QStringLiteral("added"), QStringLiteral("through the link")}};
        if (!dangling)
            expected.append({QStringLiteral("G"), QStringLiteral("kept"), QStringLiteral("1")});
        compareFile(expected);
    }

    // A lock file whose owner cannot be read was left by a writer that died before writing its
    // process id. It is taken over after a few seconds rather than after Qt's half minute, so
    // neither a sync nor the final sync of the destructor fails on it.
    void test_emptyLockFileIsTakenOver_data()
    {
        QTest::addColumn<int>("ageSeconds");
        QTest::addColumn<bool>("byDestructor");
        // Ten seconds are more than the few after which such a lock is taken over, so these rows
        // need not wait.
        QTest::newRow("left a while ago, sync") << 10 << false;
        QTest::newRow("left a while ago, destructor") << 10 << true;
        // The final sync waits long enough for the lock to grow old.
        QTest::newRow("just left, destructor") << 0 << true;
    }

    void test_emptyLockFileIsTakenOver()
    {
        QFETCH(int, ageSeconds);
        QFETCH(bool, byDestructor);
        QVERIFY(ConfigLocation::write(FileName, "[G]\nkept=1\n"));
        QVERIFY(ConfigLocation::write(FileName + QStringLiteral(".lock"), QByteArray()));
        QFile lock(ConfigLocation::filePath(FileName + QStringLiteral(".lock")));
        QVERIFY(lock.open(QIODevice::ReadWrite));
        // The age of the lock is read from its modification time, so setting that back replaces a
        // real wait. The file has to be open for it.
        QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime));
        lock.close();

        {
            YConfig config(FileName, YConfig::SimpleConfig);
            // For the rows with `byDestructor` nothing is saved until the block ends, where the
            // destructor has to get past the lock by itself.
            YConfigGroup(&config, QStringLiteral("G")).writeEntry("added", QStringLiteral("1"));
            if (!byDestructor)
                QVERIFY(config.sync());
        }
        compareFile({{QStringLiteral("G"), QStringLiteral("added"), QStringLiteral("1")},
                     {QStringLiteral("G"), QStringLiteral("kept"), QStringLiteral("1")}});
        // The lock was not just ignored: the writer took it over and removed it after its work.
        QVERIFY(!QFileInfo::exists(lock.fileName()));
    }

    // A writer that holds the lock for longer than a sync waits does not make the final sync
    // of the destructor fail.
    void test_finalSyncWaitsForASlowWriter()
    {
        QVERIFY(ConfigLocation::write(FileName, "[G]\nkept=1\n"));
        QSemaphore locked;
        std::unique_ptr<QThread> writer(QThread::create([&] {
            // The lock belongs to this thread's function and is released when that returns, about
            // seven seconds after it was taken.
            QLockFile lock(ConfigLocation::filePath(FileName + QStringLiteral(".lock")));
            if (lock.tryLock(1000))
                locked.release();
            QThread::sleep(7);
        }));
        writer->start();
        // Waits until the lock is really held. Without this the configuration below could be saved
        // first, and the test would pass without any waiting.
        QVERIFY(locked.tryAcquire(1, 30000));
        {
            YConfig config(FileName, YConfig::SimpleConfig);
            // Saved at the end of the block, while the other thread still sleeps with the lock in
            // its hands.
            YConfigGroup(&config, QStringLiteral("G")).writeEntry("added", QStringLiteral("at exit"));
        }
        QVERIFY(writer->wait());
        // The entry arrived although the lock was held when the destructor began, and the old
        // entry is still there.
        compareFile({{QStringLiteral("G"), QStringLiteral("added"), QStringLiteral("at exit")},
                     {QStringLiteral("G"), QStringLiteral("kept"), QStringLiteral("1")}});
    }

    // A sync that finds the file as it left it writes from memory; any change by someone else
    // is merged, even one that keeps the size.
    void test_syncMergesEveryChangeOnDisk_data()
    {
        QTest::addColumn<bool>("sameSize");
        QTest::newRow("another object of this process") << false;
        QTest::newRow("an edit in place of the same size") << true;
    }

    void test_syncMergesEveryChangeOnDisk()
    {
        QFETCH(bool, sameSize);
        QVERIFY(ConfigLocation::write(FileName, "[G]\nmine=0\ntheirs=0\n"));
        // This object remembers "theirs=0" from here on. Its sync below also leaves it with a
        // fresh idea of how the file looks.
        YConfig mine(FileName, YConfig::SimpleConfig);
        YConfigGroup(&mine, QStringLiteral("G")).writeEntry("mine", QStringLiteral("1"));
        QVERIFY(mine.sync());

        if (sameSize) {
            QByteArray text = ConfigLocation::read(FileName);
            // One digit for another: the text keeps its length, and opening without truncation
            // writes over the old bytes in the same file.
            text.replace("theirs=0", "theirs=2");
            QFile file(ConfigLocation::filePath(FileName));
            QVERIFY(file.open(QIODevice::ReadWrite));
            QCOMPARE(file.write(text), text.size());
            // An editor a moment later: within the file system's time resolution nobody can
            // tell an edit that keeps the size.
            QVERIFY(file.setFileTime(file.fileTime(QFileDevice::FileModificationTime).addSecs(1),
                                     QFileDevice::FileModificationTime));
        } else {
            // A second object in the same process has no tie to the first; its save reaches the
            // first one only through the file.
            YConfig theirs(FileName, YConfig::SimpleConfig);
            YConfigGroup(&theirs, QStringLiteral("G")).writeEntry("theirs", QStringLiteral("2"));
            QVERIFY(theirs.sync());
        }

        // A new change is needed, since a sync without one has nothing to write.
        YConfigGroup(&mine, QStringLiteral("G")).writeEntry("mine", QStringLiteral("3"));
        QVERIFY(mine.sync());
        // Had the sync written from memory, "theirs" would be back at 0 here.
        compareFile({{QStringLiteral("G"), QStringLiteral("mine"), QStringLiteral("3")},
                     {QStringLiteral("G"), QStringLiteral("theirs"), QStringLiteral("2")}});
    }
};

// Creates a QCoreApplication and needs no display. It also hands the command line to Qt Test, on
// which runUnprivileged() relies to run a single function.
QTEST_GUILESS_MAIN(TestYConfigFile)

#include "tst_yconfigfile.moc"
