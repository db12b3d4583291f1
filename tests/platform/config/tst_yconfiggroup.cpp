/*
 * Checks that configuration groups keep typed entries intact, both in memory and through the file
 * on disk. The usual path is to write through a YConfigGroup, call sync() on its YConfig, then
 * open a second object on the same file, so that the value compared has passed through the file's
 * text. Data tables feed in values, keys and group names that would break a naive line format. The
 * later tests cover deletion, entries kept only in memory, shared configurations, and groups that
 * are copied, moved from or invalid. The tests share one file name, so the location is cleared
 * before and after each of them.
 */
#include <yconfig.h>
#include <yconfiggroup.h>
#include <ysharedconfig.h>

#include "configtestsupport.h"
#include "testsupport.h"

#include <QCoreApplication>
#include <QTest>
#include <QVariant>

#include <climits>
#include <memory>
#include <type_traits>

namespace {
// Used both by the configuration objects and by the ConfigLocation helpers that read or write the
// raw file, so both sides work on the same file.
const QString FileName = QStringLiteral("grouptestrc");

// Takes the list by value, so the sort works on its own copy and callers can pass a braced list.
// The order is by UTF-16 code unit: " spaced " comes before "neighbour", and "ключ" after it.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// A written value as a new object reads it from the file, not from the writer's memory.
template<typename T>
T readBack(const QString &group, const QString &key, const T &defaultValue)
{
    // SimpleConfig is 0, so neither IncludeGlobals nor CascadeConfig is set for this read.
    YConfig config(FileName, YConfig::SimpleConfig);
    return YConfigGroup(&config, group).readEntry(key, defaultValue);
}
}

