#include <yconfig.h>
#include <yconfiggroup.h>

#include "configtestsupport.h"
#include "testsupport.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>

namespace {
const QString FileName = QStringLiteral("filetestrc");

// Entries as {group, key, value}.
using EntryList = QList<QStringList>;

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

// Every group and key the file offers, compared with what it should keep.
void compareEntries(YConfig &config, const EntryList &expected)
{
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
    for (const QStringList &entry : expected)
        QCOMPARE(YConfigGroup(&config, entry.at(0)).readEntry(entry.at(1), QString()), entry.at(2));
}
}

class TestYConfigFile : public QObject
{
    Q_OBJECT

private:
    QString m_systemDir;

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // The read-only location beneath the test one, from the test's environment.
        const QStringList locations = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
        QVERIFY(locations.size() >= 2);
        m_systemDir = locations.at(1);
        QVERIFY2(m_systemDir.startsWith(QStringLiteral(VELMORA_BUILD_TEST_DIR)), qPrintable(m_systemDir));
    }

    void init()
    {
        failOnUnexpectedWarnings();
        QVERIFY(ConfigLocation::clear());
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
        YConfigGroup group(&config, QStringLiteral("Group"));
        group.writeEntry("text", QStringLiteral("two\nlines"));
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
        QVERIFY(ConfigLocation::write(FileName, "[Mine]\nstale=old\nremoved=soon\n[Theirs]\nkept=1\n"));
        YConfig config(FileName);
        YConfigGroup mine(&config, QStringLiteral("Mine"));
        mine.writeEntry("written", QStringLiteral("by me"));
        mine.deleteEntry("removed");

        // Another process rewrites the file in between.
        QVERIFY(ConfigLocation::write(FileName, "[Mine]\nstale=new\nremoved=soon\nadded=by them\n"
                                                "[Theirs]\nkept=1\n[New]\nentry=x\n"));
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
        QCOMPARE(YConfigGroup(&config, QStringLiteral("G")).readEntry("k", 1), 1);
        QVERIFY(!config.isDirty());
        QVERIFY(config.sync());
        QVERIFY(!QFileInfo::exists(ConfigLocation::path()));
    }

    void test_reparseConfiguration()
    {
        YConfig config(FileName);
        YConfigGroup group(&config, QStringLiteral("G"));
        group.writeEntry("mine", QStringLiteral("pending"));
        QVERIFY(ConfigLocation::write(FileName, "[G]\nmine=on disk\ntheirs=on disk\n"));
        QCOMPARE(group.readEntry("theirs", QString()), QString());

        config.reparseConfiguration();
        QCOMPARE(group.readEntry("theirs", QString()), QStringLiteral("on disk"));
        QCOMPARE(group.readEntry("mine", QString()), QStringLiteral("pending"));
        QVERIFY(config.isDirty());
    }

    void test_globalFlag()
    {
        {
            YConfig config(FileName);
            YConfigGroup group(&config, QStringLiteral("Notification Messages"));
            group.writeEntry("local", true);
            group.writeEntry(":shared", true, YConfigBase::Persistent | YConfigBase::Global);
            QCOMPARE(group.readEntry(":shared", false), true);
            QVERIFY(config.sync());
        }
        const QByteArray globals = ConfigLocation::read(YConfig::globalsFileName());
        QCOMPARE(globals, QByteArray("[Notification Messages]\n:shared=true\n"));
        QVERIFY(!ConfigLocation::read(FileName).contains(":shared"));

        QCOMPARE(read(QStringLiteral("Notification Messages"), ":shared", YConfig::FullConfig),
                 QStringLiteral("true"));
        QCOMPARE(read(QStringLiteral("Notification Messages"), ":shared", YConfig::IncludeGlobals),
                 QStringLiteral("true"));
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
            group.writeEntry("quit", QStringLiteral("Ctrl+W"), YConfigBase::Persistent | YConfigBase::Global);
            QCOMPARE(group.readEntry("quit", QString()), QStringLiteral("Ctrl+W"));
            QVERIFY(config.sync());
        }
        QCOMPARE(ConfigLocation::read(FileName), QByteArray("[Shortcuts]\nkept=1\n"));
        QCOMPARE(read(QStringLiteral("Shortcuts"), "quit", YConfig::FullConfig), QStringLiteral("Ctrl+W"));
    }

    void test_globalMemoryOnly()
    {
        YConfig config(FileName);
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
        system.close();
        QVERIFY(ConfigLocation::write(FileName, "[Defaults]\nshadowed=user\n"));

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
        QCOMPARE(ConfigLocation::read(FileName), QByteArray("[Defaults]\nown=true\n"));
    }

    void test_malformedFile_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QList<int>>("warningLines");
        QTest::addColumn<EntryList>("expected");

        QTest::newRow("garbage bytes")
            << QStringLiteral("garbage.ini") << QList<int>{3, 4}
            << EntryList{{QStringLiteral("Good"), QStringLiteral("after"), QStringLiteral("also kept")},
                         {QStringLiteral("Good"), QStringLiteral("before"), QStringLiteral("kept")}};
        QTest::newRow("invalid UTF-8")
            << QStringLiteral("invalid-utf8.ini") << QList<int>{3}
            << EntryList{{QStringLiteral("Names"), QStringLiteral("after"), QStringLiteral("ok")},
                         {QStringLiteral("Names"), QStringLiteral("plain"), QStringLiteral("ok")}};
        QTest::newRow("no '=' or no key")
            << QStringLiteral("no-equals.ini") << QList<int>{3, 4}
            << EntryList{{QStringLiteral("Group"), QStringLiteral("key"), QStringLiteral("value")},
                         {QStringLiteral("Group"), QStringLiteral("next"), QStringLiteral("value")}};
        // The entries under the broken header belong to no group anyone asked for.
        QTest::newRow("unterminated group header")
            << QStringLiteral("unterminated-header.ini") << QList<int>{3}
            << EntryList{{QStringLiteral("First"), QStringLiteral("a"), QStringLiteral("1")},
                         {QStringLiteral("Second"), QStringLiteral("c"), QStringLiteral("3")}};
    }

    void test_malformedFile()
    {
        QFETCH(QString, fixture);
        QFETCH(QList<int>, warningLines);
        QFETCH(EntryList, expected);

        QFile source(QStringLiteral(VELMORA_TEST_DATA_DIR "/data/") + fixture);
        QVERIFY(source.open(QIODevice::ReadOnly));
        QVERIFY(ConfigLocation::write(FileName, source.readAll()));
        const QString path = ConfigLocation::filePath(FileName);

        expectLineWarnings(path, warningLines);
        YConfig config(FileName);
        compareEntries(config, expected);

        // Writing keeps every good entry; the rewritten file reads without a warning.
        YConfigGroup(&config, QStringLiteral("Added")).writeEntry("new", QStringLiteral("entry"));
        expectLineWarnings(path, warningLines);
        QVERIFY(config.sync());
        YConfig reread(FileName);
        EntryList all = expected;
        all.append({QStringLiteral("Added"), QStringLiteral("new"), QStringLiteral("entry")});
        compareEntries(reread, all);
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
        const QByteArray huge = "huge=" + QByteArray(8 * 1024 * 1024, 'x');
        const QByteArray text = last ? "[Big]\nbefore=1\nafter=2\n" + huge
                                     : "[Big]\nbefore=1\n" + huge + "\nafter=2\n";
        QVERIFY(ConfigLocation::write(FileName, text));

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
        group.writeEntry("huge", QString(2 * 1024 * 1024, u'x'));
        QVERIFY(!group.hasKey("huge"));
    }

    void test_syncFailureKeepsChanges()
    {
        // The location as a regular file: its directory cannot be made, whatever the user's
        // rights (the tests may run as root).
        const QString location = ConfigLocation::path();
        QVERIFY(QDir().mkpath(QFileInfo(location).absolutePath()));
        QFile blocker(location);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        YConfig config(FileName);
        YConfigGroup group(&config, QStringLiteral("G"));
        group.writeEntry("k", QStringLiteral("pending"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Cannot save .*cannot create the directory")));
        QVERIFY(!config.sync());
        QVERIFY(config.isDirty());
        QCOMPARE(group.readEntry("k", QString()), QStringLiteral("pending"));

        QVERIFY(QFile::remove(location));
        QVERIFY(config.sync());
        QVERIFY(!config.isDirty());
        QCOMPARE(read(QStringLiteral("G"), "k"), QStringLiteral("pending"));
    }
};

QTEST_GUILESS_MAIN(TestYConfigFile)

#include "tst_yconfigfile.moc"
