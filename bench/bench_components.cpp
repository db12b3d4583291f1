// Creation cost of avatars, the component most likely to stand in every row of a list,
// against a hand-written disc with initials built from plain Qt Quick items.

#include "qmlbenchmark.h"

#include <QGuiApplication>
#include <QTest>

#include <memory>

class ComponentsBenchmark : public QmlBenchmark
{
    Q_OBJECT

private:

    void createMany(const QByteArray &imports, const QByteArray &item)
    {
        const QByteArray source = imports + "\nFlow { width: 400; Repeater { model: 500; " + item + " } }";
        measureCreation(*compile(source));
    }

private Q_SLOTS:
    void initTestCase() { setUpScene(); }
    void cleanupTestCase() { tearDownScene(); }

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
