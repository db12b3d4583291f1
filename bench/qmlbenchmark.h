#pragma once

// What every QML benchmark shares: an engine that sees the build tree's modules, a shown
// window to put the created items in, and the measured creation itself.

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

class QmlBenchmark : public QObject
{
protected:
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;

    void setUpScene(const QSize &size = QSize(400, 600))
    {
        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath(QStringLiteral(VELMORA_QML_BUILD_DIR));
        window = std::make_unique<QQuickWindow>();
        window->resize(size);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void tearDownScene()
    {
        window.reset();
        engine.reset();
    }

    std::unique_ptr<QQmlComponent> compile(const QByteArray &source)
    {
        auto component = std::make_unique<QQmlComponent>(engine.get());
        component->setData(source, QUrl(QStringLiteral("qrc:/bench/inline.qml")));
        if (!component->isReady())
            qFatal("%s", qPrintable(component->errorString()));
        return component;
    }

    // Creates the component's item in the window on every iteration, and deletes it again.
    // The types load and compile on the first creation, which is not measured.
    void measureCreation(QQmlComponent &component, const QVariantMap &properties = {})
    {
        delete component.createWithInitialProperties(properties);
        QBENCHMARK {
            std::unique_ptr<QObject> object(component.createWithInitialProperties(properties));
            qobject_cast<QQuickItem *>(object.get())->setParentItem(window->contentItem());
        }
    }
};
