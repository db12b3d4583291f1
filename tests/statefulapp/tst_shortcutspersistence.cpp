// The shortcuts editor end to end in a real window: a sequence recorded from key presses and
// saved is what a second run of the application reads; a refused sequence goes back to the
// one before, also when a translation renames the modifiers.

#include "statefultestsupport.h"
#include "testsupport.h"

#include <abstracttavinoroapplication.h>
#include <tavinoroactioncollection.h>
#include <ylocalizedcontext.h>

#include <QGuiApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTranslator>

#include <cstdio>
#include <functional>
#include <memory>

using namespace StatefulTest;

namespace {
// Both processes look the action up by this name. The editor finds its row by the visible text
// "Open Command Bar" instead, so the two must belong to the same action.
const QString ActionName = QStringLiteral("open_ycommand_bar");

// The standard actions with the user's shortcuts, as an application starts.
class Application : public AbstractTavinoroApplication
{
public:
    // The actions are set up before the settings are read, so that stored sequences find an action
    // to go to. Parenting the collection to the application makes it end with the application.
    Application()
    {
        mainCollection()->setParent(this);
        setupActions();
        readSettings();
    }
};

// Modifier names as a German translation of Qt has them.
class GermanModifiers : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "QShortcut") == 0 && qstrcmp(sourceText, "Ctrl") == 0)
            return QStringLiteral("Strg");
        return QString();
    }
    // No translation file is loaded, so the base class would report an empty translator, and
    // installTranslator() returns false for one.
    bool isEmpty() const override { return false; }
};

// Walks the tree depth first, so a match comes before its own descendants and value(0) is the
// first in tree order. The root itself is not tested, and matches are searched further too.
QList<QQuickItem *> findItems(QQuickItem *root, const std::function<bool(QQuickItem *)> &accept)
{
    QList<QQuickItem *> found;
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children) {
        if (accept(child))
            found.append(child);
        found.append(findItems(child, accept));
    }
    return found;
}

// Compares only the start, because the class name of a type written in QML carries a generated
// suffix such as "_QMLTYPE_12".
bool isA(const QQuickItem *item, const char *typeName)
{
    return QByteArray(item->metaObject()->className()).startsWith(typeName);
}

// Sends the click to the window at the item's centre: an item of 100 by 40 at (10, 20) is clicked
// at (60, 40). Whatever lies on top there receives it.
void click(QQuickWindow *window, QQuickItem *item)
{
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
}

// The editor over the application's shortcuts model, alone in an active window.
class EditorWindow
{
public:
    // The context is filled before the component is created, since the QML binds to `application`
    // at once. The application is only referenced, so it must outlive this object; the tests
    // declare it first.
    explicit EditorWindow(Application &application)
    {
        engine.addImportPath(QStringLiteral(VELMORA_QML_BUILD_DIR));
        engine.rootContext()->setContextObject(new YLocalizedContext(&engine));
        engine.rootContext()->setContextProperty(QStringLiteral("application"), &application);
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import org.ovo.tavinoro as Tavinoro
            import org.ovo.velmora.statefulapp.private
            Tavinoro.ApplicationWindow {
                width: 600
                height: 700
                visible: true
                ShortcutsEditor {
                    anchors.fill: parent
                    model: application.shortcutsModel
                }
            }
        )", QUrl());
        // Stays null when the QML fails to load, which show() then reports as false.
        window.reset(qobject_cast<QQuickWindow *>(component.create()));
        if (!window)
            qWarning() << component.errors();
    }

    // Has to succeed before the other helpers are used: they reach into the window without
    // checking it, and recorded keys need an active window.
    bool show()
    {
        if (!window)
            return false;
        window->requestActivate();
        return QTest::qWaitForWindowActive(window.get());
    }

    QQuickItem *row(const QString &text) const
    {
        const QList<QQuickItem *> rows = findItems(window->contentItem(), [&text](QQuickItem *item) {
            return isA(item, "RoundedItemDelegate") && item->property("text").toString() == text;
        });
        return rows.value(0);
    }

    // Only visible items count, so an empty list means that no shortcut dialog is open. Callers
    // wait on that for both opening and closing.
    QList<QQuickItem *> sequenceItems() const
    {
        return findItems(window->contentItem(), [](QQuickItem *item) {
            return isA(item, "KeySequenceItem") && item->isVisible();
        });
    }

    QQuickItem *button(const QString &text) const
    {
        const QList<QQuickItem *> buttons = findItems(window->contentItem(), [&text](QQuickItem *item) {
            return item->inherits("QQuickButton") && item->property("text").toString() == text && item->isVisible();
        });
        return buttons.value(0);
    }

    // Opens the dialog of the row and records `keys` into its primary row.
    bool recordPrimary(const QString &rowText, QKeyCombination keys)
    {
        // True means that the keys were sent, not that the sequence was accepted; the caller
        // compares the shortcuts afterwards.
        QQuickItem *shown = row(rowText);
        if (!shown)
            return false;
        click(window.get(), shown);
        if (!QTest::qWaitFor([this] { return !sequenceItems().isEmpty(); }))
            return false;
        // Recording must be started before the key press, or the keys would reach the window as
        // ordinary input.
        QMetaObject::invokeMethod(sequenceItems().first(), "startCapturing");
        QTest::keyClick(window.get(), keys.key(), keys.keyboardModifiers());
        return true;
    }

    // Declared before the window so that it is destroyed after it: QML objects must not outlive
    // their engine.
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
};

