// The native types of the private statefulapp module, as QML gets them: the two singletons,
// the key-sequence helper's conflict check and window, and the names of its flags.

#include "testicontheme.h"
#include "testsupport.h"

#include <QAction>
#include <QGuiApplication>
#include <QIcon>
#include <QJSEngine>
#include <QKeySequence>
#include <QMetaType>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <memory>

namespace {
// The flags as plain integers, since the tests reach the helper only through its meta-object. They
// are bits and combine: 1 | 2 = 3 asks for both checks. test_flagTypesAreKnownByName() compares
// the combination with the real enumerator.
constexpr int None = 0;
constexpr int StandardShortcuts = 1;
constexpr int GlobalShortcuts = 2;

// A new engine for each call, so that singletons and helpers of one test never carry over into
// another.
std::unique_ptr<QQmlEngine> makeEngine()
{
    auto engine = std::make_unique<QQmlEngine>();
    engine->addImportPath(QStringLiteral(VELMORA_QML_BUILD_DIR));
    return engine;
}

// An object made from `body` with the module imported; owned by the caller.
QObject *create(QQmlEngine &engine, const QByteArray &body)
{
    // The component may end with this function, because the object it created does not belong to
    // it. A failed load returns null after printing the errors.
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport org.ovo.velmora.statefulapp.private\n" + body, QUrl());
    QObject *object = component.create();
    if (!object)
        qWarning() << component.errors();
    return object;
}

// QML singletons have no direct C++ handle here, so a throwaway QtObject stores one in a property:
// for "Helper" the body is `QtObject { property QtObject value: Helper }`. The holder is deleted
// on return, but the singleton belongs to the engine, so the pointer is valid only as long as that
// engine.
QObject *singleton(QQmlEngine &engine, const char *name)
{
    std::unique_ptr<QObject> holder(create(engine, QByteArray("QtObject { property QtObject value: ") + name + " }"));
    return holder ? holder->property("value").value<QObject *>() : nullptr;
}
} // namespace

