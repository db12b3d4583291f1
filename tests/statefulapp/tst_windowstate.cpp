// A StatefulWindow keeps its size across restarts: what one run leaves under the window's
// name, a second process reads; a window of another name keeps its own.

#include "configtestsupport.h"
#include "testsupport.h"

#include <QGuiApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {
// Members are destroyed in reverse order, so the window goes before the engine that created it.
// Keep the engine declared first.
struct ShownWindow
{
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
};

// Gives back a null window when creation fails, when the root object is not a QQuickWindow or when
// the window is not exposed in time, so callers check window before using it.
ShownWindow showWindow(const QString &windowName)
{
    ShownWindow shown;
    shown.engine = std::make_unique<QQmlEngine>();
    shown.engine->addImportPath(QStringLiteral(VELMORA_QML_BUILD_DIR));
    QQmlComponent component(shown.engine.get());
    component.setData("import org.ovo.velmora.statefulapp\nStatefulWindow { visible: true }\n", QUrl());
    // The name is set before the component completes, so completion handlers already see it.
    QObject *object = component.createWithInitialProperties({{QStringLiteral("windowName"), windowName}});
    if (!object)
        qWarning() << component.errors();
    shown.window.reset(qobject_cast<QQuickWindow *>(object));
    if (shown.window && !QTest::qWaitForWindowExposed(shown.window.get()))
        shown.window.reset();
    return shown;
}

// Run as a second process: the size a window of that name opens with.
int printWindowSize(const QString &windowName)
{
    const ShownWindow shown = showWindow(windowName);
    if (!shown.window)
        return 1;
    std::printf("%dx%d\n", shown.window->width(), shown.window->height());
    return 0;
}

// A failure comes back as text in place of a size, so the caller's QCOMPARE fails and prints the
// child's error output.
QString sizeInASecondRun(const QString &windowName)
{
    QProcess secondRun;
    secondRun.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--print-window-size"), windowName});
    if (!secondRun.waitForFinished(30000) || secondRun.exitCode() != 0)
        return QStringLiteral("second run failed: ") + QString::fromUtf8(secondRun.readAllStandardError());
    return QString::fromUtf8(secondRun.readAllStandardOutput()).trimmed();
}
} // namespace

class TestWindowState : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // With nothing stored, the first window opens at the default 800x600.
        QVERIFY(ConfigLocation::clear());
        failOnUnexpectedWarnings();
    }

    void test_sizeSurvivesARestart()
    {
        {
            const ShownWindow shown = showWindow(QStringLiteral("Editor"));
            QVERIFY(shown.window);
            QCOMPARE(shown.window->size(), QSize(800, 600));
            // The windowing system tells the window its new size on a later turn.
            QSignalSpy resized(shown.window.get(), &QWindow::heightChanged);
            shown.window->resize(531, 347);
            QVERIFY(resized.wait());
            QCOMPARE(shown.window->size(), QSize(531, 347));
        }
        // The block has closed, so the first window and its engine are destroyed before the second
        // process starts.
        QCOMPARE(sizeInASecondRun(QStringLiteral("Editor")), QStringLiteral("531x347"));
        QCOMPARE(sizeInASecondRun(QStringLiteral("Viewer")), QStringLiteral("800x600"));
    }
};

int main(int argc, char *argv[])
{
    // Both processes pass here before any path is looked up, so they share the test locations and
    // leave the user's own alone.
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const qsizetype option = arguments.indexOf(QStringLiteral("--print-window-size"));
    // Returns before qExec(), so init() does not clear in the second process what the first one
    // stored. With the option at index 1, the name is at 2 and needs at least three arguments.
    if (option >= 0 && option + 1 < arguments.size())
        return printWindowSize(arguments.at(option + 1));
    TestWindowState test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowstate.moc"
