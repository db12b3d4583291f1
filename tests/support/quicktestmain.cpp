// Runs one Qt Quick Test file against the build tree's QML modules. A warning of the QML
// engine (binding loop, TypeError, ReferenceError, unknown property, failed import) fails the
// test function it happens in, or the whole run when it happens outside one.
//
// Built with VELMORA_QUICKTEST_FIXTURES, it also runs the fixture functions of
// quicktestfixtures.h, which a test folder defines for files its tests need (see
// velmora_add_quicktest_runner()).

#include <QtQuickTest/quicktest.h>

#include <QAtomicInt>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlError>
#include <QTest>

#include <cstdio>

#ifdef VELMORA_HAVE_I18N
#include <ylocalizedcontext.h>
#endif

#ifdef VELMORA_QUICKTEST_FIXTURES
#include "quicktestfixtures.h"
#endif

namespace {
QAtomicInt g_strayWarnings = 0;

void reportEngineWarnings(const QList<QQmlError> &warnings)
{
    for (const QQmlError &warning : warnings) {
        const QByteArray text = "QML warning: " + warning.toString().toUtf8();
        const char *function = QTest::currentTestFunction();
        if (function && *function) {
            QTest::qFail(text.constData(), qPrintable(warning.url().toString()), warning.line());
        } else {
            g_strayWarnings.ref();
            std::fprintf(stderr, "FAIL!  : outside a test function: %s\n", text.constData());
        }
    }
}

class Setup : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable()
    {
#ifdef VELMORA_QUICKTEST_FIXTURES
        velmoraSetUpFixtures();
#endif
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral(VELMORA_QML_BUILD_DIR));
        QObject::connect(engine, &QQmlEngine::warnings, engine, &reportEngineWarnings);
#ifdef VELMORA_HAVE_I18N
        engine->rootContext()->setContextObject(new YLocalizedContext(engine));
#endif
#ifdef VELMORA_QUICKTEST_FIXTURES
        velmoraSetUpEngine(engine);
#endif
    }
};
}

int main(int argc, char **argv)
{
    QTEST_SET_MAIN_SOURCE_PATH
    Setup setup;
    const int result = quick_test_main_with_setup(argc, argv, "velmora", nullptr, &setup);
    if (result == 0 && g_strayWarnings.loadRelaxed() > 0)
        return 1;
    return result;
}

#include "quicktestmain.moc"
