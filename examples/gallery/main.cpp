// The gallery: one page per module, each component in its states.
//
//   velmora-gallery                      opens the window
//   velmora-gallery --render-pages DIR   renders every page to DIR/NN-name.png, and each of a
//                                        page's scenes (a menu or dialog open) to
//                                        DIR/NN-name-scene.png, and exits; fails if a page does
//                                        not load, QML warns or an item of a page reaches past
//                                        the page's edges
//   --width PX                           the window's width, for rendering at a phone's width
//   -reverse                             right to left
//
// TAVINORO_MOBILE=1 shows the phone form on a phone's screen, in tablet mode unless
// TAVINORO_TABLET_MODE says otherwise.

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

#include <cstdio>

#ifdef VELMORA_HAVE_I18N
#include <ylocalizedcontext.h>
#endif

#include "gallerysoundtheme.h"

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
// horizontally scrolling view holds may lie outside; the view itself may not.
void itemsPastEdges(const QQuickItem *item, qreal left, qreal right, QStringList &found)
{
    const bool scrolls = item->inherits("QQuickFlickable")
        && item->property("contentWidth").toReal() > item->width() + 0.5;
    if (scrolls)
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
            QMetaObject::invokeMethod(page, "showScene", Q_ARG(QVariant, scene));
            settle(600);
            failures += grabTo(window, base + QLatin1Char('-') + scene + QStringLiteral(".png")) ? 0 : 1;
            QMetaObject::invokeMethod(page, "showScene", Q_ARG(QVariant, QString()));
            settle(400);
        }
    }
    if (warnings > 0)
        qCritical("%d QML warning(s) while rendering", warnings);
    return failures > 0 || warnings > 0 ? 1 : 0;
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

    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption renderOption(QStringLiteral("render-pages"),
                                    QStringLiteral("Render every page to PNG files in <dir> and exit."),
                                    QStringLiteral("dir"));
    QCommandLineOption widthOption(QStringLiteral("width"), QStringLiteral("The window's width in pixels."),
                                   QStringLiteral("px"));
    parser.addOption(renderOption);
    parser.addOption(widthOption);
    parser.process(app);
    bool widthOk = true;
    const int width = parser.isSet(widthOption) ? parser.value(widthOption).toInt(&widthOk) : 0;
    if (!widthOk || width < 0) {
        qCritical("--width takes a number of pixels, not %s", qPrintable(parser.value(widthOption)));
        return 2;
    }

    // Before the engine: the media page's sound picker lists this theme.
    const GallerySoundTheme soundTheme;
    QQmlApplicationEngine engine;
    engine.addImportPath(qmlModulesPath());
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
        return renderPages(engine, parser.value(renderOption), width, warnings);
    if (width > 0) {
        if (auto window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst()))
            window->resize(width, window->height());
    }
    return app.exec();
}
