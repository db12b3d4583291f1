/*
 * Drives a key sequence recorder with simulated key events sent to a real, active window and
 * checks what it records, when it stops and what it keeps from the window. The window is made once
 * and shared, while a new recorder and a spy on its result signal are made for each test function
 * and data row, so options start from their defaults. A test sets options, starts recording, sends
 * keys and then reads the spy and the recorder's current sequence. Some endings come directly with
 * a key; the one after a pause needs the event loop to run.
 */
#include "testsupport.h"

#include <ykeysequencerecorder.h>

#include <QGuiApplication>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <memory>

namespace {
// Counts the key presses that reach the window itself.
class Window : public QWindow
{
public:
    int keyPresses = 0;

protected:
    // Counts first and then hands the event to the base class, so the window otherwise treats keys
    // as usual. A key that is taken before it gets here, by the recorder or by a shortcut, leaves
    // the counter alone.
    void keyPressEvent(QKeyEvent *event) override
    {
        ++keyPresses;
        QWindow::keyPressEvent(event);
    }
};

// Builds the expected sequence from one to four combinations; more would not fit the array. Unused
// places stay 0, which QKeySequence reads as no key, so {Ctrl+K, D} becomes Ctrl+K, D, 0, 0.
QKeySequence keys(std::initializer_list<QKeyCombination> combinations)
{
    int combined[4] = {0, 0, 0, 0};
    int i = 0;
    for (const QKeyCombination &combination : combinations)
        combined[i++] = combination.toCombined();
    return QKeySequence(combined[0], combined[1], combined[2], combined[3]);
}
} // namespace

