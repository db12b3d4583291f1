// Renders the scenes in a folder to PNG files, so that a change can be shown to leave every
// component pixel for pixel as it was, and compares two such folders.
//
//   velmora-render-scenes --qml-dir <build>/qml --scenes DIR --output OUT
//       renders every scene in the Basic and Material styles, left to right and right to left,
//       each pair in a process of its own, to OUT/<scene>-<style>-<ltr|rtl>.png
//   ... --controls-style Basic --direction rtl [--scene NAME]...
//       one style and direction (and only the scenes named), in this process
//   velmora-render-scenes --compare REF --output OUT
//       compares OUT with REF pixel for pixel; writes OUT/diff/<image> for each image that
//       differs, prints them and exits with 1
//
// A scene is a QML file whose root item has a fixed size. It may declare `focusItem` (given
// the keyboard focus, by Tab, once the window is active), `hoverItem` (the pointer is moved
// over its centre), `prepare()` (called once the window is shown, to open pop-ups) and
// `forms`, a list of "mobile" and "tablet": the scene is then also rendered with
// Tavinoro.Settings.isMobile or tabletMode set from the start, as <scene>-<form>-... . A scene
// renders in a Tavinoro.ApplicationWindow of its size, in the software scene graph at a device
// pixel ratio of 1. Time is virtual: the framework's durations are 0 and animations advance in
// fixed steps until they are over, so that two runs give the same pixels. A QML warning, a
// scene that fails to load or an image of one colour fails the run.

#include <QAnimationDriver>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QMetaMethod>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlError>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>

#ifdef VELMORA_HAVE_I18N
#include <ylocalizedcontext.h>
#endif

namespace {

const QStringList kStyles = {QStringLiteral("Basic"), QStringLiteral("Material")};
const QStringList kDirections = {QStringLiteral("ltr"), QStringLiteral("rtl")};
constexpr int kFrameMilliseconds = 16;
// Set for the processes renderAll() starts, which must never start more.
const char kChildVariable[] = "VELMORA_RENDER_SCENES_CHILD";
// Long enough for the styles' own fixed-length transitions and ripples.
constexpr int kSettleMilliseconds = 3000;

void report(const char *format, const QString &text)
{
    std::fprintf(stderr, format, qPrintable(text));
    std::fflush(stderr);
}

// Animation time that moves only when told to.
class SteppedClock : public QAnimationDriver
{
public:
    void advance() override
    {
        m_elapsed += kFrameMilliseconds;
        advanceAnimation();
    }
    qint64 elapsed() const override { return m_elapsed; }

private:
    qint64 m_elapsed = 0;
};

SteppedClock *g_clock = nullptr;
int g_warnings = 0;
QtMessageHandler g_previousHandler = nullptr;

void countWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        ++g_warnings;
    g_previousHandler(type, context, message);
}

void settle(int milliseconds)
{
    for (int elapsed = 0; elapsed < milliseconds; elapsed += kFrameMilliseconds) {
        g_clock->advance();
        QCoreApplication::processEvents();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Images load in threads of their own, in real time.
bool imagesLoading(const QQuickItem *item)
{
    if (item->inherits("QQuickImageBase") && item->property("status").toInt() == 2 /* Image.Loading */)
        return true;
    const QList<QQuickItem *> children = item->childItems();
    for (const QQuickItem *child : children) {
        if (imagesLoading(child))
            return true;
    }
    return false;
}

bool waitForImages(QQuickWindow *window)
{
    QElapsedTimer timer;
    timer.start();
    while (imagesLoading(window->contentItem())) {
        if (timer.elapsed() > 10000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

bool hasMethod(const QObject *object, const char *signature)
{
    return object->metaObject()->indexOfMethod(signature) >= 0;
}

QQuickItem *itemProperty(const QObject *object, const char *name)
{
    return object->property(name).value<QQuickItem *>();
}

bool isOneColour(const QImage &grabbed)
{
    const QImage image = grabbed.convertToFormat(QImage::Format_ARGB32);
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] != first)
                return false;
        }
    }
    return true;
}

// Right to left, mirroring starts at the window's root item, so that the pop-ups in its
// overlay are mirrored as the content is.
const char kHost[] = R"(import QtQuick
import org.ovo.tavinoro as Tavinoro

Tavinoro.ApplicationWindow {
    Component.onCompleted: {
        contentItem.parent.LayoutMirroring.enabled = Qt.application.layoutDirection === Qt.RightToLeft
        contentItem.parent.LayoutMirroring.childrenInherit = true
    }
}
)";