// Qt Test runs the private slots in the order of their declaration. A slot ending in _data fills
// the table for the test of the same name, and init() and cleanup() run around each row, so no row
// sees the file of another.
class TestYConfigGroup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Points the writable standard locations at test directories, away from the user's own
        // settings. It has to come before the first configuration is opened.
        QStandardPaths::setTestModeEnabled(true);
        // test_applicationFile() builds its expected file name from this: "velmora-config-testrc".
        QCoreApplication::setApplicationName(QStringLiteral("velmora-config-test"));
    }

    void init()
    {
        // Applies to each row, which is why tests that provoke a warning announce it with
        // ignoreMessage() just before the call.
        failOnUnexpectedWarnings();
        QVERIFY(ConfigLocation::clear());
    }

    void cleanup()
    {
        // Runs after a failed row too, so what that row left behind does not reach the next one.
        QVERIFY(ConfigLocation::clear());
    }

    // The numbers are pinned at compile time, so changing one of them stops the build of this test
    // instead of failing a run. The combined values follow from the bits: FullConfig is 1 | 2 = 3,
    // and Persistent | Global is 3 as well.
    void test_fixedValues()
    {
        static_assert(YConfigBase::Persistent == 1 && YConfigBase::Global == 2);
        static_assert(YConfigBase::Normal == YConfigBase::Persistent);
        static_assert(YConfig::IncludeGlobals == 1 && YConfig::CascadeConfig == 2);
        static_assert(YConfig::FullConfig == 3 && YConfig::SimpleConfig == 0);
        QCOMPARE(int(YConfigBase::WriteConfigFlags(YConfigBase::Persistent | YConfigBase::Global)), 3);
    }

    // The type of the default value selects the overload and with it the return type. decltype
    // does not evaluate its operand, so the static assertions read nothing and only check which
    // overload is chosen.
    void test_overloadsPickTheType()
    {
        YConfig config(FileName);
        YConfigGroup group(&config, QStringLiteral("Types"));
        static_assert(std::is_same_v<decltype(group.readEntry("key", false)), bool>);
        // A string literal converts to bool by a built-in conversion, which C++ prefers over the
        // user-defined one to QString. Without an overload that takes the literal itself, this
        // call would pick the bool version.
        static_assert(std::is_same_v<decltype(group.readEntry("key", "text")), QString>);
        static_assert(std::is_same_v<decltype(group.readEntry("key", 0)), int>);
        static_assert(std::is_same_v<decltype(group.readEntry(QStringLiteral("k"), QStringList{})), QStringList>);
        static_assert(std::is_same_v<decltype(group.readEntry(QStringLiteral("k"), QString())), QString>);

        // A UTF-8 key and a QString key name the same entry.
        group.writeEntry("schlüssel", "wert");
        QCOMPARE(group.readEntry(QStringLiteral("schlüssel"), QString()), QStringLiteral("wert"));
        group.writeEntry("flag", true);
        QCOMPARE(group.readEntry(QStringLiteral("flag"), false), true);
        // The entry does not remember that it was written as a bool: read with a QString default,
        // it gives the stored word.
        QCOMPARE(group.readEntry("flag", QString()), QStringLiteral("true"));
    }

    // Each row holds text that a line-based format could alter: spaces that get trimmed, line
    // breaks that end the entry, or characters that look like syntax or escapes.
    void test_stringRoundTrip_data()
    {
        QTest::addColumn<QString>("value");

        // A null QString compares equal to an empty one, so it may come back as either. It must
        // not come back as the default, since the entry is present.
        QTest::newRow("empty") << QString();
        QTest::newRow("plain") << QStringLiteral("plain text");
        QTest::newRow("leading spaces") << QStringLiteral("  lead");
        QTest::newRow("trailing spaces") << QStringLiteral("trail  ");
        QTest::newRow("only spaces") << QStringLiteral("   ");
        QTest::newRow("tabs at the ends") << QStringLiteral("\tboth\t");
        QTest::newRow("newlines") << QStringLiteral("one\ntwo\r\nthree\n");
        QTest::newRow("backslashes") << QStringLiteral("C:\\path\\ and \\\\server\\");
        // These are literal backslashes followed by letters. The first pair has to come back as a
        // backslash and an n, not as a line break, so the backslash itself needs escaping when
        // written.
        QTest::newRow("escape look-alikes") << QStringLiteral("\\n \\s \\e \\x41 \\u0042 \\,");
        QTest::newRow("trailing backslash") << QStringLiteral("end\\");
        QTest::newRow("commas") << QStringLiteral("a,b,,c,");
        QTest::newRow("equals and brackets") << QStringLiteral("[x]=y=[z");
        QTest::newRow("comment marks") << QStringLiteral("# not a comment ; really");
        QTest::newRow("control characters") << QStringLiteral("bell\a nul") + QChar(u'\0') + QStringLiteral(" del\x7f");
        QTest::newRow("unicode") << QStringLiteral("Grüße — 日本語 🎉");
        // QChar::isSpace() holds for U+00A0 and U+3000 too, so QString::trimmed() would strip them
        // just like plain spaces.
        QTest::newRow("no-break spaces at the ends") << QStringLiteral("\u00a0word\u3000");
        // UTF-8 cannot carry half of a surrogate pair, so it is written escaped.
        QTest::newRow("lone surrogates") << QStringLiteral("a") + QChar(0xd800) + QStringLiteral("b") + QChar(0xdc00)
                                         + QChar(0xdbff);
    }

    // Reads each value twice: from the writer before the sync, then from the file through a new
    // object. The count of two line breaks at the end is one for the "[Strings]" header and one
    // for the entry. Written unescaped, the "newlines" row would add three more and give five.
    void test_stringRoundTrip()
    {
        QFETCH(QString, value);
        YConfig config(FileName);
        YConfigGroup group(&config, QStringLiteral("Strings"));

        group.writeEntry(QStringLiteral("value"), value);
        QCOMPARE(group.readEntry("value", QStringLiteral("default")), value);
        QVERIFY(config.sync());
        QCOMPARE(readBack(QStringLiteral("Strings"), QStringLiteral("value"), QStringLiteral("default")), value);
        // One line per entry, whatever the value holds.
        QCOMPARE(ConfigLocation::read(FileName).count('\n'), 2);
    }

    // A list is stored as one entry with commas between the items, so the rows centre on items
    // that contain commas, backslashes or nothing at all.
    void test_listRoundTrip_data()
    {
        QTest::addColumn<QStringList>("value");

        // Joined with commas, this list and the list of one empty item in the next row would both
        // give empty text. The two rows together demand that the stored forms differ.
        QTest::newRow("empty") << QStringList();
        QTest::newRow("one empty item") << QStringList{QString()};
        QTest::newRow("two empty items") << QStringList{QString(), QString()};
        QTest::newRow("plain") << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
        // Joined without escapes this would be "a,b,,,c,", which splits into six items instead of
        // three.
        QTest::newRow("commas in items") << QStringList{QStringLiteral("a,b"), QStringLiteral(","), QStringLiteral("c,")};
        // The first item ends in a backslash right before the separator. Unless it is escaped, it
        // would turn that comma into part of the item and merge the first two items.
        QTest::newRow("backslashes in items")
            << QStringList{QStringLiteral("a\\"), QStringLiteral("\\,"), QStringLiteral("\\\\")};
        QTest::newRow("spaces at the ends of items")
            << QStringList{QStringLiteral(" first"), QStringLiteral(" mid "), QStringLiteral("last ")};
        QTest::newRow("empty items at the ends") << QStringList{QString(), QStringLiteral("x"), QString()};
        QTest::newRow("newlines") << QStringList{QStringLiteral("a\nb"), QStringLiteral("\n")};
        QTest::newRow("unicode") << QStringList{QStringLiteral("日本"), QStringLiteral("Ωmega")};
        QTest::newRow("recent actions")
            << QStringList{QStringLiteral("file_quit"), QStringLiteral("options_configure_keybinding")};
    }

    void test_listRoundTrip()
    {
        QFETCH(QStringList, value);
        YConfig config(FileName);
        YConfigGroup group(&config, QStringLiteral("Lists"));
        // Not empty, so that a stored empty list can be told from a missing entry.
        const QStringList fallback{QStringLiteral("default")};

        group.writeEntry("value", value);
        QCOMPARE(group.readEntry(QStringLiteral("value"), fallback), value);
        QVERIFY(config.sync());
        QCOMPARE(readBack(QStringLiteral("Lists"), QStringLiteral("value"), fallback), value);
    }

    void test_boolRoundTrip_data()
    {
        QTest::addColumn<bool>("value");
        QTest::newRow("true") << true;
        QTest::newRow("false") << false;
    }

    // The default passed is the opposite of the value written, so an entry that is missing or
    // unreadable gives the wrong answer instead of passing by chance.
    void test_boolRoundTrip()
    {
        QFETCH(bool, value);
        YConfig config(FileName);
        YConfigGroup group(&config, QStringLiteral("Notification Messages"));

        group.writeEntry("dontAsk", value);
        QCOMPARE(group.readEntry("dontAsk", !value), value);
        QVERIFY(config.sync());
        QCOMPARE(readBack(QStringLiteral("Notification Messages"), QStringLiteral("dontAsk"), !value), value);
        // Stored as text, because readers that take the entry as a string compare the words.
        const QByteArray line = QByteArray("dontAsk=") + (value ? "true" : "false") + '\n';
        // The searched line ends in a line break, so the word must be the whole rest of the entry.
        // On failure the file's content is printed.
        QVERIFY2(ConfigLocation::read(FileName).contains(line), ConfigLocation::read(FileName).constData());
        QCOMPARE(readBack(QStringLiteral("Notification Messages"), QStringLiteral("dontAsk"), QString()),
                 value ? QStringLiteral("true") : QStringLiteral("false"));
    }

    void test_boolSpellings_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("expected"); // -1: not a boolean, the default comes back

        // Case does not matter, and unescaped spaces around the word in the file are dropped.
        for (const char *word : {"true", "TRUE", "1", "yes", "On", " true "})
            QTest::newRow(word) << QByteArray(word) << 1;
        for (const char *word : {"false", "False", "0", "no", "OFF"})
            QTest::newRow(word) << QByteArray(word) << 0;
        // "2" shows that a number other than 0 and 1 is no boolean, and "truefalse" that the whole
        // text has to match, not just its start. The empty word gets a row name of its own so that
        // a failure stays readable.
        for (const char *word : {"", "maybe", "2", "truefalse"})
            QTest::newRow(*word ? word : "empty") << QByteArray(word) << -1;
    }

    void test_boolSpellings()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, expected);
        // Writes the file by hand, because writeEntry() with a bool produces just the words true
        // and false and could not create the other spellings.
        QVERIFY(ConfigLocation::write(FileName, "[G]\nflag=" + text + '\n'));

        YConfig config(FileName);
        const YConfigGroup group(&config, QStringLiteral("G"));
        // Both defaults are needed. If "yes" were not recognised, a default of true would still
        // give the expected true, and only the read with false would show it. For the rows with -1
        // the result has to follow the default each time.
        QCOMPARE(group.readEntry("flag", true), expected == -1 ? true : bool(expected));
        QCOMPARE(group.readEntry("flag", false), expected == -1 ? false : bool(expected));
    }

    void test_intRoundTrip_data()
    {
        QTest::addColumn<int>("value");
        // The limits of int are included because INT_MIN has no positive counterpart: a parser
        // that reads the digits first and negates afterwards would overflow on it.
        for (int value : {0, -1, 42, INT_MAX, INT_MIN})
            QTest::addRow("%d", value) << value;
    }

    void test_intRoundTrip()
    {
        QFETCH(int, value);
        YConfig config(FileName);
        YConfigGroup group(&config, QStringLiteral("Numbers"));

        group.writeEntry("n", value);
        QVERIFY(config.sync());
        // 7 is not among the rows, so a fallback to the default cannot pass for the stored number.
        QCOMPARE(readBack(QStringLiteral("Numbers"), QStringLiteral("n"), 7), value);
    }

    void test_intNotANumber()
    {
        // "12abc" must not be read as 12, and 99999999999 is beyond the largest 32-bit int,
        // 2147483647. Both give the default, not a partial or wrapped number.
        QVERIFY(ConfigLocation::write(FileName, "[Numbers]\nn=12abc\nbig=99999999999\n"));
        YConfig config(FileName);
        const YConfigGroup group(&config, QStringLiteral("Numbers"));
        QCOMPARE(group.readEntry("n", 7), 7);
        QCOMPARE(group.readEntry("big", 7), 7);
    }

    // The keys contain what a parser uses to tell lines apart. Written as it stands, "a=b" would
    // give the line "a=b=value", which splits at its first equals sign into key "a" and value
    // "b=value", and "[x]" would begin its line like a group header.
    void test_keyRoundTrip_data()
    {
        QTest::addColumn<QString>("key");

        QTest::newRow("equals") << QStringLiteral("a=b");
        QTest::newRow("equals at the end") << QStringLiteral("a=");
        QTest::newRow("brackets") << QStringLiteral("[x]");
        QTest::newRow("opening bracket") << QStringLiteral("[");
        QTest::newRow("hash") << QStringLiteral("#hash");
        QTest::newRow("semicolon") << QStringLiteral(";semi");
        QTest::newRow("spaces at the ends") << QStringLiteral(" spaced ");
        QTest::newRow("inner spaces") << QStringLiteral("key with spaces");
        QTest::newRow("backslash") << QStringLiteral("back\\slash");
        QTest::newRow("newline") << QStringLiteral("two\nlines");
        QTest::newRow("command bar key") << QStringLiteral(":dontAskAgain");
        QTest::newRow("unicode") << QStringLiteral("ключ");
        QTest::newRow("lone surrogate") << QStringLiteral("k") + QChar(0xdc00);
    }

    void test_keyRoundTrip()
    {
        QFETCH(QString, key);
        YConfig config(FileName);
        YConfigGroup group(&config, QStringLiteral("Keys"));

        group.writeEntry(key, QStringLiteral("value"));
        // A second entry shows that an awkward key does not spoil the line next to it.
        group.writeEntry("neighbour", QStringLiteral("other"));
        QVERIFY(config.sync());

        YConfig reread(FileName);
        const YConfigGroup readGroup(&reread, QStringLiteral("Keys"));
        // Compares the complete key list, so a key that was split in two or stored under a changed
        // name is noticed even if the reads below were to succeed.
        QCOMPARE(readGroup.keyList(), sorted({key, QStringLiteral("neighbour")}));
        QCOMPARE(readGroup.readEntry(key, QString()), QStringLiteral("value"));
        QCOMPARE(readGroup.readEntry("neighbour", QString()), QStringLiteral("other"));
    }

    // An announced message that never arrives fails the test, so both the warning and the refusal
    // are checked. The group must not come into being either, not even in memory.
    void test_emptyKeyIsRefused()
    {
        YConfig config(FileName);
        YConfigGroup group(&config, QStringLiteral("Keys"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("without a key")));
        group.writeEntry(QString(), QStringLiteral("value"));
        QVERIFY(!group.exists());
    }

    // A header is delimited by brackets, so names that hold brackets or line breaks need escapes:
    // "a]b" as it stands would give "[a]b]", which could end after the "a". The last row is the
    // group with the empty name.
    void test_groupNameRoundTrip_data()
    {
        QTest::addColumn<QString>("name");

        QTest::newRow("General") << QStringLiteral("General");
        QTest::newRow("spaces") << QStringLiteral("Notification Messages");
        QTest::newRow("spaces at the ends") << QStringLiteral(" padded ");
        QTest::newRow("brackets") << QStringLiteral("[nested]");
        QTest::newRow("closing bracket inside") << QStringLiteral("a]b");
        QTest::newRow("backslash") << QStringLiteral("back\\slash");
        QTest::newRow("newline") << QStringLiteral("two\nlines");
        QTest::newRow("unicode") << QStringLiteral("Ünïcödé");
        QTest::newRow("lone surrogate") << QString(QChar(0xd800));
        QTest::newRow("top level") << QString();
    }

    void test_groupNameRoundTrip()
    {
        QFETCH(QString, name);
        YConfig config(FileName);
        // The group objects are temporaries that end with their statement. The entries stay,
        // because they are held by the configuration and not by the group.
        YConfigGroup(&config, name).writeEntry("key", QStringLiteral("in group"));
        // Uses the same key as the group above with a different value, so entries that end up
        // under the wrong header are noticed.
        YConfigGroup(&config, QStringLiteral("Zeta")).writeEntry("key", QStringLiteral("in Zeta"));
        QVERIFY(config.sync());

        YConfig reread(FileName);
        // The group with the empty name has to be listed as well; it sorts before "Zeta".
        QCOMPARE(reread.groupList(), sorted({name, QStringLiteral("Zeta")}));
        QCOMPARE(YConfigGroup(&reread, name).readEntry("key", QString()), QStringLiteral("in group"));
        QCOMPARE(YConfigGroup(&reread, QStringLiteral("Zeta")).readEntry("key", QString()),
                 QStringLiteral("in Zeta"));
    }

    // QSettings treats the name General specially in INI files. Here it has to be an ordinary
    // group, with its header written literally and its name listed like any other.
    void test_generalGroup()
    {
        const QStringList actions{QStringLiteral("file_quit"), QStringLiteral("edit_copy")};
        {
            YConfig config(FileName);
            YConfigGroup general(&config, QStringLiteral("General"));
            general.writeEntry("CommandBarLastUsedActions", actions);
            general.writeEntry("plain", QStringLiteral("text"));
            QVERIFY(config.sync());
        }
        const QByteArray text = ConfigLocation::read(FileName);
        QVERIFY2(text.startsWith("[General]\n"), text.constData());
        // The leading line break ties the key to the start of a line, and the trailing one makes
        // the two joined items the whole value.
        QVERIFY2(text.contains("\nCommandBarLastUsedActions=file_quit,edit_copy\n"), text.constData());

        YConfig config(FileName);
        QCOMPARE(config.groupList(), QStringList{QStringLiteral("General")});
        const YConfigGroup general(&config, QStringLiteral("General"));
        QCOMPARE(general.readEntry("CommandBarLastUsedActions", QStringList()), actions);
        QCOMPARE(general.readEntry("plain", QString()), QStringLiteral("text"));
    }

    // A group exists as long as it has an entry, whether that entry is in memory or came from the
    // file. The three stages each open the file anew: create two entries, delete them one by one,
    // then check that the group has left the file.
    void test_existsAndDeleteEntry()
    {
        {
            YConfig config(FileName);
            YConfigGroup shortcuts(&config, QStringLiteral("Shortcuts"));
            QVERIFY(!shortcuts.exists());
            QVERIFY(!config.hasGroup(QStringLiteral("Shortcuts")));
            shortcuts.writeEntry("file_quit", QStringLiteral("Ctrl+Q"));
            shortcuts.writeEntry("edit_copy", QStringLiteral("none"));
            // Written in memory is enough.
            QVERIFY(shortcuts.exists());
            // Keeps one group in the file, so that the last stage can show that the deletions
            // touched nothing else.
            YConfigGroup(&config, QStringLiteral("Other")).writeEntry("kept", true);
            QVERIFY(config.sync());
        }
        {
            YConfig config(FileName);
            YConfigGroup shortcuts(&config, QStringLiteral("Shortcuts"));
            QVERIFY(shortcuts.exists());
            // The entry is still in the file at this point. The deletion must hide it at once,
            // before any sync.
            shortcuts.deleteEntry("file_quit");
            QVERIFY(!shortcuts.hasKey("file_quit"));
            QCOMPARE(shortcuts.readEntry("file_quit", QStringLiteral("default")), QStringLiteral("default"));
            // One entry is left, so the group is still there. Deleting that one as well makes the
            // group disappear.
            QVERIFY(shortcuts.exists());
            shortcuts.deleteEntry(QStringLiteral("edit_copy"));
            QVERIFY(!shortcuts.exists());
            QVERIFY(config.sync());
        }
        YConfig config(FileName);
        QVERIFY(!YConfigGroup(&config, QStringLiteral("Shortcuts")).exists());
        QCOMPARE(config.groupList(), QStringList{QStringLiteral("Other")});
        // Searches the raw text, since an empty header left in the file would not show up as an
        // entry.
        QVERIFY(!ConfigLocation::read(FileName).contains("Shortcuts"));
    }

    // Deletes a group that was loaded from the file, then writes to it again before the sync. Two
    // temporaries with the same name fill the group first, which works because both refer to the
    // same group of the configuration.
    void test_deleteGroup()
    {
        {
            YConfig config(FileName);
            YConfigGroup(&config, QStringLiteral("Doomed")).writeEntry("a", 1);
            YConfigGroup(&config, QStringLiteral("Doomed")).writeEntry("b", 2);
            YConfigGroup(&config, QStringLiteral("Kept")).writeEntry("c", 3);
            QVERIFY(config.sync());
        }
        {
            YConfig config(FileName);
            YConfigGroup doomed(&config, QStringLiteral("Doomed"));
            doomed.deleteGroup();
            QVERIFY(!doomed.exists());
            QVERIFY(doomed.keyList().isEmpty());
            // A write after the deletion starts the group afresh.
            doomed.writeEntry("fresh", true);
            QCOMPARE(doomed.keyList(), QStringList{QStringLiteral("fresh")});
            // Syncs through the group instead of the configuration object.
            QVERIFY(doomed.sync());
        }
        YConfig config(FileName);
        // The file still held "a" and "b" when the sync ran. They must be removed there, not
        // merged with the new entry.
        QCOMPARE(YConfigGroup(&config, QStringLiteral("Doomed")).keyList(), QStringList{QStringLiteral("fresh")});
        QCOMPARE(YConfigGroup(&config, QStringLiteral("Kept")).readEntry("c", 0), 3);
    }

    void test_memoryOnlyEntries()
    {
        YConfig config(FileName);
        YConfigGroup group(&config, QStringLiteral("Session"));
        // Empty flags lack the Persistent bit. Such an entry can be read at once but does not make
        // the configuration dirty, so the following sync has nothing to write and creates no file.
        group.writeEntry("transient", QStringLiteral("here"), YConfigBase::WriteConfigFlags());
        QCOMPARE(group.readEntry("transient", QString()), QStringLiteral("here"));
        QVERIFY(!config.isDirty());
        QVERIFY(config.sync());
        QVERIFY(!QFileInfo::exists(ConfigLocation::filePath(FileName)));

        // A persistent entry in the same group forces the file to be written, which puts the
        // memory-only entry beside it to the test.
        group.writeEntry("stored", QStringLiteral("there"));
        QVERIFY(config.sync());
        // Still readable here after the sync, but never written.
        QCOMPARE(group.readEntry("transient", QString()), QStringLiteral("here"));
        QCOMPARE(readBack(QStringLiteral("Session"), QStringLiteral("stored"), QString()), QStringLiteral("there"));
        QCOMPARE(readBack(QStringLiteral("Session"), QStringLiteral("transient"), QStringLiteral("none")),
                 QStringLiteral("none"));
    }

    void test_destructorSyncs()
    {
        {
            // There is no call to sync() here. The temporary group ends with its statement and the
            // pointer with the block, and the destruction of the configuration has to write the
            // entry before readBack() opens the file.
            const YSharedConfig::Ptr config = YSharedConfig::openConfig(FileName);
            YConfigGroup(config, QStringLiteral("General"))
                .writeEntry("CommandBarLastUsedActions", QStringList{QStringLiteral("a")});
        }
        QCOMPARE(readBack(QStringLiteral("General"), QStringLiteral("CommandBarLastUsedActions"), QStringList()),
                 QStringList{QStringLiteral("a")});
    }

    // Opening the same name with the same flags gives the same object, while different flags give
    // a separate one.
    void test_sharedConfig()
    {
        YSharedConfig::Ptr first = YSharedConfig::openConfig(FileName);
        const YSharedConfig::Ptr second = YSharedConfig::openConfig(FileName);
        QCOMPARE(first.data(), second.data());
        const YSharedConfig::Ptr simple = YSharedConfig::openConfig(FileName, YConfig::SimpleConfig);
        QVERIFY(simple.data() != first.data());

        // Unsynced changes are seen through every Ptr, and a group keeps its config alive.
        YConfigGroup group(first, QStringLiteral("G"));
        group.writeEntry("k", QStringLiteral("v"), YConfigBase::WriteConfigFlags());
        QCOMPARE(YConfigGroup(second, QStringLiteral("G")).readEntry("k", QString()), QStringLiteral("v"));
        first.reset();
        // config() returns the base class pointer, so the other side is cast to the same type for
        // QCOMPARE.
        QCOMPARE(group.config(), static_cast<YConfigBase *>(second.data()));
    }

    // The entry is written to memory only and never reaches the file. Finding the default
    // afterwards therefore proves that the second call made a new object, and that the first did
    // not live on in some cache.
    void test_sharedConfigEndsWithLastPtr()
    {
        {
            const YSharedConfig::Ptr config = YSharedConfig::openConfig(FileName);
            YConfigGroup(config, QStringLiteral("G")).writeEntry("k", QStringLiteral("memory"), YConfigBase::WriteConfigFlags());
        }
        const YSharedConfig::Ptr config = YSharedConfig::openConfig(FileName);
        QCOMPARE(YConfigGroup(config, QStringLiteral("G")).readEntry("k", QStringLiteral("gone")), QStringLiteral("gone"));
    }

    // Without a name the application's own file is opened, and an empty name has to lead to the
    // very same object.
    void test_applicationFile()
    {
        const YSharedConfig::Ptr config = YSharedConfig::openConfig();
        QCOMPARE(config->name(), QCoreApplication::applicationName() + QStringLiteral("rc"));
        QCOMPARE(config->filePath(), ConfigLocation::filePath(config->name()));
        QCOMPARE(config->openFlags(), YConfig::FullConfig);
        QCOMPARE(config->location(), QStandardPaths::GenericConfigLocation);
        QCOMPARE(YSharedConfig::openConfig(QString()).data(), config.data());
    }

    // The variant holds the pointer alone and does not own the configuration, which stays a local
    // object here.
    void test_pointerMetaType()
    {
        YConfig config(FileName);
        const QVariant value = QVariant::fromValue(&config);
        QCOMPARE(value.metaType(), QMetaType::fromType<YConfig *>());
        QCOMPARE(value.value<YConfig *>(), &config);
    }

    // Copies name the same group of the same configuration; a group moved from is invalid
    // rather than broken.
    void test_groupIsAValue()
    {
        YConfig config(FileName);
        YConfigGroup group(&config, QStringLiteral("G"));
        YConfigGroup copy = group;
        copy.writeEntry("k", QStringLiteral("v"), YConfigBase::WriteConfigFlags());
        QCOMPARE(group.readEntry("k", QString()), QStringLiteral("v"));
        QCOMPARE(copy.name(), group.name());
        QCOMPARE(copy.config(), group.config());

        YConfigGroup other(&config, QStringLiteral("Other"));
        // Assignment makes the copy refer to another group. It must not rename the group it was
        // copied from.
        copy = other;
        QCOMPARE(copy.name(), QStringLiteral("Other"));
        QCOMPARE(group.name(), QStringLiteral("G"));

        YConfigGroup moved = std::move(group);
        QCOMPARE(moved.name(), QStringLiteral("G"));
        QVERIFY(!group.isValid());
        QCOMPARE(group.readEntry("k", QStringLiteral("default")), QStringLiteral("default"));
        // A group that was moved from can be assigned to again. The value is still there because
        // it was stored in the configuration all along.
        group = moved;
        QCOMPARE(group.readEntry("k", QString()), QStringLiteral("v"));
    }

    // On a group without a configuration, reads quietly return the default, while writing and
    // syncing each give a warning. One ignoreMessage() covers one message, hence the two calls.
    void test_invalidGroup()
    {
        YConfigGroup group;
        QVERIFY(!group.isValid());
        QVERIFY(!group.exists());
        QCOMPARE(group.readEntry("k", QStringLiteral("default")), QStringLiteral("default"));
        QCOMPARE(group.readEntry("k", true), true);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("invalid configuration group")));
        group.writeEntry("k", true);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("invalid configuration group")));
        QVERIFY(!group.sync());
    }

    // A name that climbs out of the configuration directory leaves the object without a file path.
    // Reading and writing in memory go on working, and only the sync fails.
    void test_nameCannotLeaveLocation()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("leaves its location")));
        YConfig config(QStringLiteral("../escaperc"));
        QVERIFY(config.filePath().isEmpty());
        YConfigGroup group(&config, QStringLiteral("G"));
        group.writeEntry("k", QStringLiteral("v"));
        QCOMPARE(group.readEntry("k", QString()), QStringLiteral("v"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("has no file")));
        QVERIFY(!config.sync());
        // This is where the name would have led if it had simply been appended to the directory.
        QVERIFY(!QFileInfo::exists(ConfigLocation::path() + QStringLiteral("/../escaperc")));
        // Nothing will ever be written; let the destructor not try again.
        group.deleteEntry("k", YConfigBase::WriteConfigFlags());
        QVERIFY(!config.isDirty());
    }
};

// Needs no GUI, so a QCoreApplication is enough. The moc output is included below because the
// class with Q_OBJECT is defined in a source file.
QTEST_GUILESS_MAIN(TestYConfigGroup)

#include "tst_yconfiggroup.moc"
