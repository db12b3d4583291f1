// Creation cost of avatars, the component most likely to stand in every row of a list,
// against a hand-written disc with initials built from plain Qt Quick items.

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

class ComponentsBenchmark : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;

    void createMany(const QByteArray &imports, const QByteArray &item)
    {
        const QByteArray source = imports + "\nFlow { width: 400; Repeater { model: 500; " + item + " } }";
        QQmlComponent component(engine.get());
        component.setData(source, QUrl(QStringLiteral("qrc:/bench/inline.qml")));
        if (!component.isReady())
            qFatal("%s", qPrintable(component.errorString()));
        QBENCHMARK {
            std::unique_ptr<QObject> flow(component.create());
            qobject_cast<QQuickItem *>(flow.get())->setParentItem(window->contentItem());
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath(QStringLiteral(VELMORA_QML_BUILD_DIR));
        window = std::make_unique<QQuickWindow>();
        window->resize(400, 600);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void cleanupTestCase()
    {
        window.reset();
        engine.reset();
    }

    void createAvatars()
    {
        createMany("import QtQuick\nimport org.ovo.velmora.components",
                   "Avatar { required property int index; name: \"Person \" + index }");
    }

    void createPlainDiscs()
    {
        createMany("import QtQuick",
                   "Rectangle { required property int index; width: 48; height: 48; radius: 24;"
                   " border.width: 1.25; border.color: \"#3daee9\"; color: Qt.tint(\"white\", \"#123daee9\");"
                   " Text { anchors.fill: parent; text: (\"Person \" + index)[0];"
                   " horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter } }");
    }
};

QTEST_MAIN(ComponentsBenchmark)
#include "bench_components.moc"