class TestStatefulAppPrivate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // test_helperIconName() looks up "document-open" in the icon theme and needs one that does
        // not depend on the desktop.
        useTestIconTheme();
    }

    void init() { failOnUnexpectedWarnings(); }

    void test_singletonsOnePerEngine_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("application") << QByteArrayLiteral("DefaultTavinoroApplication");
        QTest::newRow("helper") << QByteArrayLiteral("Helper");
    }

    void test_singletonsOnePerEngine()
    {
        QFETCH(QByteArray, name);
        const auto first = makeEngine();
        const auto second = makeEngine();
        QObject *instance = singleton(*first, name.constData());
        QVERIFY(instance);
        // Asked through a second, separately built component, the same engine must hand out the
        // same object.
        QCOMPARE(singleton(*first, name.constData()), instance);
        QObject *other = singleton(*second, name.constData());
        QVERIFY(other);
        QVERIFY(other != instance);
        // Without a parent and with JavaScript ownership the instance is deleted together with its
        // engine. A parent or C++ ownership would tie it to something else.
        QCOMPARE(instance->parent(), nullptr);
        QCOMPARE(QJSEngine::objectOwnership(instance), QJSEngine::JavaScriptOwnership);
    }

    void test_helperAlternateShortcuts_data()
    {
        QTest::addColumn<QList<QKeySequence>>("shortcuts");
        const QKeySequence a(Qt::CTRL | Qt::Key_A);
        const QKeySequence b(Qt::CTRL | Qt::Key_B);
        const QKeySequence c(Qt::CTRL | Qt::Key_C);
        QTest::newRow("none") << QList<QKeySequence>{};
        QTest::newRow("one") << QList<QKeySequence>{a};
        QTest::newRow("three") << QList<QKeySequence>{a, b, c};
    }

    void test_helperAlternateShortcuts()
    {
        QFETCH(QList<QKeySequence>, shortcuts);
        const auto engine = makeEngine();
        QObject *helper = singleton(*engine, "Helper");
        QVERIFY(helper);
        QAction action;
        action.setShortcuts(shortcuts);
        // Starts with a sequence that no row expects, so an empty result has to come from the call
        // and not from an untouched variable.
        QList<QKeySequence> result{QKeySequence(Qt::Key_X)};
        QVERIFY(QMetaObject::invokeMethod(helper, "alternateShortcuts", Q_RETURN_ARG(QList<QKeySequence>, result),
                                          Q_ARG(QAction *, &action)));
        // The first sequence is the primary one and is left out: {A, B, C} gives {B, C}, while no
        // sequence and one sequence both give an empty list.
        QCOMPARE(result, shortcuts.size() < 2 ? QList<QKeySequence>() : shortcuts.mid(1));

        // A null action is allowed and gives an empty list. In the row "three" the variable still
        // holds two sequences, so it must really be overwritten.
        QVERIFY(QMetaObject::invokeMethod(helper, "alternateShortcuts", Q_RETURN_ARG(QList<QKeySequence>, result),
                                          Q_ARG(QAction *, nullptr)));
        QVERIFY(result.isEmpty());
    }

    void test_helperIconName()
    {
        const auto engine = makeEngine();
        QObject *helper = singleton(*engine, "Helper");
        QVERIFY(helper);
        QString name;
        QVERIFY(QMetaObject::invokeMethod(helper, "iconName", Q_RETURN_ARG(QString, name),
                                          Q_ARG(QIcon, QIcon::fromTheme(QStringLiteral("document-open")))));
        QCOMPARE(name, QStringLiteral("document-open"));
        // An icon made from pixels has no theme name. `name` still holds "document-open" at this
        // point, so the empty answer must come from the second call.
        QPixmap pixmap(4, 4);
        pixmap.fill(Qt::red);
        QVERIFY(QMetaObject::invokeMethod(helper, "iconName", Q_RETURN_ARG(QString, name), Q_ARG(QIcon, QIcon(pixmap))));
        QCOMPARE(name, QString());
    }

    void test_keySequenceAvailability_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<QKeySequence>("sequence");
        QTest::addColumn<bool>("available");
        const QKeySequence save(Qt::CTRL | Qt::Key_S);
        // Ctrl+S is a standard shortcut; Ctrl+Alt+K is taken by nobody and stays available under
        // both checks.
        const QKeySequence own(Qt::CTRL | Qt::ALT | Qt::Key_K);
        // An empty sequence conflicts with nothing, whichever checks are on. The flags go into the
        // row name to keep the four rows apart.
        for (const int flags : {None, StandardShortcuts, GlobalShortcuts, StandardShortcuts | GlobalShortcuts})
            QTest::addRow("empty, flags %d", flags) << flags << QKeySequence() << true;
        QTest::newRow("standard, no check") << None << save << true;
        QTest::newRow("standard, global check only") << GlobalShortcuts << save << true;
        // Only the standard bit makes Ctrl+S unavailable; the global bit alone does not look at
        // standard shortcuts.
        QTest::newRow("standard, standard check") << StandardShortcuts << save << false;
        QTest::newRow("standard, both checks") << (StandardShortcuts | GlobalShortcuts) << save << false;
        QTest::newRow("own, both checks") << (StandardShortcuts | GlobalShortcuts) << own << true;
    }

    void test_keySequenceAvailability()
    {
        QFETCH(int, flags);
        QFETCH(QKeySequence, sequence);
        QFETCH(bool, available);
        const auto engine = makeEngine();
        const std::unique_ptr<QObject> helper(create(*engine, "KeySequenceHelper {}"));
        QVERIFY(helper);
        QVERIFY(helper->setProperty("checkAgainstShortcutTypes", flags));
        // Starts as the opposite of the expected answer, so a call that returns nothing fails the
        // comparison.
        bool result = !available;
        QVERIFY(QMetaObject::invokeMethod(helper.get(), "isKeySequenceAvailable", Q_RETURN_ARG(bool, result),
                                          Q_ARG(QKeySequence, sequence)));
        QCOMPARE(result, available);
    }

    void test_checkFlagsNotifyChangesOnly()
    {
        const auto engine = makeEngine();
        const std::unique_ptr<QObject> helper(create(*engine, "KeySequenceHelper {}"));
        QVERIFY(helper);
        // Both checks are on by default, which is why setting the same value next must not notify.
        QCOMPARE(helper->property("checkAgainstShortcutTypes").toInt(), StandardShortcuts | GlobalShortcuts);
        // The signal is named by string because the class is not known to this code at compile
        // time.
        QSignalSpy changed(helper.get(), SIGNAL(checkAgainstShortcutTypesChanged()));
        QVERIFY(helper->setProperty("checkAgainstShortcutTypes", StandardShortcuts | GlobalShortcuts));
        QCOMPARE(changed.count(), 0);
        QVERIFY(helper->setProperty("checkAgainstShortcutTypes", None));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(helper->property("checkAgainstShortcutTypes").toInt(), None);
    }

    void test_keySequenceTexts()
    {
        const auto engine = makeEngine();
        const std::unique_ptr<QObject> helper(create(*engine, "KeySequenceHelper {}"));
        QVERIFY(helper);
        // A sequence of two key presses, Ctrl+K and then D. The text is compared with Qt's own
        // native text, as that differs between platforms.
        const QKeySequence sequence(QKeyCombination(Qt::CTRL | Qt::Key_K), QKeyCombination(Qt::Key_D));
        QString text;
        QVERIFY(QMetaObject::invokeMethod(helper.get(), "keySequenceNativeText", Q_RETURN_ARG(QString, text),
                                          Q_ARG(QKeySequence, sequence)));
        QCOMPARE(text, sequence.toString(QKeySequence::NativeText));
        bool empty = false;
        QVERIFY(QMetaObject::invokeMethod(helper.get(), "keySequenceIsEmpty", Q_RETURN_ARG(bool, empty),
                                          Q_ARG(QKeySequence, sequence)));
        QCOMPARE(empty, false);
        // The second call expects the opposite of the first, so a value left over in `empty`
        // cannot satisfy it.
        QVERIFY(QMetaObject::invokeMethod(helper.get(), "keySequenceIsEmpty", Q_RETURN_ARG(bool, empty),
                                          Q_ARG(QKeySequence, QKeySequence())));
        QCOMPARE(empty, true);
    }

    void test_renderWindow()
    {
        const auto engine = makeEngine();
        const std::unique_ptr<QObject> helper(create(*engine, "KeySequenceHelper {}"));
        QVERIFY(helper);
        // Made without a window: the row gives it one before each recording.
        QCOMPARE(helper->property("window").value<QWindow *>(), nullptr);
        QQuickWindow window;
        QWindow *result = nullptr;
        QVERIFY(QMetaObject::invokeMethod(helper.get(), "renderWindow", Q_RETURN_ARG(QWindow *, result),
                                          Q_ARG(QQuickWindow *, &window)));
        QCOMPARE(result, &window);
        // QML takes ownership of a parentless object returned from an invokable unless told
        // otherwise. The garbage collector could then delete this window, which lives on the
        // stack.
        QCOMPARE(QJSEngine::objectOwnership(&window), QJSEngine::CppOwnership);

        // Announced before the call. The test also fails if the warning does not come.
        QTest::ignoreMessage(QtWarningMsg, "No window to record key sequences in");
        QVERIFY(QMetaObject::invokeMethod(helper.get(), "renderWindow", Q_RETURN_ARG(QWindow *, result),
                                          Q_ARG(QQuickWindow *, nullptr)));
        // `result` still pointed to the window from the first call, so null here has to be the
        // answer to the null argument.
        QCOMPARE(result, nullptr);
    }

    void test_flagTypesAreKnownByName()
    {
        const auto engine = makeEngine();
        const std::unique_ptr<QObject> helper(create(*engine, "KeySequenceHelper {}"));
        QVERIFY(helper);
        // The lookup by name finds only types registered by then, so the helper is created first,
        // which loads the module.
        const QMetaType type = QMetaType::fromName("KeySequenceHelper::ShortcutType");
        QVERIFY(type.isValid());
        QVERIFY(QMetaType::fromName("KeySequenceHelper::ShortcutTypes").isValid());
        const QMetaObject *meta = helper->metaObject();
        // An unknown name would give an invalid enumerator, for which isFlag() is false; the next
        // check covers that case too.
        const QMetaEnum flags = meta->enumerator(meta->indexOfEnumerator("ShortcutTypes"));
        QVERIFY(flags.isFlag());
        // Ties the integers at the top of the file to the real flags: both names together must
        // give 3.
        QCOMPARE(flags.keysToValue("StandardShortcuts|GlobalShortcuts"), StandardShortcuts | GlobalShortcuts);
        QCOMPARE(QString::fromLatin1(meta->superClass()->className()), QStringLiteral("YKeySequenceRecorder"));
    }
};

QTEST_MAIN(TestStatefulAppPrivate)
#include "tst_statefulappprivate.moc"