// A second run: prints the shortcuts the application reads for the action.
int printStoredShortcuts()
{
    Application application;
    // listToString() uses the portable format by default, so the text does not depend on a
    // translation. The first process compares this single line.
    std::printf("%s\n", qPrintable(QKeySequence::listToString(application.action(ActionName)->shortcuts())));
    return 0;
}
} // namespace

class TestShortcutsPersistence : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("velmora-persistence-test"));
        QVERIFY(ConfigLocation::clear());
    }

    void init() { failOnUnexpectedWarnings(); }

    void cleanup() { QVERIFY(ConfigLocation::clear()); }

    void test_savedShortcutSurvivesARestart()
    {
        {
            // The scope ends both the editor and the application before the second process starts,
            // so that one can only know what reached the files.
            Application application;
            EditorWindow editor(application);
            QVERIFY(editor.show());
            QVERIFY(editor.recordPrimary(QStringLiteral("Open Command Bar"), Qt::CTRL | Qt::SHIFT | Qt::Key_P));
            QCOMPARE(application.action(ActionName)->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)});
            QQuickItem *close = editor.button(QStringLiteral("Close"));
            QVERIFY(close);
            click(editor.window.get(), close);
            // The dialog must be gone before Save is clicked, or the click could land on it.
            QTRY_VERIFY(editor.sequenceItems().isEmpty());
            QQuickItem *save = editor.button(QStringLiteral("Save"));
            QVERIFY(save);
            click(editor.window.get(), save);
        }

        QProcess secondRun;
        // Runs this same executable; main() sees the switch and prints instead of testing.
        secondRun.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--print-stored-shortcuts")});
        QVERIFY(secondRun.waitForFinished(30000));
        QCOMPARE(secondRun.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(secondRun.readAllStandardOutput()).trimmed(), QStringLiteral("Ctrl+Shift+P"));
    }

    void test_refusedSequenceGoesBackUnderATranslation()
    {
        GermanModifiers translator;
        QCoreApplication::installTranslator(&translator);
        // Makes sure that the translation is in effect; otherwise the rest would pass without
        // testing it.
        QCOMPARE(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_I).toString(QKeySequence::NativeText), QStringLiteral("Strg+Alt+I"));

        Application application;
        EditorWindow editor(application);
        QVERIFY(editor.show());
        QVERIFY(editor.row(QStringLiteral("Open Command Bar")));
        // Ctrl+S is the standard Save.
        QVERIFY(editor.recordPrimary(QStringLiteral("Open Command Bar"), Qt::CTRL | Qt::Key_S));
        QCOMPARE(application.action(ActionName)->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_I)});
        QCOMPARE(editor.sequenceItems().first()->property("keySequence").value<QKeySequence>(),
                 QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_I));
        QCoreApplication::removeTranslator(&translator);
    }
};

int main(int argc, char *argv[])
{
    // Runs in both processes before anything reads settings, so both use the same test locations
    // and leave the user's files alone.
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication app(argc, argv);
    if (app.arguments().contains(QStringLiteral("--print-stored-shortcuts"))) {
        // Must be the name set in initTestCase(), as the two processes meet only through the
        // application's stored settings.
        QCoreApplication::setApplicationName(QStringLiteral("velmora-persistence-test"));
        return printStoredShortcuts();
    }
    TestShortcutsPersistence test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_shortcutspersistence.moc"