class TestYKeySequenceRecorder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        window = std::make_unique<Window>();
        window->resize(200, 100);
        window->show();
        window->requestActivate();
        // Shortcuts of a window fire only while it is active, so no test may start before the
        // window system has activated it.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    void init()
    {
        failOnUnexpectedWarnings();
        // The window outlives the single tests, so its counter would otherwise carry over from the
        // one before.
        window->keyPresses = 0;
        recorder = std::make_unique<YKeySequenceRecorder>(window.get());
        recorded = std::make_unique<QSignalSpy>(recorder.get(), &YKeySequenceRecorder::gotKeySequence);
    }

    void cleanup()
    {
        // The spy goes before the recorder it listens to. Both are made again by init() for the
        // next test or row.
        recorded.reset();
        recorder.reset();
    }

    void test_defaults()
    {
        QCOMPARE(recorder->window(), window.get());
        QCOMPARE(recorder->isRecording(), false);
        QCOMPARE(recorder->modifierOnlyAllowed(), false);
        QCOMPARE(recorder->modifierlessAllowed(), true);
        QCOMPARE(recorder->multiKeyShortcutsAllowed(), false);
        QVERIFY(recorder->currentKeySequence().isEmpty());
    }

    void test_recordsTheFirstKey_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QKeySequence>("expected");
        QTest::newRow("control") << Qt::Key_K << Qt::KeyboardModifiers(Qt::ControlModifier) << keys({Qt::CTRL | Qt::Key_K});
        QTest::newRow("three modifiers") << Qt::Key_K << (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier)
                                         << keys({Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_K});
        QTest::newRow("function key") << Qt::Key_F5 << Qt::KeyboardModifiers() << keys({Qt::Key_F5});
        // Qt reports Shift+Tab as a key of its own, Key_Backtab. The recorder has to turn it back
        // into Shift+Tab, the form in which shortcuts are written.
        QTest::newRow("back tab") << Qt::Key_Backtab << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                  << keys({Qt::SHIFT | Qt::Key_Tab});
    }

    void test_recordsTheFirstKey()
    {
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QKeySequence, expected);
        QSignalSpy recording(recorder.get(), &YKeySequenceRecorder::recordingChanged);
        // Starts as true so that the check below also fails if the handler never runs.
        bool recordingWhenDelivered = true;
        // Reads the state from inside the signal: a receiver must already see the recording as
        // finished when the sequence arrives.
        connect(recorder.get(), &YKeySequenceRecorder::gotKeySequence, this,
                [&] { recordingWhenDelivered = recorder->isRecording(); });

        recorder->startRecording();
        QCOMPARE(recorder->isRecording(), true);
        QTest::keyClick(window.get(), key, modifiers);
        QCOMPARE(recorded->count(), 1);
        QCOMPARE(recorded->at(0).at(0).value<QKeySequence>(), expected);
        QCOMPARE(recorder->currentKeySequence(), expected);
        QCOMPARE(recorder->isRecording(), false);
        QCOMPARE(recordingWhenDelivered, false);
        // One change when recording starts and one when it ends.
        QCOMPARE(recording.count(), 2);
    }

    void test_keysReachNothingElseWhileRecording()
    {
        QShortcut shortcut(keys({Qt::CTRL | Qt::Key_K}), window.get());
        QSignalSpy activated(&shortcut, &QShortcut::activated);
        QTest::keyClick(window.get(), Qt::Key_K, Qt::ControlModifier);
        // Proves that the shortcut works without a recording. Without this, a count that stays at
        // 1 further down would say nothing.
        QCOMPARE(activated.count(), 1);

        window->keyPresses = 0;
        recorder->startRecording();
        QTest::keyClick(window.get(), Qt::Key_K, Qt::ControlModifier);
        QCOMPARE(recorded->count(), 1);
        // Still the one activation from before the recording: the same keys went to the recorder
        // and to neither the shortcut nor the window.
        QCOMPARE(activated.count(), 1);
        QCOMPARE(window->keyPresses, 0);

        // Once done, the window has its keys back.
        QTest::keyClick(window.get(), Qt::Key_A);
        QCOMPARE(window->keyPresses, 1);
        QTest::keyClick(window.get(), Qt::Key_K, Qt::ControlModifier);
        QCOMPARE(activated.count(), 2);
    }

    void test_modifierlessKeysCanBeRefused()
    {
        recorder->setModifierlessAllowed(false);
        recorder->startRecording();
        QTest::keyClick(window.get(), Qt::Key_A);
        // Shift with a letter counts as having no modifier here, so both A and Shift+A are passed
        // over and the recording goes on. Meta+A then ends it.
        QTest::keyClick(window.get(), Qt::Key_A, Qt::ShiftModifier);
        QCOMPARE(recorder->isRecording(), true);
        QCOMPARE(recorded->count(), 0);
        QTest::keyClick(window.get(), Qt::Key_A, Qt::MetaModifier);
        QCOMPARE(recorded->count(), 1);
        QCOMPARE(recorder->currentKeySequence(), keys({Qt::META | Qt::Key_A}));
    }

    void test_multiKeySequenceEndsAfterAPause()
    {
        recorder->setMultiKeyShortcutsAllowed(true);
        recorder->startRecording();
        QTest::keyClick(window.get(), Qt::Key_K, Qt::ControlModifier);
        // The second key has no modifier, which is accepted because modifierless keys are allowed
        // by default.
        QTest::keyClick(window.get(), Qt::Key_D);
        QCOMPARE(recorder->isRecording(), true);
        // The current sequence already shows the keys so far, although the result signal has not
        // been sent.
        QCOMPARE(recorder->currentKeySequence(), keys({Qt::CTRL | Qt::Key_K, Qt::Key_D}));
        // Runs the event loop until the pause has ended the recording. Five times the timeout is
        // only the upper limit for slow machines; the wait stops as soon as the count is 1.
        QTRY_COMPARE_WITH_TIMEOUT(recorded->count(), 1, YKeySequenceRecorder::multiKeyTimeout() * 5);
        QCOMPARE(recorded->at(0).at(0).value<QKeySequence>(), keys({Qt::CTRL | Qt::Key_K, Qt::Key_D}));
        QCOMPARE(recorder->isRecording(), false);
    }

    void test_multiKeySequenceEndsAtTheFourthKey()
    {
        recorder->setMultiKeyShortcutsAllowed(true);
        recorder->startRecording();
        for (const Qt::Key key : {Qt::Key_A, Qt::Key_B, Qt::Key_C})
            QTest::keyClick(window.get(), key, Qt::ControlModifier);
        QCOMPARE(recorded->count(), 0);
        // A QKeySequence holds at most four keys, so the fourth ends the recording at once. The
        // count is therefore compared directly, with no wait for the pause.
        QTest::keyClick(window.get(), Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(recorded->count(), 1);
        QCOMPARE(recorder->currentKeySequence(), keys({Qt::CTRL | Qt::Key_A, Qt::CTRL | Qt::Key_B, Qt::CTRL | Qt::Key_C,
                                                       Qt::CTRL | Qt::Key_D}));
    }

    void test_modifierAlone_data()
    {
        QTest::addColumn<bool>("allowed");
        QTest::newRow("allowed") << true;
        QTest::newRow("not allowed") << false;
    }

    void test_modifierAlone()
    {
        QFETCH(bool, allowed);
        recorder->setModifierOnlyAllowed(allowed);
        recorder->startRecording();
        // A click is a press and a release with no other key between, which is what makes it a
        // modifier alone.
        QTest::keyClick(window.get(), Qt::Key_Meta);
        if (allowed) {
            QCOMPARE(recorded->count(), 1);
            QCOMPARE(recorder->currentKeySequence(), keys({Qt::Key_Meta}));
        } else {
            QCOMPARE(recorded->count(), 0);
            // A refused modifier does not end the recording; the recorder keeps waiting for a
            // usable key.
            QCOMPARE(recorder->isRecording(), true);
            recorder->cancelRecording();
        }
    }

    // With several keys allowed, the recording is still running when Control is released. That
    // release must neither add Control as a second key nor replace Ctrl+K, even though a modifier
    // alone would be accepted.
    void test_modifierWithAKeyIsNoModifierAlone()
    {
        recorder->setModifierOnlyAllowed(true);
        recorder->setMultiKeyShortcutsAllowed(true);
        recorder->startRecording();
        QTest::keyPress(window.get(), Qt::Key_Control);
        QTest::keyClick(window.get(), Qt::Key_K, Qt::ControlModifier);
        QTest::keyRelease(window.get(), Qt::Key_Control, Qt::ControlModifier);
        QCOMPARE(recorder->currentKeySequence(), keys({Qt::CTRL | Qt::Key_K}));
        QTRY_COMPARE_WITH_TIMEOUT(recorded->count(), 1, YKeySequenceRecorder::multiKeyTimeout() * 5);
        QCOMPARE(recorded->at(0).at(0).value<QKeySequence>(), keys({Qt::CTRL | Qt::Key_K}));
    }

    void test_cancelBringsBackThePreviousSequence()
    {
        recorder->setCurrentKeySequence(keys({Qt::CTRL | Qt::Key_X}));
        QSignalSpy changed(recorder.get(), &YKeySequenceRecorder::currentKeySequenceChanged);
        recorder->startRecording();
        // Starting clears the current sequence; the old one is kept aside for a cancel.
        QVERIFY(recorder->currentKeySequence().isEmpty());
        recorder->cancelRecording();
        QCOMPARE(recorder->currentKeySequence(), keys({Qt::CTRL | Qt::Key_X}));
        QCOMPARE(recorder->isRecording(), false);
        // A cancel restores the sequence without sending a result. The two changes counted next
        // are the clearing at the start and the restoring.
        QCOMPARE(recorded->count(), 0);
        QCOMPARE(changed.count(), 2);
        // And keys no longer count.
        QTest::keyClick(window.get(), Qt::Key_K, Qt::ControlModifier);
        QCOMPARE(recorder->currentKeySequence(), keys({Qt::CTRL | Qt::Key_X}));
    }

    void test_noRecordingWithoutAWindow()
    {
        YKeySequenceRecorder orphan(nullptr);
        // Has to be announced before the call that logs it. The test also fails if the warning
        // never comes.
        QTest::ignoreMessage(QtWarningMsg, "Cannot record a key sequence without a window");
        orphan.startRecording();
        QCOMPARE(orphan.isRecording(), false);
    }

    // Uses a window of its own, since destroying the shared one would break the tests that follow.
    // Losing the window acts like a cancel: the earlier sequence returns and no result is sent.
    void test_windowGoneWhileRecording()
    {
        auto other = std::make_unique<QWindow>();
        recorder->setWindow(other.get());
        recorder->setCurrentKeySequence(keys({Qt::CTRL | Qt::Key_X}));
        recorder->startRecording();
        // Created after setWindow(), so it counts only the change to null caused by the
        // destruction.
        QSignalSpy windowChanged(recorder.get(), &YKeySequenceRecorder::windowChanged);
        other.reset();
        QCOMPARE(recorder->isRecording(), false);
        QCOMPARE(recorder->window(), nullptr);
        QCOMPARE(windowChanged.count(), 1);
        QCOMPARE(recorder->currentKeySequence(), keys({Qt::CTRL | Qt::Key_X}));
        QCOMPARE(recorded->count(), 0);
    }

    void test_settersNotifyChangesOnly()
    {
        QSignalSpy modifierOnly(recorder.get(), &YKeySequenceRecorder::modifierOnlyAllowedChanged);
        QSignalSpy modifierless(recorder.get(), &YKeySequenceRecorder::modifierlessAllowedChanged);
        QSignalSpy multiKey(recorder.get(), &YKeySequenceRecorder::multiKeyShortcutsAllowedChanged);
        QSignalSpy windowChanged(recorder.get(), &YKeySequenceRecorder::windowChanged);
        QSignalSpy sequence(recorder.get(), &YKeySequenceRecorder::currentKeySequenceChanged);
        // Every value differs from the state after init(), so the first pass changes all five
        // properties. The second pass sets the same values again and must stay silent, which
        // leaves each count at 1.
        for (int i = 0; i < 2; ++i) {
            recorder->setModifierOnlyAllowed(true);
            recorder->setModifierlessAllowed(false);
            recorder->setMultiKeyShortcutsAllowed(true);
            recorder->setWindow(nullptr);
            recorder->setCurrentKeySequence(keys({Qt::Key_F2}));
        }
        for (const QSignalSpy *spy : {&modifierOnly, &modifierless, &multiKey, &windowChanged, &sequence})
            QCOMPARE(spy->count(), 1);
    }

private:
    // Declared first and so destroyed last, after the recorder that points to it. It stays alive
    // across all tests.
    std::unique_ptr<Window> window;
    std::unique_ptr<YKeySequenceRecorder> recorder;
    std::unique_ptr<QSignalSpy> recorded;
};

// Creates the application object before the test object; windows and key events need one.
QTEST_MAIN(TestYKeySequenceRecorder)
#include "tst_ykeysequencerecorder.moc"
