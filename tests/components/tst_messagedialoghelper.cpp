// Remembered answers of message dialogs, in real configuration files of QStandardPaths' test
// location.

#include "configtestsupport.h"
#include "testsupport.h"

#include <messagedialoghelper.h>
#include <yconfiggroup.h>
#include <ysharedconfig.h>

#include <QCoreApplication>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

namespace {
// The tests compare raw file text with "[Notification Messages]" spelled out, so a change to this
// value has to be made in those literals too.
const QString kGroup = QStringLiteral("Notification Messages");

// A configuration that records the flags of each write and the syncs, and can fail to sync.
class RecordingConfig : public YConfig
{
public:
    // Only the file name varies between tests, so the mode is fixed here and each instance is a
    // plain YConfig apart from its recording.
    explicit RecordingConfig(const QString &fileName)
        : YConfig(fileName, YConfig::SimpleConfig)
    {
    }

    // One element per write in call order, so the size is also the number of writes that got as
    // far as setEntryText().
    QList<YConfigBase::WriteConfigFlags> writeFlags;
    int syncs = 0;
    // A test may switch this between calls: failedSyncKeepsNothing() fails two saves with it, then
    // clears it to let a real sync through.
    bool failSync = false;

    bool sync() override
    {
        // Counted before the outcome is chosen, so failed attempts count as well;
        // failedSyncKeepsNothing() relies on that when it expects 2.
        ++syncs;
        // A simulated failure never reaches the base class, so the file stays as it was and the
        // caller has only the false result to act on.
        return failSync ? false : YConfig::sync();
    }

protected:
    // Forwards its arguments unchanged after noting the flags, so the readers still find what was
    // written.
    void setEntryText(const QString &group, const QString &key, const std::optional<QString> &text,
                      WriteConfigFlags flags) override
    {
        writeFlags.append(flags);
        YConfig::setEntryText(group, key, text, flags);
    }
};

// The object has no "result" key. QJsonObject compares keys as well as values, so a reader that
// returned a result along with "show": true would not match.
QJsonObject ask()
{
    return QJsonObject{{QStringLiteral("show"), true}};
}

QJsonObject answered(bool result)
{
    return QJsonObject{{QStringLiteral("result"), result}, {QStringLiteral("show"), false}};
}

// Where answers are expected when a helper has no configuration set. It is a function because the
// application name is only dependable once the application object exists.
QString applicationFile()
{
    return QCoreApplication::applicationName() + QStringLiteral("rc");
}
}