class SceneRenderer
{
public:
    SceneRenderer(const QString &qmlDir, const QString &output, const QString &suffix)
        : m_qmlDir(qmlDir)
        , m_output(output)
        , m_suffix(suffix)
    {
    }

    // The scene in its desktop form, then in each other form it asks for.
    bool render(const QString &path)
    {
        QStringList forms;
        bool ok = render(path, QString(), &forms);
        for (const QString &form : std::as_const(forms)) {
            if (form != QLatin1String("mobile") && form != QLatin1String("tablet")) {
                report("FAIL   %s\n", QFileInfo(path).completeBaseName() + QStringLiteral(": unknown form ") + form);
                ok = false;
                continue;
            }
            ok = render(path, form, nullptr) && ok;
        }
        return ok;
    }

private:
    // Each rendering gets an engine of its own, so that no engine state carries over; the
    // framework's settings are the process's and are set anew.
    bool render(const QString &path, const QString &form, QStringList *forms)
    {
        QString name = QFileInfo(path).completeBaseName();
        if (!form.isEmpty())
            name += QLatin1Char('-') + form;
        const int warningsBefore = g_warnings;
        QQmlEngine engine;
        engine.addImportPath(m_qmlDir);
#ifdef VELMORA_HAVE_I18N
        engine.rootContext()->setContextObject(new YLocalizedContext(&engine));
#endif

        QQmlComponent hostComponent(&engine);
        hostComponent.setData(kHost, QUrl::fromLocalFile(QFileInfo(path).absolutePath() + QStringLiteral("/scene-host.qml")));
        std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(hostComponent.create()));
        if (!window) {
            report("FAIL   %s\n", name + QStringLiteral(": the window does not load: ") + hostComponent.errorString());
            return false;
        }
        if (!setUpFramework(engine, form)) {
            report("FAIL   %s\n", name + QStringLiteral(": no Tavinoro.Units or Tavinoro.Settings"));
            return false;
        }

        QQmlComponent sceneComponent(&engine, QUrl::fromLocalFile(path));
        if (!sceneComponent.isReady()) {
            report("FAIL   %s\n", name + QStringLiteral(": ") + sceneComponent.errorString());
            return false;
        }
        QObject *object = sceneComponent.beginCreate(engine.rootContext());
        auto *scene = qobject_cast<QQuickItem *>(object);
        if (!scene) {
            delete object;
            report("FAIL   %s\n", name + QStringLiteral(": ") + sceneComponent.errorString());
            return false;
        }
        // In the window before its bindings run, as a page of an application is.
        scene->setParentItem(window->contentItem());
        sceneComponent.completeCreate();
        std::unique_ptr<QQuickItem> sceneOwner(scene);
        if (forms)
            *forms = scene->property("forms").toStringList();

        window->resize(qRound(scene->width()), qRound(scene->height()));
        window->show();
        window->requestActivate();
        if (!QTest::qWaitForWindowActive(window.get())) {
            report("FAIL   %s\n", name + QStringLiteral(": the window does not become active"));
            return false;
        }
        if (QQuickItem *focus = itemProperty(scene, "focusItem"))
            QMetaObject::invokeMethod(focus, "forceActiveFocus", Q_ARG(Qt::FocusReason, Qt::TabFocusReason));
        if (hasMethod(scene, "prepare()"))
            QMetaObject::invokeMethod(scene, "prepare");
        settle(kSettleMilliseconds);
        if (QQuickItem *hover = itemProperty(scene, "hoverItem")) {
            const QPointF centre = hover->mapToScene(QPointF(hover->width() / 2, hover->height() / 2));
            QTest::mouseMove(window.get(), centre.toPoint());
            settle(kSettleMilliseconds);
        }

