// What the settings forms tell on the console, and how the settings window goes: a page that
// cannot be made is reported each time it is asked for and never kept, on a desktop and on a
// phone; Escape closes the window and its pages go with it.

#include "testsupport.h"

#include <ylocalizedcontext.h>

#include <QGuiApplication>
#include <QJSValue>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace {
// Each module fails or succeeds in its own way: one gives a working component, one gives null, and
// one gives a component already in error, because "Missing.qml" resolves against the fixture's URL
// to a file that is not there.
const QByteArray kFixture = R"(
import QtQuick
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.settings

Tavinoro.ApplicationWindow {
    id: window

    property alias view: view
    property Component missing: Qt.createComponent("Missing.qml")

    function setMobile(mobile) {
        Tavinoro.Units.longDuration = 0
        Tavinoro.Settings.isMobile = mobile
    }

    width: 500
    height: 500
    visible: true

    Component {
        id: good

        Tavinoro.Page {}
    }

    ConfigurationView {
        id: view

        window: window
        modules: [
            ConfigurationModule { moduleId: "good"; text: "Good"; page: () => good },
            ConfigurationModule { moduleId: "nothing"; text: "Nothing"; page: () => null },
            ConfigurationModule { moduleId: "broken"; text: "Broken"; page: () => window.missing },
            SpellcheckingConfigurationModule {}
        ]
    }
}
)";

// Escaping keeps dots, quotes and brackets literal, and the two anchors refuse a message with
// anything added before or after.
QRegularExpression exactly(const QString &text)
{
    return QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(text) + QStringLiteral("$"));
}

// The end stays open, because the QML engine appends its own reason after the file's URL.
QRegularExpression startingWith(const QString &text)
{
    return QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(text));
}
} // namespace

