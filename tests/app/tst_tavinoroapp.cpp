// The start-up class: what its constructor sets for the whole process, and what start() does
// with an engine's translation context and with the type it loads. Its own executable: the
// constructor's effects last as long as the process.

#include "testsupport.h"

#include <tavinoroapp.h>
#include <ylocalizedcontext.h>

#include <QGuiApplication>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickStyle>
#include <QRegularExpression>
#include <QSurfaceFormat>
#include <QTest>

#include <memory>

namespace {
std::unique_ptr<QQmlApplicationEngine> makeEngine()
{
    auto engine = std::make_unique<QQmlApplicationEngine>();
    engine->addImportPath(QStringLiteral(VELMORA_QML_BUILD_DIR));
    return engine;
}
} // namespace

class TestTavinoroApp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(!QSurfaceFormat::defaultFormat().testOption(QSurfaceFormat::ResetNotification));
        // Set by ctest for the other tests; the constructor's choice must win over it.
        QVERIFY(!qEnvironmentVariableIsEmpty("QT_QUICK_CONTROLS_STYLE"));
        tavinoroApp = std::make_unique<TavinoroApp>();
    }

    void init() { failOnUnexpectedWarnings(); }

    void test_constructorPreparesTheProcess()
    {
        QCOMPARE(QQuickStyle::name(), QStringLiteral("org.ovo.calvan"));
        QVERIFY(QSurfaceFormat::defaultFormat().testOption(QSurfaceFormat::ResetNotification));
        // The settings outlast the object.
        { TavinoroApp another; }
        QCOMPARE(QQuickStyle::name(), QStringLiteral("org.ovo.calvan"));
        QVERIFY(QSurfaceFormat::defaultFormat().testOption(QSurfaceFormat::ResetNotification));
    }

    // With the style set, Qt Quick Controls still load: the platform provides it.
    void test_controlsLoadUnderTheStyle()
    {
        const auto engine = makeEngine();
        QVERIFY(tavinoroApp->start("org.ovo.tavinoro", "ApplicationWindow", engine.get()));
        QVERIFY(engine->rootObjects().constFirst()->inherits("QQuickApplicationWindow"));
    }

    void test_keepsATranslationContext()
    {
        const auto engine = makeEngine();
        auto *context = new YLocalizedContext(engine.get());
        engine->rootContext()->setContextObject(context);
        QVERIFY(tavinoroApp->start("QtQml", "QtObject", engine.get()));
        QCOMPARE(engine->rootContext()->contextObject(), context);
        QCOMPARE(engine->findChildren<YLocalizedContext *>().size(), 1);
    }

    void test_installsATranslationContext_data()
    {
        QTest::addColumn<bool>("withOther");
        QTest::newRow("none") << false;
        QTest::newRow("another class") << true;
    }

    void test_installsATranslationContext()
    {
        QFETCH(bool, withOther);
        const auto engine = makeEngine();
        QObject other;
        if (withOther)
            engine->rootContext()->setContextObject(&other);
        // A type whose texts are translated: without the context that would be an error.
        QVERIFY(tavinoroApp->start("org.ovo.velmora.settings", "ConfigurationView", engine.get()));
        auto *context = qobject_cast<YLocalizedContext *>(engine->rootContext()->contextObject());
        QVERIFY(context);
        QCOMPARE(context->parent(), engine.get());
        QCOMPARE(engine->rootObjects().constFirst()->property("title").toString(), QStringLiteral("Settings"));
    }

    // Under the style the constructor sets, there is no spell-checking page to list.
    void test_noSpellCheckingUnderTheStyle()
    {
        const auto engine = makeEngine();
        QVERIFY(tavinoroApp->start("org.ovo.velmora.settings", "SpellcheckingConfigurationModule", engine.get()));
        QCOMPARE(engine->rootObjects().constFirst()->property("visible").toBool(), false);
    }

    void test_tellsWhetherItLoaded_data()
    {
        QTest::addColumn<QString>("uri");
        QTest::addColumn<QString>("typeName");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<bool>("loaded");
        QTest::newRow("QML file") << QStringLiteral("org.ovo.tavinoro") << QStringLiteral("Page") << QString() << true;
        QTest::newRow("native type") << QStringLiteral("QtQml") << QStringLiteral("QtObject") << QString() << true;
        QTest::newRow("missing type") << QStringLiteral("QtQml") << QStringLiteral("NoSuchType")
                                      << QStringLiteral("NoSuchType is not a type") << false;
        QTest::newRow("missing module") << QStringLiteral("org.ovo.nowhere") << QStringLiteral("Main")
                                        << QStringLiteral("module \"org.ovo.nowhere\" is not installed") << false;
        QTest::newRow("not a type name") << QStringLiteral("QtQml") << QStringLiteral("QtObject {}\nQtObject")
                                         << QStringLiteral("not a module URI and a type name") << false;
        QTest::newRow("not a URI") << QStringLiteral("QtQml 2.0") << QStringLiteral("QtObject")
                                   << QStringLiteral("not a module URI and a type name") << false;
    }

    void test_tellsWhetherItLoaded()
    {
        QFETCH(QString, uri);
        QFETCH(QString, typeName);
        QFETCH(QString, warning);
        QFETCH(bool, loaded);
        const auto engine = makeEngine();
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warning)));
        // The engine says why a load fails.
        if (!loaded && !warning.startsWith(QStringLiteral("not a")))
            QTest::ignoreMessage(QtWarningMsg, "QQmlApplicationEngine failed to load component");
        QCOMPARE(tavinoroApp->start(uri, typeName, engine.get()), loaded);
        QCOMPARE(engine->rootObjects().size(), loaded ? 1 : 0);
    }

    // As Qt 6.5 finds them: a module compiled into the application.
    void test_moduleInTheApplicationsResources()
    {
        const auto engine = makeEngine();
        QVERIFY(tavinoroApp->start("VelmoraAppTest", "AppMain", engine.get()));
        QCOMPARE(engine->rootObjects().constFirst()->property("origin").toString(), QStringLiteral("resources"));
    }

    // The engine's root objects from before do not make a failed load a success.
    void test_failureAfterASuccess()
    {
        const auto engine = makeEngine();
        QVERIFY(tavinoroApp->start("QtQml", "QtObject", engine.get()));
        QTest::ignoreMessage(QtWarningMsg, "QQmlApplicationEngine failed to load component");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("NoSuchType is not a type")));
        QVERIFY(!tavinoroApp->start("QtQml", "NoSuchType", engine.get()));
    }

    void test_noEngine()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("start: no engine")));
        QVERIFY(!tavinoroApp->start("QtQml", "QtObject", nullptr));
    }

    void cleanupTestCase() { tavinoroApp.reset(); }

private:
    std::unique_ptr<TavinoroApp> tavinoroApp;
};

QTEST_MAIN(TestTavinoroApp)
#include "tst_tavinoroapp.moc"
