/*
 * Sets process-wide Qt defaults in the constructor, then loads one QML type into the engine passed
 * to start(). The constructor has to run first, because style and surface format take effect only
 * on what is created afterwards. Both loading branches end in the same comparison of root object
 * counts, which decides the result.
 */
#include "tavinoroapp.h"

#include <componentbyname.h>
#include <ycolorschememanager.h>
#include <ylocalizedcontext.h>

#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickStyle>
#include <QSurfaceFormat>

Q_LOGGING_CATEGORY(lcTavinoroApp, "org.ovo.velmora.app")

class TavinoroAppPrivate
{
};

TavinoroApp::TavinoroApp()
    : d(std::make_unique<TavinoroAppPrivate>())
{
    // Starting from the current default keeps options that were set earlier.
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setOption(QSurfaceFormat::ResetNotification);
    QSurfaceFormat::setDefaultFormat(format);

    YColorSchemeManager::instance();

    QQuickStyle::setStyle(QStringLiteral("org.ovo.calvan"));
}

TavinoroApp::~TavinoroApp() = default;

bool TavinoroApp::start(QAnyStringView uri, QAnyStringView typeName, QQmlApplicationEngine *engine)
{
    if (!engine) {
        qCWarning(lcTavinoroApp) << "start: no engine to load" << uri.toString() << typeName.toString() << "into";
        return false;
    }
    QQmlContext *context = engine->rootContext();
    // Done before loading, since bindings are evaluated while objects are created. A second
    // start() on the same engine keeps the first context.
    if (!qobject_cast<YLocalizedContext *>(context->contextObject()))
        context->setContextObject(new YLocalizedContext(engine));

    // What the engine had before does not tell whether this load worked.
    const qsizetype rootObjectsBefore = engine->rootObjects().size();
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    engine->loadFromModule(uri, typeName);
#else
    const QString uriText = uri.toString();
    const QString typeText = typeName.toString();
    if (!VelmoraComponentByName::isValid(uriText, typeText)) {
        qCWarning(lcTavinoroApp) << "start: not a module URI and a type name:" << uriText << typeText;
        return false;
    }
    // Where Qt 6.5 looks for modules compiled into the application, last, as it does.
    const QString resourceModules = QStringLiteral("qrc:/qt/qml");
    // Appending only when absent keeps repeated starts from lengthening the list.
    QStringList importPaths = engine->importPathList();
    if (!importPaths.contains(resourceModules)) {
        importPaths.append(resourceModules);
        engine->setImportPathList(importPaths);
    }
    engine->loadData(VelmoraComponentByName::document(uriText, typeText),
                     VelmoraComponentByName::documentUrl(uriText, typeText));
#endif
    // With one root from an earlier start, a failed load compares 1 > 1 and gives false.
    return engine->rootObjects().size() > rootObjectsBefore;
}
