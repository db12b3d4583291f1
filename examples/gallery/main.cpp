// The gallery: one page per module, each component in its states.
//
//   velmora-gallery                      opens the window
//   velmora-gallery --render-pages DIR   renders every page to DIR/NN-name.png, and each of a
//                                        page's scenes (a menu or dialog open) to
//                                        DIR/NN-name-scene.png (or the window the scene opens),
//                                        and exits; fails if a page does
//                                        not load, QML warns or an item of a page reaches past
//                                        the page's edges
//   --width PX                           the window's width, for rendering at a phone's width
//   --quit-after-first-frame             exits once the window has drawn its first frame (the
//                                        start-up benchmark)
//   -reverse                             right to left
//
// TAVINORO_MOBILE=1 shows the phone form on a phone's screen, in tablet mode unless
// TAVINORO_TABLET_MODE says otherwise.
//
// It is an application of the library: its application object derives from the application
// base, the start-up class loads its main window, and its settings open in a configuration
// view.

#include "galleryapplication.h"
#include "gallerysoundtheme.h"

#include <tavinoroapp.h>
#include <yaboutdata.h>

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlError>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtMath>

#include <cstdio>

namespace {
// The build tree's modules while the gallery runs from the build tree; otherwise those installed
// beside it, wherever the installation put them.
QString qmlModulesPath()
{
    const QDir here(QCoreApplication::applicationDirPath());
    if (here.canonicalPath() == QDir(QStringLiteral(VELMORA_BUILD_BIN_DIR)).canonicalPath())
        return QStringLiteral(VELMORA_QML_BUILD_DIR);
    return QDir::cleanPath(here.absoluteFilePath(QStringLiteral(VELMORA_BIN_TO_QMLDIR)));
}

void settle(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Items that load in the background (the date pickers' day grids) are part of the
// picture: waits for them, a few seconds at most.
void settleLoading(QQmlEngine &engine)
{
    QQmlIncubationController *controller = engine.incubationController();
    QElapsedTimer timer;
    timer.start();
    while (controller && controller->incubatingObjectCount() > 0 && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

QString describe(const QQuickItem *item)
{
    QString text;
    for (const char *name : {"text", "title", "name"}) {
        text = item->property(name).toString();
        if (!text.isEmpty())
            break;
    }
    QString type = QString::fromLatin1(item->metaObject()->className());
    type.truncate(type.indexOf(QLatin1String("_QML")) < 0 ? type.size() : type.indexOf(QLatin1String("_QML")));
    return text.isEmpty() ? type : QStringLiteral("%1 \"%2\"").arg(type, text.left(40));
}

// The outermost visible items that reach past `left` or `right` (scene coordinates). What a
// horizontally scrolling view holds may lie outside; the view itself may not. Nor may an item
// that clips, whose children then show nothing outside it.
void itemsPastEdges(const QQuickItem *item, qreal left, qreal right, QStringList &found)
{
    const bool scrolls = item->inherits("QQuickFlickable")
        && item->property("contentWidth").toReal() > item->width() + 0.5;
    if (scrolls || item->clip())
        return;
    const auto children = item->childItems();
    for (const QQuickItem *child : children) {
        if (!child->isVisible() || qFuzzyIsNull(child->opacity()))
            continue;
        // An empty item that draws nothing shows nothing past the edge.
        if (!child->flags().testFlag(QQuickItem::ItemHasContents) && child->childItems().isEmpty())
            continue;
        // A view's content item is only a frame of reference (a mirrored list view's lies
        // beside the view); what it holds is checked.
        const bool contentOfView = item->inherits("QQuickFlickable");
        const QRectF box = child->mapRectToScene(child->boundingRect());
        if (!contentOfView && box.width() > 0 && box.height() > 0 && (box.left() < left - 0.5 || box.right() > right + 0.5)) {
            found.append(QStringLiteral("%1 spans %2 to %3 px, the page %4 to %5 px")
                             .arg(describe(child))
                             .arg(box.left(), 0, 'f', 1)
                             .arg(box.right(), 0, 'f', 1)
                             .arg(left, 0, 'f', 1)
                             .arg(right, 0, 'f', 1));
            continue;
        }
        itemsPastEdges(child, left, right, found);
    }
}

bool grabTo(QQuickWindow *window, const QString &file)
{
    if (!window->grabWindow().save(file)) {
        qCritical("Cannot write %s", qPrintable(file));
        return false;
    }
    std::printf("%s\n", qPrintable(file));
    return true;
}

int renderPages(QQmlApplicationEngine &engine, const QString &directory, int width, const int &warnings)
{
    auto window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window) {
        qCritical("The gallery window did not load");
        return 1;
    }
    if (width > 0)
        window->resize(width, window->height());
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
        settleLoading(engine);
        const QString name = pages.at(index).toMap().value(QStringLiteral("name")).toString();
        auto page = window->property("page").value<QQuickItem *>();
        if (!window->property("pageReady").toBool() || !page) {
            qCritical("Page %s did not load", qPrintable(name));
            ++failures;
            continue;
        }

        const QRectF area = page->mapRectToScene(page->boundingRect());
        QStringList outside;
        itemsPastEdges(page, area.left(), area.right(), outside);
        for (const QString &item : std::as_const(outside))
            qCritical("Page %s at %d px: %s", qPrintable(name), window->width(), qPrintable(item));
        failures += outside.isEmpty() ? 0 : 1;

        const QString base = QDir(directory).filePath(QStringLiteral("%1-%2").arg(index + 1, 2, 10, QLatin1Char('0')).arg(name));
        failures += grabTo(window, base + QStringLiteral(".png")) ? 0 : 1;

        const QStringList scenes = page->property("scenes").toStringList();
        for (const QString &scene : scenes) {
            // A scene may open a window of its own (the settings window): that one is shown.
            QVariant shown;
            QMetaObject::invokeMethod(page, "showScene", Q_RETURN_ARG(QVariant, shown), Q_ARG(QVariant, scene));
            settle(600);
            auto sceneWindow = qobject_cast<QQuickWindow *>(shown.value<QObject *>());
            failures += grabTo(sceneWindow ? sceneWindow : window, base + QLatin1Char('-') + scene + QStringLiteral(".png")) ? 0 : 1;
            QMetaObject::invokeMethod(page, "showScene", Q_ARG(QVariant, QString()));
            settle(400);
        }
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
} // namespace

int main(int argc, char *argv[])
{
    // A phone runs its applications in tablet mode: touch paddings, no hover.
    if (qEnvironmentVariableIsSet("TAVINORO_MOBILE") && !qEnvironmentVariableIsSet("TAVINORO_TABLET_MODE"))
        qputenv("TAVINORO_TABLET_MODE", qgetenv("TAVINORO_MOBILE"));

    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("velmora-gallery"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Velmora Gallery"));
    TavinoroApp tavinoroApp;

    QGuiApplication::setDesktopFileName(QStringLiteral("org.ovo.velmora.gallery"));
    setGalleryAboutData();

    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption renderOption(QStringLiteral("render-pages"),
                                    QStringLiteral("Render every page to PNG files in <dir> and exit."),
                                    QStringLiteral("dir"));
    QCommandLineOption widthOption(QStringLiteral("width"), QStringLiteral("The window's width in pixels."),
                                   QStringLiteral("px"));
    QCommandLineOption firstFrameOption(QStringLiteral("quit-after-first-frame"),
                                        QStringLiteral("Exit once the window has drawn its first frame."));
    parser.addOption(renderOption);
    parser.addOption(widthOption);
    parser.addOption(firstFrameOption);
    parser.process(app);
    bool widthOk = true;
    const int width = parser.isSet(widthOption) ? parser.value(widthOption).toInt(&widthOk) : 0;
    if (!widthOk || width < 0) {
        qCritical("--width takes a number of pixels, not %s", qPrintable(parser.value(widthOption)));
        return 2;
    }

    new GalleryApplication(parser.isSet(renderOption), &app);
    // Before the engine: the media page's sound picker lists this theme.
    const GallerySoundTheme soundTheme;
    QQmlApplicationEngine engine;
    engine.addImportPath(qmlModulesPath());
    int warnings = 0;
    QObject::connect(&engine, &QQmlEngine::warnings, &engine,
                     [&warnings](const QList<QQmlError> &list) { warnings += list.size(); });

    if (!tavinoroApp.start("org.ovo.velmora.gallery", "Main", &engine))
        return 1;

    if (parser.isSet(renderOption))
        return renderPages(engine, parser.value(renderOption), width, warnings);
    auto window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (window && width > 0)
        window->resize(width, window->height());
    if (window && parser.isSet(firstFrameOption))
        QObject::connect(window, &QQuickWindow::frameSwapped, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    return app.exec();
}