// Every test gets its own engine and window. It calls open() on the view, reads the opened form
// back through configViewItem, and registers expected messages before the call that prints them.
class TestSettingsForms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // Comes first, so that a warning printed while the fixture loads counts as well.
        failOnUnexpectedWarnings();
        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath(QStringLiteral(VELMORA_QML_BUILD_DIR));
        engine->rootContext()->setContextObject(new YLocalizedContext(engine.get()));
        QQmlComponent component(engine.get());
        // The made-up URL is the base for relative names: it turns "Missing.qml" into the
        // qrc:/tests/Missing.qml that the expected errors name.
        component.setData(kFixture, QUrl(QStringLiteral("qrc:/tests/Fixture.qml")));
        // create() hands the object to the caller. A failed load or a root that is not a window
        // leaves the pointer null, which the next line reports.
        window.reset(qobject_cast<QQuickWindow *>(component.create()));
        QVERIFY2(window, qPrintable(component.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void cleanup()
    {
        // Undoes what the phone test switches on, while the window that has the function still
        // exists.
        QMetaObject::invokeMethod(window.get(), "setMobile", Q_ARG(QVariant, false));
        // The open form is found through the window's view, so it has to go before the window
        // does.
        if (QObject *open = openView())
            delete open;
        // Objects made from QML must not outlive their engine, hence the window first.
        window.reset();
        engine.reset();
    }

    void test_windowReportsEachRequest_data()
    {
        QTest::addColumn<QString>("moduleId");
        QTest::addColumn<QRegularExpression>("error");
        QTest::newRow("no component") << QStringLiteral("nothing")
                                      << exactly(QStringLiteral("Unable to create component for moduleId nothing"));
        QTest::newRow("error component")
            << QStringLiteral("broken")
            << startingWith(QStringLiteral("Unable to create component for moduleId: \"broken\". Error: qrc:/tests/Missing.qml"));
        // The pattern skips whatever stands between "Error: " and the name of the type that cannot
        // be found.
        QTest::newRow("spell checking")
            << QStringLiteral("spellchecking")
            << QRegularExpression(QStringLiteral("^Unable to create component for moduleId: \"spellchecking\". Error: .*VirelleConfigPage is not a type"));
    }

    void test_windowReportsEachRequest()
    {
        QFETCH(QString, moduleId);
        QFETCH(QRegularExpression, error);
        // An ignored message that does not arrive fails the test, so this both silences the error
        // and demands it.
        QTest::ignoreMessage(QtCriticalMsg, error);
        // The page stack is handed nothing, and says so.
        QTest::ignoreMessage(QtWarningMsg, "push: no page to show");
        QVERIFY(QMetaObject::invokeMethod(view(), "open", Q_ARG(QVariant, moduleId)));
        QObject *settings = openView();
        QVERIFY(settings);
        QCOMPARE(pageStack(settings)->property("depth").toInt(), 0);

        // One registration covers one message. Asking for a second proves that the failure is
        // reported again rather than remembered.
        QTest::ignoreMessage(QtCriticalMsg, error);
        QVERIFY(pageForModule(settings, moduleId).isNull());
        // Undefined means that the cache has no such key; a stored null would read as null and
        // fail here.
        QVERIFY(settings->property("pageCache").value<QJSValue>().property(moduleId).isUndefined());
    }

    void test_phonePageReportsEachRequest_data()
    {
        QTest::addColumn<QString>("moduleId");
        QTest::addColumn<QRegularExpression>("error");
        QTest::newRow("no component") << QStringLiteral("nothing")
                                      << exactly(QStringLiteral("Unable to create component for moduleId nothing"));
        // On the phone the component's own error text comes without the "Unable to create
        // component" lead that the desktop window puts before it.
        QTest::newRow("error component") << QStringLiteral("broken") << startingWith(QStringLiteral("qrc:/tests/Missing.qml"));
    }

    void test_phonePageReportsEachRequest()
    {
        QFETCH(QString, moduleId);
        QFETCH(QRegularExpression, error);
        // Has to precede open(), so that the settings come up in their phone form.
        QMetaObject::invokeMethod(window.get(), "setMobile", Q_ARG(QVariant, true));
        QTest::ignoreMessage(QtCriticalMsg, error);
        QTest::ignoreMessage(QtWarningMsg, "layers.push: no page to show");
        QVERIFY(QMetaObject::invokeMethod(view(), "open", Q_ARG(QVariant, moduleId)));
        QObject *settings = openView();
        QVERIFY(settings);
        // On the phone the settings lie in the main window's layers, not in a page stack of their
        // own.
        QObject *layers = pageStack(window.get())->property("layers").value<QObject *>();
        QTRY_VERIFY(settings->property("initDone").toBool());
        // The settings page is the second layer; a module page pushed over it would have made
        // three.
        QCOMPARE(layers->property("depth").toInt(), 2);

        QTest::ignoreMessage(QtCriticalMsg, error);
        QVERIFY(pageForModule(settings, moduleId).isNull());
    }

    void test_escapeClosesTheWindow()
    {
        // An empty QVariant reaches QML as undefined, so no module is asked for by name.
        QVERIFY(QMetaObject::invokeMethod(view(), "open", Q_ARG(QVariant, QVariant())));
        // A QPointer turns null when its object is destroyed, which is how the closing is observed
        // further down.
        QPointer<QQuickWindow> settings = qobject_cast<QQuickWindow *>(openView());
        QVERIFY(settings);
        QVERIFY(QTest::qWaitForWindowExposed(settings));
        QPointer<QObject> page = pageStack(settings)->property("currentItem").value<QObject *>();
        QVERIFY(page);
        // Activation is asynchronous and the key should go to an active window, so the test waits
        // before pressing Escape.
        settings->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(settings));
        QTest::keyClick(settings.data(), Qt::Key_Escape);
        // Destruction may wait for the event loop, so both pointers are polled instead of read
        // once.
        QTRY_VERIFY(!settings);
        QTRY_VERIFY(!page);
        QCOMPARE(openView(), nullptr);
    }

private:
    QObject *view() const { return window->property("view").value<QObject *>(); }
    // Without a window there is no view to ask; cleanup() relies on this null after a failed
    // init().
    QObject *openView() const { return window ? view()->property("configViewItem").value<QObject *>() : nullptr; }
    static QObject *pageStack(QObject *settingsWindow) { return settingsWindow->property("pageStack").value<QObject *>(); }

    // What the form's pageForModule() gives for the module of that id, called as QML calls it.
    QJSValue pageForModule(QObject *settings, const QString &moduleId) const
    {
        const QJSValue form = engine->toScriptValue(settings);
        const QJSValue module = form.property(QStringLiteral("getModuleByName")).callWithInstance(form, {moduleId});
        // An unknown id gives a string, which is not null, so a caller's isNull() check fails
        // instead of passing by accident.
        if (!module.isQObject())
            return QJSValue(QStringLiteral("no module ") + moduleId);
        return form.property(QStringLiteral("pageForModule")).callWithInstance(form, {module});
    }

    // Declared before the window, so that it is destroyed after it even without cleanup().
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
};

QTEST_MAIN(TestSettingsForms)
#include "tst_settingsforms.moc"
