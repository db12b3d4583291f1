// The gallery: one page per module, each component in its states.
//
//   velmora-gallery                      opens the window
//   velmora-gallery --render-pages DIR   renders every page to DIR/NN-name.png and exits;
//                                        fails if a page does not load or QML warns

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlError>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtMath>

#include <yaboutdata.h>

#ifdef VELMORA_HAVE_I18N
#include <ylocalizedcontext.h>
#endif

namespace {
void settle(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

int renderPages(QQmlApplicationEngine &engine, const QString &directory, const int &warnings)
{
    auto window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window) {
        qCritical("The gallery window did not load");
        return 1;
    }
    QDir().mkpath(directory);
    const QVariantList pages = window->property("pages").toList();
    const int windowHeight = window->height();
    int failures = 0;
    for (int index = 0; index < pages.size(); ++index) {
        window->setProperty("currentIndex", index);
        settle(300);
        // Tall pages are rendered whole rather than scrolled.
        const int pageHeight = qCeil(window->property("pageHeight").toReal());
        window->resize(window->width(), qMax(windowHeight, pageHeight));
        settle(200);
        const QString name = pages.at(index).toMap().value(QStringLiteral("name")).toString();
        if (!window->property("pageReady").toBool()) {
            qCritical("Page %s did not load", qPrintable(name));
            ++failures;
            continue;
        }
        const QString file = QDir(directory).filePath(QStringLiteral("%1-%2.png").arg(index + 1, 2, 10, QLatin1Char('0')).arg(name));
        if (!window->grabWindow().save(file)) {
            qCritical("Cannot write %s", qPrintable(file));
            ++failures;
            continue;
        }
        std::printf("%s\n", qPrintable(file));
    }
    if (warnings > 0)
        qCritical("%d QML warning(s) while rendering", warnings);
    return failures > 0 || warnings > 0 ? 1 : 0;
}

// What the gallery's About page shows.
void setGalleryAboutData()
{
    YAboutData data(QStringLiteral("velmora-gallery"), QStringLiteral("Velmora Gallery"), QStringLiteral(VELMORA_VERSION));
    data.setShortDescription(QStringLiteral("Every component of the Velmora library, in its states"))
        .setCopyrightStatement(QStringLiteral("\u00a9 The Velmora developers"))
        .setOtherText(QStringLiteral("The gallery shows one page per module of the library, and renders "
                                     "every page to pictures for review."))
        .setHomepage(QStringLiteral("https://velmora.example.org/"))
        .setBugAddress(QStringLiteral("https://velmora.example.org/issues"))
        .setDesktopFileName(QStringLiteral("org.ovo.velmora.gallery"))
        .setProgramIconName(QStringLiteral("applications-graphics"))
        .addLicense(YAboutLicense::LGPL_V2_1)
        .addAuthor(QStringLiteral("The Velmora developers"), QStringLiteral("Components, gallery and tests"),
                   QString(), QStringLiteral("https://velmora.example.org/"))
        .addCredit(QStringLiteral("The Qt Project"), QStringLiteral("Qt Quick and Qt Quick Controls"), QString(),
                   QStringLiteral("https://www.qt.io/"))
        .addComponent(QStringLiteral("Velmora"),
                      QStringLiteral("Ready-made Qt Quick components for convergent applications."),
                      QStringLiteral(VELMORA_VERSION), QStringLiteral("https://velmora.example.org/"),
                      YAboutLicense::LGPL_V2_1);
    YAboutData::setApplicationData(data);
}
}

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("velmora-gallery"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Velmora Gallery"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.ovo.velmora.gallery"));
    setGalleryAboutData();

    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption renderOption(QStringLiteral("render-pages"),
                                    QStringLiteral("Render every page to PNG files in <dir> and exit."),
                                    QStringLiteral("dir"));
    parser.addOption(renderOption);
    parser.process(app);

    QQmlApplicationEngine engine;
    // Run from the build tree without installing, or from the installed modules.
    engine.addImportPath(QStringLiteral(VELMORA_QML_INSTALL_DIR));
    engine.addImportPath(QStringLiteral(VELMORA_QML_BUILD_DIR));
#ifdef VELMORA_HAVE_I18N
    engine.rootContext()->setContextObject(new YLocalizedContext(&engine));
#endif
    int warnings = 0;
    QObject::connect(&engine, &QQmlEngine::warnings, &engine,
                     [&warnings](const QList<QQmlError> &list) { warnings += list.size(); });

    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;

    if (parser.isSet(renderOption))
        return renderPages(engine, parser.value(renderOption), warnings);
    return app.exec();
}
