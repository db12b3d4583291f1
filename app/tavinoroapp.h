#pragma once

#include "tavinoroapp_export.h"

#include <QAnyStringView>
#include <QObject>

#include <memory>

class QQmlApplicationEngine;
class TavinoroAppPrivate;

// Prepares the process for a Tavinoro application and loads the application's main QML type:
//
//     QGuiApplication app(argc, argv);
//     TavinoroApp tavinoroApp;
//     QQmlApplicationEngine engine;
//     if (!tavinoroApp.start("org.example.notes", "Main", &engine))
//         return 1;
//     return app.exec();
class TAVINOROAPP_EXPORT TavinoroApp : public QObject
{
public:
    // Process-wide, and in force after the object is gone: the default surface format asks
    // for reset notification, the colour-scheme manager exists, and Qt Quick Controls use the
    // style "org.ovo.calvan". Call it before any QML is loaded.
    TavinoroApp();
    ~TavinoroApp() override;

    // Makes the translation calls (i18nd() and the others) available to the engine's QML: a
    // root context whose context object is not a YLocalizedContext gets one, owned by the
    // engine. Then loads `typeName` of the module `uri` into the engine. True when that made
    // a root object; otherwise the engine has reported why.
    bool start(QAnyStringView uri, QAnyStringView typeName, QQmlApplicationEngine *engine);

private:
    std::unique_ptr<TavinoroAppPrivate> d;
};