// Each test makes its own helper, either with a RecordingConfig, to observe writes and syncs, or
// with none, to go through the application's shared configuration. Answers are saved by the two
// save functions and checked through the two readers and, where storage matters, in the bytes of
// the file. Every test starts from an emptied configuration location.
class MessageDialogHelperTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Has to come before any configuration path is used: init() clears the location, and
        // without test mode that could be the user's own settings.
        QStandardPaths::setTestModeEnabled(true);
    }

    void init()
    {
        // Runs before every data row, not just every test. An answer left by one row would break
        // the next, as savesAndReadersAgree() starts by expecting that "question" is unanswered.
        QVERIFY(ConfigLocation::clear());
        failOnUnexpectedWarnings();
    }

    // Words count as answers in capitals too, but only as the whole text: " yes" with its space,
    // or the number 1, is no answer, and the question is asked.
    void twoActionsRead_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QJsonObject>("expected");
        QTest::newRow("yes") << QStringLiteral("yes") << answered(true);
        QTest::newRow("TRUE") << QStringLiteral("TRUE") << answered(true);
        QTest::newRow("True") << QStringLiteral("True") << answered(true);
        QTest::newRow("no") << QStringLiteral("no") << answered(false);
        QTest::newRow("FALSE") << QStringLiteral("FALSE") << answered(false);
        QTest::newRow("space before") << QStringLiteral(" yes") << ask();
        QTest::newRow("space after") << QStringLiteral("yes ") << ask();
        QTest::newRow("one") << QStringLiteral("1") << ask();
        QTest::newRow("zero") << QStringLiteral("0") << ask();
        QTest::newRow("empty") << QString() << ask();
    }
    void twoActionsRead()
    {
        QFETCH(QString, stored);
        QFETCH(QJsonObject, expected);
        RecordingConfig config(QStringLiteral("answersrc"));
        YConfigGroup(&config, kGroup).writeEntry("question", stored);
        QVERIFY(config.sync());

        // Declared after the configuration and so destroyed before it, which keeps the helper's
        // pointer valid for its whole life.
        MessageDialogHelper helper;
        helper.setConfig(&config);
        QCOMPARE(helper.shouldBeShownTwoActions(QStringLiteral("question"), kGroup), expected);
        // An answer belongs to its name and group together; changing either one finds nothing.
        QCOMPARE(helper.shouldBeShownTwoActions(QStringLiteral("other question"), kGroup), ask());
        QCOMPARE(helper.shouldBeShownTwoActions(QStringLiteral("question"), QStringLiteral("Other group")), ask());
    }

    // Each reader understands what either save stored.
    void savesAndReadersAgree_data()
    {
        QTest::addColumn<int>("save"); // 0: one button, 1: answer true, 2: answer false
        QTest::addColumn<QJsonObject>("twoActions");
        QTest::addColumn<bool>("showOneButton");
        // The one-button save stores false, which the two-action reader takes for a "no".
        QTest::newRow("continue") << 0 << answered(false) << false;
        // The one-button reader hides the dialog only for a stored false, so an accepted question,
        // stored as true, is still shown there.
        QTest::newRow("accepted") << 1 << answered(true) << true;
        QTest::newRow("discarded") << 2 << answered(false) << false;
    }
    void savesAndReadersAgree()
    {
        QFETCH(int, save);
        QFETCH(QJsonObject, twoActions);
        QFETCH(bool, showOneButton);
        // No configuration is set, so the answers go to the application's own file, which is read
        // at the end.
        MessageDialogHelper helper;
        const QString name = QStringLiteral("question");
        QVERIFY(helper.shouldBeShownContinue(name, kGroup));
        QCOMPARE(helper.shouldBeShownTwoActions(name, kGroup), ask());

        if (save == 0)
            helper.saveDontShowAgainContinue(name, kGroup);
        else
            helper.saveDontShowAgainTwoActions(name, kGroup, save == 1);

        QCOMPARE(helper.shouldBeShownTwoActions(name, kGroup), twoActions);
        QCOMPARE(helper.shouldBeShownContinue(name, kGroup), showOneButton);
        // In the application's own file, as the text the two-action reader expects.
        const QByteArray expected = "[Notification Messages]\nquestion=" + QByteArray(save == 1 ? "true" : "false") + '\n';
        // No sync is called here, so the text is in the file only if the save wrote it out itself.
        // For save 1 that is "question=true", for 0 and 2 "question=false".
        QVERIFY2(ConfigLocation::read(applicationFile()).contains(expected), ConfigLocation::read(applicationFile()).constData());
    }

    // A leading colon in the name adds the Global flag and sends the entry to the globals file.
    // The colon stays in the key: ":foo" ends up as ":foo=false" there.
    void writeFlags_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("file");
        QTest::newRow("plain") << QStringLiteral("foo") << int(YConfigBase::Persistent) << QStringLiteral("answersrc");
        QTest::newRow("global") << QStringLiteral(":foo") << int(YConfigBase::Persistent | YConfigBase::Global)
                                << YConfig::globalsFileName();
    }
    void writeFlags()
    {
        QFETCH(QString, name);
        QFETCH(int, flags);
        QFETCH(QString, file);
        RecordingConfig config(QStringLiteral("answersrc"));
        MessageDialogHelper helper;
        helper.setConfig(&config);

        helper.saveDontShowAgainTwoActions(name, kGroup, true);
        // Comparing the whole list also proves that one save makes exactly one write.
        QCOMPARE(config.writeFlags, QList<YConfigBase::WriteConfigFlags>{YConfigBase::WriteConfigFlags(flags)});
        QCOMPARE(config.syncs, 1);
        helper.saveDontShowAgainContinue(name, kGroup);
        QCOMPARE(config.writeFlags.size(), 2);
        QCOMPARE(config.writeFlags.last(), YConfigBase::WriteConfigFlags(flags));
        QCOMPARE(config.syncs, 2);
        // The first save stored true and the second false under the same key, so finding false
        // shows that the later answer replaced the earlier one on disk.
        QVERIFY(ConfigLocation::read(file).contains("[Notification Messages]\n" + name.toUtf8() + "=false\n"));
    }

    void configProperty()
    {
        MessageDialogHelper helper;
        QCOMPARE(helper.config(), nullptr);
        QSignalSpy changed(&helper, &MessageDialogHelper::configChanged);
        RecordingConfig first(QStringLiteral("firstrc"));
        RecordingConfig second(QStringLiteral("secondrc"));
        helper.setConfig(&first);
        helper.setConfig(&first);
        // Setting the same configuration again is not a change: two calls, one signal.
        QCOMPARE(changed.count(), 1);
        helper.setConfig(&second);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(helper.config(), &second);
        // Besides testing null, this makes the helper let go of the two configurations, which are
        // destroyed before it.
        helper.setConfig(nullptr);
        QCOMPARE(changed.count(), 3);
        QCOMPARE(helper.property("config").value<YConfig *>(), nullptr);
    }

    // What the dialog never asks: reading an unnamed question asks the user, storing its
    // answer stores nothing.
    void emptyName()
    {
        RecordingConfig config(QStringLiteral("answersrc"));
        MessageDialogHelper helper;
        helper.setConfig(&config);
        QCOMPARE(helper.shouldBeShownTwoActions(QString(), kGroup), ask());
        QVERIFY(helper.shouldBeShownContinue(QString(), kGroup));
        // Each ignoreMessage() covers one message and must precede the call that causes it, hence
        // one before each save. The two reads above warn of nothing.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("without a name")));
        helper.saveDontShowAgainTwoActions(QString(), kGroup, true);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("without a name")));
        helper.saveDontShowAgainContinue(QString(), kGroup);
        // With neither a write nor a sync, the save must have turned back before it touched the
        // configuration.
        QVERIFY(config.writeFlags.isEmpty());
        QCOMPARE(config.syncs, 0);
    }

    // An answer that does not reach storage is taken back: the question is asked again,
    // and an earlier answer stays.
    void failedSyncKeepsNothing_data()
    {
        QTest::addColumn<QString>("earlier"); // empty: none
        QTest::addColumn<QJsonObject>("twoActions");
        QTest::addColumn<bool>("showOneButton");
        QTest::newRow("no earlier answer") << QString() << ask() << true;
        // Both saves below try to store false. If either lingered, the one-button reader would
        // give false; the earlier "yes" gives true, since it is not a "no".
        QTest::newRow("earlier yes") << QStringLiteral("yes") << answered(true) << true;
    }
    void failedSyncKeepsNothing()
    {
        QFETCH(QString, earlier);
        QFETCH(QJsonObject, twoActions);
        QFETCH(bool, showOneButton);
        // The earlier answer is put in the file before the configuration is opened on it, so it
        // counts as stored and not as a pending change.
        if (!earlier.isEmpty())
            QVERIFY(ConfigLocation::write(QStringLiteral("answersrc"), "[Notification Messages]\nquestion=" + earlier.toUtf8() + '\n'));
        RecordingConfig config(QStringLiteral("answersrc"));
        config.failSync = true;
        MessageDialogHelper helper;
        helper.setConfig(&config);

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be saved")));
        helper.saveDontShowAgainTwoActions(QStringLiteral("question"), kGroup, false);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be saved")));
        helper.saveDontShowAgainContinue(QStringLiteral("question"), kGroup);
        // One attempt per save: taking the answer back does not sync again.
        QCOMPARE(config.syncs, 2);
        QCOMPARE(helper.shouldBeShownTwoActions(QStringLiteral("question"), kGroup), twoActions);
        QCOMPARE(helper.shouldBeShownContinue(QStringLiteral("question"), kGroup), showOneButton);

        // Nor does a later sync write the failed answer.
        config.failSync = false;
        QVERIFY(config.sync());
        // A second object reads the file afresh, so the check does not depend on what the first
        // still holds in memory. With no earlier answer the default, an empty string, is what must
        // come back.
        YConfig reread(QStringLiteral("answersrc"), YConfig::SimpleConfig);
        QCOMPARE(YConfigGroup(&reread, kGroup).readEntry("question", QString()), earlier);
    }

    // The same through the application's shared configuration, whose file cannot be
    // written: a file stands where its directory belongs.
    void unwritableSharedConfiguration()
    {
        // Only the parent directory is made, so that the next lines can put a plain file at the
        // location itself.
        QVERIFY(QDir().mkpath(QFileInfo(ConfigLocation::path()).absolutePath()));
        QFile blocker(ConfigLocation::path());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        MessageDialogHelper helper;
        const QRegularExpression cannotSave(QStringLiteral("^Cannot save"));
        // Two of these warnings are expected, one from the save's sync and one from the later
        // retry, with the helper's own warning between them.
        QTest::ignoreMessage(QtWarningMsg, cannotSave);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be saved")));
        // The shared configuration tries once more as the last group lets it go.
        QTest::ignoreMessage(QtWarningMsg, cannotSave);
        helper.saveDontShowAgainTwoActions(QStringLiteral("question"), kGroup, true);
        QCOMPARE(helper.shouldBeShownTwoActions(QStringLiteral("question"), kGroup), ask());

        // While something else keeps the shared configuration open, the answer does not
        // linger in it either.
        const YSharedConfig::Ptr open = YSharedConfig::openConfig();
        // While the pointer above holds the configuration, the retry does not follow the save, so
        // just one "Cannot save" is expected here.
        QTest::ignoreMessage(QtWarningMsg, cannotSave);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be saved")));
        helper.saveDontShowAgainContinue(QStringLiteral("question"), kGroup);
        QVERIFY(helper.shouldBeShownContinue(QStringLiteral("question"), kGroup));
        // The retry comes when the pointer is released at the end of this function, so its warning
        // has to be announced as the last step.
        QTest::ignoreMessage(QtWarningMsg, cannotSave);
    }

    void refusedWrite()
    {
        RecordingConfig config(QStringLiteral("answersrc"));
        MessageDialogHelper helper;
        helper.setConfig(&config);
        // 1024 * 1024 makes a name of 1,048,576 characters, which is refused with a warning;
        // afterwards the question reads as never answered.
        const QString tooLong(1024 * 1024, u'q');
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("too long to store")));
        helper.saveDontShowAgainTwoActions(tooLong, kGroup, true);
        QCOMPARE(helper.shouldBeShownTwoActions(tooLong, kGroup), ask());
    }
};

QTEST_GUILESS_MAIN(MessageDialogHelperTest)
#include "tst_messagedialoghelper.moc"
