// The settings' style helper reads the application's Qt Quick Controls style, and the
// spell-checking module shows under the desktop styles only. A style is set once per process:
// each row runs in a process of its own.

#include "testsupport.h"

#include <ylocalizedcontext.h>

#include <QGuiApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {
// Run as a child: "<styleName> <visible>" under `style`.
int printUnderStyle(const QString &style)
{
    // The style has to be chosen before any Qt Quick Controls type is loaded, so this precedes the
    // engine.
    QQuickStyle::setStyle(style);
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(VELMORA_QML_BUILD_DIR));
    engine.rootContext()->setContextObject(new YLocalizedContext(&engine));
    QQmlComponent component(&engine);
    component.setData("import org.ovo.velmora.settings\n"
                      "import org.ovo.velmora.settings.private as Private\n"
                      "SpellcheckingConfigurationModule { property string styleName: Private.Helper.styleName }\n",
                      QUrl());
    // Declared after the engine, so the module is destroyed first.
    const std::unique_ptr<QObject> module(component.create());
    if (!module) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    // One line for the parent to compare, such as "calvan shown".
    std::printf("%s %s\n", qPrintable(module->property("styleName").toString()),
                module->property("visible").toBool() ? "shown" : "hidden");
    return 0;
}
} // namespace

// Each row starts this same executable again with --under-style and a style name. main() then
// prints one line instead of running tests, and the parent compares that line with the row.
class TestSettingsStyle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { failOnUnexpectedWarnings(); }

    void test_spellcheckingUnderStyle_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("shown");
        QTest::newRow("desktop") << QStringLiteral("org.ovo.desktop") << QStringLiteral("shown");
        QTest::newRow("calvan") << QStringLiteral("calvan") << QStringLiteral("shown");
        // The full name decides: "calvan" shows the module, while "org.ovo.calvan" hides it.
        QTest::newRow("the start-up class's") << QStringLiteral("org.ovo.calvan") << QStringLiteral("hidden");
        QTest::newRow("Basic") << QStringLiteral("Basic") << QStringLiteral("hidden");
    }

    void test_spellcheckingUnderStyle()
    {
        QFETCH(QString, style);
        QFETCH(QString, shown);
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--under-style"), style});
        // False also when the child could not be started, not only after thirty seconds.
        QVERIFY(child.waitForFinished(30000));
        // On failure the child has written the component's errors to stderr, and they become the
        // test's message.
        QVERIFY2(child.exitCode() == 0, child.readAllStandardError().constData());
        // Checks both words at once: for the Basic row the child must print "Basic hidden".
        // Trimming drops the line end.
        QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(), style + QLatin1Char(' ') + shown);
    }
};

int main(int argc, char *argv[])
{
    // Both the child and the test run need the application object, so it is made before the choice
    // between them.
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const qsizetype option = arguments.indexOf(QStringLiteral("--under-style"));
    // The option counts only with a value after it; indexOf() gives -1 when it is absent.
    if (option >= 0 && option + 1 < arguments.size())
        return printUnderStyle(arguments.at(option + 1));
    TestSettingsStyle test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_settingsstyle.moc"