        if (!waitForImages(window.get())) {
            report("FAIL   %s\n", name + QStringLiteral(": images still loading after 10 s"));
            return false;
        }
        settle(kSettleMilliseconds);
        const QImage image = window->grabWindow();
        const QString file = QDir(m_output).filePath(QStringLiteral("%1-%2.png").arg(name, m_suffix));
        bool ok = true;
        if (image.isNull() || isOneColour(image)) {
            report("FAIL   %s\n", name + QStringLiteral(": the scene shows nothing"));
            ok = false;
        } else if (!image.save(file)) {
            report("FAIL   %s\n", QStringLiteral("cannot write ") + file);
            ok = false;
        }
        if (g_warnings != warningsBefore) {
            report("FAIL   %s\n", name + QStringLiteral(": warnings while rendering"));
            ok = false;
        }
        if (ok)
            std::printf("%s\n", qPrintable(file));
        window->hide();
        return ok;
    }

    static QObject *frameworkSingleton(QQmlEngine &engine, const char *name)
    {
        const int typeId = qmlTypeId("org.ovo.tavinoro", 1, 0, name);
        return typeId >= 0 ? engine.singletonInstance<QObject *>(typeId) : nullptr;
    }

    static bool setUpFramework(QQmlEngine &engine, const QString &form)
    {
        QObject *units = frameworkSingleton(engine, "Units");
        QObject *settings = frameworkSingleton(engine, "Settings");
        if (!units || !settings)
            return false;
        for (const char *duration : {"veryShortDuration", "shortDuration", "longDuration", "veryLongDuration",
                                     "toolTipDelay"})
            units->setProperty(duration, 0);
        settings->setProperty("isMobile", form == QLatin1String("mobile"));
        settings->setProperty("tabletMode", form == QLatin1String("tablet"));
        settings->setProperty("hasTransientTouchInput", false);
        return true;
    }

    QString m_qmlDir;
    QString m_output;
    QString m_suffix;
};

QStringList sceneFiles(const QString &dir, const QStringList &only)
{
    QStringList files;
    const QFileInfoList entries = QDir(dir).entryInfoList({QStringLiteral("*.qml")}, QDir::Files, QDir::Name);
    for (const QFileInfo &entry : entries) {
        if (only.isEmpty() || only.contains(entry.completeBaseName()))
            files.append(entry.absoluteFilePath());
    }
    return files;
}

int renderHere(const QString &qmlDir, const QString &scenesDir, const QString &output, const QString &style,
               const QString &direction, const QStringList &only)
{
    const QStringList files = sceneFiles(scenesDir, only);
    if (files.isEmpty()) {
        report("FAIL   %s\n", QStringLiteral("no scenes in ") + scenesDir);
        return 1;
    }
    // The scene graph makes its render loop with the first window; the clock goes in after it.
    { QQuickWindow first; }
    SteppedClock clock;
    clock.install();
    g_clock = &clock;

    SceneRenderer renderer(qmlDir, output, style + QLatin1Char('-') + direction);
    int failures = 0;
    for (const QString &file : files) {
        if (!renderer.render(file))
            ++failures;
    }
    return failures > 0 ? 1 : 0;
}

// Every style and direction, each in a process of its own: the style is fixed at the first
// import of the Controls.
int renderAll(const QStringList &arguments, int jobs)
{
    struct Run
    {
        QStringList arguments;
        std::unique_ptr<QProcess> process;
    };
    std::vector<Run> runs;
    for (const QString &style : kStyles) {
        for (const QString &direction : kDirections) {
            QStringList args = arguments;
            args << QStringLiteral("--controls-style") << style << QStringLiteral("--direction") << direction;
            runs.push_back({args, nullptr});
        }
    }
    int failures = 0;
    size_t next = 0;
    std::vector<Run *> running;
    while (next < runs.size() || !running.empty()) {
        while (next < runs.size() && int(running.size()) < jobs) {
            Run &run = runs[next++];
            run.process = std::make_unique<QProcess>();
            run.process->setProcessChannelMode(QProcess::ForwardedChannels);
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QString::fromLatin1(kChildVariable), QStringLiteral("1"));
            run.process->setProcessEnvironment(environment);
            run.process->start(QCoreApplication::applicationFilePath(), run.arguments);
            running.push_back(&run);
        }
        Run *done = running.front();
        done->process->waitForFinished(-1);
        if (done->process->exitStatus() != QProcess::NormalExit || done->process->exitCode() != 0) {
            report("FAIL   %s\n", QStringLiteral("renderer run: ") + done->arguments.join(QLatin1Char(' ')));
            ++failures;
        }
        running.erase(running.begin());
    }
    return failures > 0 ? 1 : 0;
}

