// Start-up and settings against plain Qt Quick Controls.
//
// startup: the gallery, an application of the library (the start-up class, an application
// object, a stateful window, a configuration view), from process start to its first frame,
// against a plain Controls ApplicationWindow with a StackView of the same pages. A process per
// iteration: wall-clock time only (callgrind does not follow it).
//
// openSettings: a configuration view of 10 modules opened until its first frame and closed
// again, as a window and as a page over the main window, against a plain Controls window with
// a list and a StackView of the same pages, and a plain page pushed onto a StackView.

#include "qmlbenchmark.h"

#include <ylocalizedcontext.h>

#include <QGuiApplication>
#include <QProcess>
#include <QQmlContext>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
// The pages of the modules, the same in every form: a header and a card of three rows.
const QByteArray kPage = R"(
    Component {
        id: settingsPage

        FormCard.FormCardPage {
            FormCard.FormHeader {
                title: "Section"
            }
            FormCard.FormCard {
                FormCard.FormTextDelegate { text: "First" }
                FormCard.FormTextDelegate { text: "Second" }
                FormCard.FormTextDelegate { text: "Third" }
            }
        }
    }
)";

// Builds a main window whose `view` property holds a configuration view of ten modules;
// openSettings reads that property by name. Each module's page function returns settingsPage, an
// id from kPage, so kPage has to be in the same document.
QByteArray velmoraScene()
{
    QByteArrayList modules;
    for (int i = 0; i < 10; ++i) {
        // For i = 7 this gives moduleId "m7", text "Module 7" and category "More"; modules 0 to 4
        // go into "_main_category", so the list has two categories of five.
        modules.append("Settings.ConfigurationModule { moduleId: \"m" + QByteArray::number(i) + "\"; text: \"Module "
                       + QByteArray::number(i) + "\"; icon.name: \"preferences-system\"; category: \""
                       + (i < 5 ? "_main_category" : "More") + "\"; page: () => settingsPage }");
    }
    return "import QtQuick\nimport org.ovo.tavinoro as Tavinoro\nimport org.ovo.velmora.formcard as FormCard\n"
           "import org.ovo.velmora.settings as Settings\n"
           "Tavinoro.ApplicationWindow {\n"
           "    id: main\n    width: 800; height: 600; visible: true\n"
           "    property Settings.ConfigurationView view: Settings.ConfigurationView { window: main; modules: [\n"
           + modules.join(",\n") + "\n    ] }\n" + kPage + "}\n";
}

// The plain counterpart for both forms. openSettings calls openList, closeList and openWindow by
// name, so a renamed function would fail when run, not when compiled. The window from openWindow
// is created without a parent and is the caller's to delete. closeList pops down to the empty
// initial item without a transition, so no animation runs into the next iteration. The form card
// import is there for kPage.
QByteArray plainScene()
{
    return "import QtQuick\nimport QtQuick.Controls\nimport QtQuick.Layouts\n"
           "import org.ovo.velmora.formcard as FormCard\n"
           "ApplicationWindow {\n"
           "    width: 800; height: 600; visible: true\n"
           "    function openList() { stack.push(settingsList) }\n"
           "    function openWindow() { return settingsWindow.createObject(null) }\n"
           "    function closeList() { stack.pop(null, StackView.Immediate) }\n"
           "    StackView { id: stack; anchors.fill: parent; initialItem: Item {} }\n"
           "    property Component settingsWindow: Component {\n"
           "        ApplicationWindow {\n"
           "            width: 700; height: 420; visible: true; title: \"Settings\"\n"
           "            RowLayout {\n"
           "                anchors.fill: parent; spacing: 0\n"
           "                ListView { Layout.fillHeight: true; Layout.preferredWidth: 182; model: 10\n"
           "                    delegate: ItemDelegate { required property int index; width: ListView.view.width\n"
           "                        text: \"Module \" + index; icon.name: \"preferences-system\"; highlighted: index === 0 } }\n"
           "                StackView { Layout.fillWidth: true; Layout.fillHeight: true; initialItem: settingsPage }\n"
           "            }\n"
           "        }\n"
           "    }\n"
           "    property Component settingsList: Component {\n"
           "        Page {\n"
           "            title: \"Settings\"\n"
           "            ListView { anchors.fill: parent; model: 10; header: Label { text: \"Settings\" }\n"
           "                delegate: ItemDelegate { required property int index; width: ListView.view.width\n"
           "                    text: \"Module \" + index; icon.name: \"preferences-system\" } }\n"
           "        }\n"
           "    }\n"
           + kPage + "}\n";
}

// Spins the event loop until `window` has drawn a frame.
bool waitForFrame(QQuickWindow *window)
{
    // The spy is connected before the update is requested, so the frame cannot slip by uncounted.
    QSignalSpy frames(window, &QQuickWindow::frameSwapped);
    // A window with nothing to redraw may swap no frame at all, and the wait would then run to its
    // five seconds and return false.
    window->update();
    return frames.wait(5000);
}

// Deletes at once what deleteLater has queued, for all receivers in this thread. Without it the
// closed windows and pages could pile up over the iterations, and their destruction would fall
// outside the measured time.
void deleteLaterNow()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

class SettingsBenchmark : public QObject
{
    Q_OBJECT

private:
    // Declared before `main`, so it is destroyed after it: members go in reverse order, and a QML
    // object must not outlive its engine. load and cleanup keep the same order by hand.
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> main;

