// The start-up benchmark's counterpart of the gallery: a plain Qt Quick Controls window with a
// StackView of the gallery's pages, started the plain way; it exits after its first frame.

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>

#include <ylocalizedcontext.h>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral(VELMORA_QML_BUILD_DIR));
    // The pages' texts are translated.
    engine.rootContext()->setContextObject(new YLocalizedContext(&engine));
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/BenchPlainGallery/PlainMain.qml")));
    auto window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (!window)
        return 1;
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    return app.exec();
}