// Differing pixels in red over a faded copy of the new image.
QImage diffImage(const QImage &reference, const QImage &image, int *differing)
{
    QImage diff(image.size(), QImage::Format_ARGB32);
    *differing = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *a = reinterpret_cast<const QRgb *>(reference.constScanLine(y));
        const QRgb *b = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        QRgb *out = reinterpret_cast<QRgb *>(diff.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (a[x] != b[x]) {
                ++*differing;
                out[x] = qRgb(255, 0, 0);
            } else {
                const int grey = 192 + qGray(b[x]) / 4;
                out[x] = qRgb(grey, grey, grey);
            }
        }
    }
    return diff;
}

int compare(const QString &referenceDir, const QString &outputDir)
{
    const QStringList filters = {QStringLiteral("*.png")};
    QStringList names = QDir(referenceDir).entryList(filters, QDir::Files, QDir::Name);
    for (const QString &name : QDir(outputDir).entryList(filters, QDir::Files, QDir::Name)) {
        if (!names.contains(name))
            names.append(name);
    }
    names.sort();
    if (names.isEmpty()) {
        report("FAIL   %s\n", QStringLiteral("no images in ") + referenceDir + QStringLiteral(" or ") + outputDir);
        return 1;
    }
    const QString diffDir = QDir(outputDir).filePath(QStringLiteral("diff"));
    QDir(diffDir).removeRecursively();
    int differences = 0;
    for (const QString &name : names) {
        const QImage reference(QDir(referenceDir).filePath(name));
        const QImage image(QDir(outputDir).filePath(name));
        if (reference.isNull() || image.isNull()) {
            std::printf("MISSING %s (only in %s)\n", qPrintable(name),
                        qPrintable(reference.isNull() ? outputDir : referenceDir));
            ++differences;
            continue;
        }
        if (reference.size() != image.size()) {
            std::printf("SIZE    %s: %dx%d, was %dx%d\n", qPrintable(name), image.width(), image.height(),
                        reference.width(), reference.height());
            ++differences;
            continue;
        }
        int differing = 0;
        const QImage diff = diffImage(reference.convertToFormat(QImage::Format_ARGB32),
                                      image.convertToFormat(QImage::Format_ARGB32), &differing);
        if (differing == 0)
            continue;
        QDir().mkpath(diffDir);
        const QString diffFile = QDir(diffDir).filePath(name);
        diff.save(diffFile);
        std::printf("DIFFERS %s: %d pixels, see %s\n", qPrintable(name), differing, qPrintable(diffFile));
        ++differences;
    }
    std::printf("%d of %lld images differ\n", differences, static_cast<long long>(names.size()));
    return differences > 0 ? 1 : 0;
}

} // namespace

