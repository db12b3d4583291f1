// Runs one Qt Quick Test file against the build tree's QML modules. A warning of the QML
// engine (binding loop, TypeError, ReferenceError, unknown property, failed import) fails the
// test function it happens in, or the whole run when it happens outside one.
//
// Addresses that QML opens with Qt.openUrlExternally() go to the singleton OpenedUrls of the
// module VelmoraTest instead of the desktop: `urls` lists them in order, clear() forgets them.
// Nothing is loaded from the network: http and https requests get a one-pixel picture.
//
// Built with VELMORA_QUICKTEST_FIXTURES, it also runs the fixture functions of
// quicktestfixtures.h, which a test folder defines for files its tests need (see
// velmora_add_quicktest_runner()).

#include <QtQuickTest/quicktest.h>

#include <QAtomicInt>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QLocale>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlError>
#include <QQmlNetworkAccessManagerFactory>
#include <QTest>
#include <QUrl>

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

// Never the desktop's handler: a test run must not start a browser or a mail program.
const char *const kCapturedSchemes[] = {"", "http", "https", "mailto", "file"};

class OfflineNetworkAccessManager : public QNetworkAccessManager
{
protected:
    QNetworkReply *createRequest(Operation operation, const QNetworkRequest &request, QIODevice *data) override
    {
        const QString scheme = request.url().scheme();
        if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
            return QNetworkAccessManager::createRequest(operation, request, data);
        QNetworkRequest local(request);
        local.setUrl(QUrl(QStringLiteral("data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJ"
                                         "AAAADUlEQVR4nGNoaGj4DwAFhAKAjM1mJgAAAABJRU5ErkJggg==")));
        return QNetworkAccessManager::createRequest(operation, local, data);
    }
};

class OfflineNetworkFactory : public QQmlNetworkAccessManagerFactory
{
public:
    QNetworkAccessManager *create(QObject *parent) override
    {
        auto *manager = new OfflineNetworkAccessManager;
        manager->setParent(parent);
        return manager;
    }
};

OfflineNetworkFactory g_offlineNetwork;

class OpenedUrls : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList urls READ urls NOTIFY urlsChanged)

public:
    QStringList urls() const { return m_urls; }
    Q_INVOKABLE void clear()
    {
        m_urls.clear();
        Q_EMIT urlsChanged();
    }

public Q_SLOTS:
    void openUrl(const QUrl &url)
    {
        m_urls.append(url.toString(QUrl::FullyEncoded));
        Q_EMIT urlsChanged();
    }

Q_SIGNALS:
    void urlsChanged();

private:
    QStringList m_urls;
};

// What a test changes of the application that QML cannot: `testSupport` in every test file.
class TestSupport : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The default locale, which Qt.locale() and the native models read when they are made;
    // create the items under test after the switch.
    Q_INVOKABLE void setLocale(const QString &name) { QLocale::setDefault(QLocale(name)); }
};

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
        engine->setNetworkAccessManagerFactory(&g_offlineNetwork);
        engine->rootContext()->setContextProperty(QStringLiteral("testSupport"), new TestSupport(engine));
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
    OpenedUrls openedUrls;
    for (const char *scheme : kCapturedSchemes)
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &openedUrls, "openUrl");
    qmlRegisterSingletonInstance("VelmoraTest", 1, 0, "OpenedUrls", &openedUrls);
    Setup setup;
    const int result = quick_test_main_with_setup(argc, argv, "velmora", nullptr, &setup);
    for (const char *scheme : kCapturedSchemes)
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    if (result == 0 && g_strayWarnings.loadRelaxed() > 0)
        return 1;
    return result;
}

#include "quicktestmain.moc"