    // Starts each openSettings row with a fresh engine and a main window already on screen, so
    // neither is part of the measured block. Must run before setMobile, which needs the engine.
    void load(const QByteArray &source)
    {
        main.reset();
        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath(QStringLiteral(VELMORA_QML_BUILD_DIR));
        // Set before the component is created, because bindings look up the context's names as
        // soon as they are first evaluated.
        engine->rootContext()->setContextObject(new YLocalizedContext(engine.get()));
        QQmlComponent component(engine.get());
        component.setData(source, QUrl(QStringLiteral("qrc:/bench/Settings.qml")));
        // The result is null when the source has errors or its root is not a window; the run then
        // ends here with the component's messages.
        main.reset(qobject_cast<QQuickWindow *>(component.create()));
        if (!main)
            qFatal("%s", qPrintable(component.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
    }

    // Sets the value from QML, through an object made just for this. onCompleted runs inside
    // create(), so the value is in place when the object is deleted and the call returns.
    void setMobile(bool mobile)
    {
        QQmlComponent component(engine.get());
        component.setData("import QtQml\nimport org.ovo.tavinoro as Tavinoro\n"
                          "QtObject { Component.onCompleted: Tavinoro.Settings.isMobile = " + QByteArray(mobile ? "true" : "false") + " }",
                          QUrl());
        delete component.create();
    }

private Q_SLOTS:
    // Qt Test calls this after each data row. After startup both pointers are still null, and
    // resetting them does nothing.
    void cleanup()
    {
        main.reset();
        engine.reset();
    }

    void startup_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        // Both programs must quit by themselves with exit code 0, since startup waits for the end
        // of the process; the gallery does so by its argument.
        QTest::newRow("gallery") << QStringLiteral("velmora-gallery") << QStringList{QStringLiteral("--quit-after-first-frame")};
        QTest::newRow("plain Controls") << QStringLiteral("bench-plain-gallery") << QStringList();
    }

    void startup()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        // The gallery keeps its window size: in a configuration of this run's own.
        QTemporaryDir home;
        // A copy of this process's environment with one variable replaced, so the child still
        // finds its display and libraries. The folder is shared by the iterations of a row and
        // removed when the function returns.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
        const QString path = QStringLiteral(VELMORA_BIN_DIR "/") + program;
        QBENCHMARK {
            QProcess process;
            process.setProcessEnvironment(environment);
            process.start(path, arguments);
            QVERIFY(process.waitForFinished(30000));
            QCOMPARE(process.exitCode(), 0);
        }
    }

    // Two flags give four rows: `velmora` chooses the scene, `mobile` a page in the main window or
    // a window of its own.
    void openSettings_data()
    {
        QTest::addColumn<bool>("velmora");
        QTest::addColumn<bool>("mobile");
        QTest::newRow("window") << true << false;
        QTest::newRow("window, plain Controls") << false << false;
        QTest::newRow("page") << true << true;
        QTest::newRow("page, plain Controls") << false << true;
    }

    void openSettings()
    {
        QFETCH(bool, velmora);
        QFETCH(bool, mobile);
        load(velmora ? velmoraScene() : plainScene());
        setMobile(mobile);
        // Stays null for the plain scene, whose branches below do not use it.
        auto *view = velmora ? main->property("view").value<QObject *>() : nullptr;

        QBENCHMARK {
            if (velmora) {
                // An untyped parameter of a QML function is passed as QVariant; an invalid one
                // arrives as undefined.
                QMetaObject::invokeMethod(view, "open", Q_ARG(QVariant, QVariant()));
                auto *opened = view->property("configViewItem").value<QObject *>();
                QVERIFY(opened);
                if (mobile) {
                    // A page is drawn by the main window, so that is where its first frame is
                    // awaited; in the other form it is the settings window.
                    QVERIFY(waitForFrame(main.get()));
                    QMetaObject::invokeMethod(main->property("pageStack").value<QObject *>(), "goBack",
                                              Q_ARG(QVariant, QVariant()));
                } else {
                    auto *settings = qobject_cast<QQuickWindow *>(opened);
                    QVERIFY(waitForFrame(settings));
                    settings->close();
                }
                // The view must have let go of its item by now, or the next iteration could find
                // the old one instead of opening anew.
                QVERIFY(!view->property("configViewItem").value<QObject *>());
            } else if (mobile) {
                QMetaObject::invokeMethod(main.get(), "openList");
                QVERIFY(waitForFrame(main.get()));
                QMetaObject::invokeMethod(main.get(), "closeList");
            } else {
                QVariant opened;
                // The QML function's result comes back as a QVariant holding the object.
                QMetaObject::invokeMethod(main.get(), "openWindow", Q_RETURN_ARG(QVariant, opened));
                auto *settings = qobject_cast<QQuickWindow *>(opened.value<QObject *>());
                QVERIFY(settings);
                QVERIFY(waitForFrame(settings));
                settings->close();
                // Closing only hides this window. Nothing else owns it, so it is queued for
                // deletion, which deleteLaterNow then carries out within the same iteration.
                settings->deleteLater();
            }
            deleteLaterNow();
        }
        // Put back while the engine still exists; cleanup destroys it right after.
        setMobile(false);
    }
};

QTEST_MAIN(SettingsBenchmark)
#include "bench_settings.moc"