int main(int argc, char **argv)
{
    // The same pixels on every machine that has the same fonts: no display, no scaling.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QT_SCALE_FACTOR", "1");
    // As on a desktop with a mouse; the offscreen platform asks for no hover effects.
    qputenv("QT_QUICK_CONTROLS_HOVER_ENABLED", "1");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qunsetenv("QT_QUICK_CONTROLS_STYLE");
    for (const char *name : {"TAVINORO_MOBILE", "TAVINORO_TABLET_MODE", "TAVINORO_TOUCH"})
        qunsetenv(name);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // Without one, Qt warns at the first look-up.
    QTemporaryDir runtimeDir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtimeDir.isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir.path()));

    QGuiApplication app(argc, argv);
    QGuiApplication::styleHints()->setCursorFlashTime(0);

    g_previousHandler = qInstallMessageHandler(countWarnings);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Renders component scenes to PNG files and compares them."));
    parser.addHelpOption();
    const QCommandLineOption qmlDirOption(QStringLiteral("qml-dir"), QStringLiteral("QML import folder of a build."),
                                          QStringLiteral("dir"));
    const QCommandLineOption scenesOption(QStringLiteral("scenes"), QStringLiteral("Folder of scene files."),
                                          QStringLiteral("dir"));
    const QCommandLineOption outputOption(QStringLiteral("output"), QStringLiteral("Folder of the images."),
                                          QStringLiteral("dir"));
    // Not "--style": QGuiApplication takes that one for itself.
    const QCommandLineOption styleOption(QStringLiteral("controls-style"),
                                         QStringLiteral("Render in this Qt Quick Controls style only."),
                                         QStringLiteral("name"));
    const QCommandLineOption directionOption(QStringLiteral("direction"), QStringLiteral("ltr or rtl."),
                                             QStringLiteral("direction"));
    const QCommandLineOption sceneOption(QStringLiteral("scene"), QStringLiteral("Render only this scene (repeatable)."),
                                         QStringLiteral("name"));
    const QCommandLineOption jobsOption(QStringLiteral("jobs"), QStringLiteral("Renderer processes at a time (default 2)."),
                                        QStringLiteral("n"), QStringLiteral("2"));
    const QCommandLineOption compareOption(QStringLiteral("compare"),
                                           QStringLiteral("Compare the images in --output with those in <dir>."),
                                           QStringLiteral("dir"));
    parser.addOptions({qmlDirOption, scenesOption, outputOption, styleOption, directionOption, sceneOption,
                       jobsOption, compareOption});
    parser.process(app);

    if (!parser.isSet(outputOption)) {
        report("%s\n", QStringLiteral("velmora-render-scenes: --output is required"));
        return 2;
    }
    const QString output = QDir(parser.value(outputOption)).absolutePath();

    if (parser.isSet(scenesOption)) {
        if (!parser.isSet(qmlDirOption)) {
            report("%s\n", QStringLiteral("velmora-render-scenes: rendering needs --qml-dir"));
            return 2;
        }
        QDir().mkpath(output);
        const QString qmlDir = QDir(parser.value(qmlDirOption)).absolutePath();
        const QString scenesDir = QDir(parser.value(scenesOption)).absolutePath();
        int result = 0;
        if (parser.isSet(styleOption) || qEnvironmentVariableIsSet(kChildVariable)) {
            const QString style = parser.value(styleOption);
            const QString direction = parser.value(directionOption);
            if (style.isEmpty() || !kDirections.contains(direction)) {
                report("%s\n", QStringLiteral("velmora-render-scenes: give --controls-style and --direction ltr or rtl"));
                return 2;
            }
            QQuickStyle::setStyle(style);
            QGuiApplication::setLayoutDirection(direction == QLatin1String("rtl") ? Qt::RightToLeft
                                                                                   : Qt::LeftToRight);
            result = renderHere(qmlDir, scenesDir, output, style, direction, parser.values(sceneOption));
        } else {
            QStringList arguments = {QStringLiteral("--qml-dir"), qmlDir, QStringLiteral("--scenes"), scenesDir,
                                     QStringLiteral("--output"), output};
            for (const QString &scene : parser.values(sceneOption))
                arguments << QStringLiteral("--scene") << scene;
            result = renderAll(arguments, qMax(1, parser.value(jobsOption).toInt()));
        }
        if (result != 0 || !parser.isSet(compareOption))
            return result;
    }

    if (parser.isSet(compareOption))
        return compare(QDir(parser.value(compareOption)).absolutePath(), output);
    if (!parser.isSet(scenesOption)) {
        report("%s\n", QStringLiteral("velmora-render-scenes: give --scenes, --compare or both"));
        return 2;
    }
    return 0;
}
