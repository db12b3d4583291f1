// Creation cost of the components most likely to stand many times on a page, each against the
// plain Qt Quick items or Basic controls that draw the same: avatars against a hand-drawn disc
// with a letter, floating buttons against round buttons, the segmented button against a row of
// buttons.

#include "qmlbenchmark.h"

#include <QGuiApplication>
#include <QTest>

#include <memory>

// Qt Test runs each slot once per row of the `_data` slot with the same name plus that suffix, so
// the two names must stay in step.
class ComponentsBenchmark : public QmlBenchmark
{
    Q_OBJECT

private:
    // `item` must be one complete object declaration, since it becomes the Repeater's delegate.
    // The calling slot needs a `_data` slot that fills the "count" column, because the count is
    // fetched here and not passed in.
    void createMany(const QByteArray &imports, const QByteArray &item)
    {
        QFETCH(int, count);
        const QByteArray source = imports + "\nFlow { width: 400; Repeater { model: " + QByteArray::number(count)
                                  + "; " + item + " } }";
        // The temporary that compile() returns lives until this statement ends, so the component
        // outlasts the measurement.
        measureCreation(*compile(source));
    }

    // The same numbers for a component and what it is compared with.
    static void counts(std::initializer_list<int> values)
    {
        // The column has to exist before rows are added. The value doubles as the row's name, so
        // 4000 is reported as "4000".
        QTest::addColumn<int>("count");
        for (int value : values)
            QTest::addRow("%d", value) << value;
    }

private Q_SLOTS:
    // One scene serves all cases and is torn down after the last.
    void initTestCase() { setUpScene(); }
    void cleanupTestCase() { tearDownScene(); }

    // Two sizes show how the cost grows: if it is linear, 4000 items take about four times as long
    // as 1000.
    void createAvatars_data() { counts({1000, 4000}); }
    void createAvatars()
    {
        createMany("import QtQuick\nimport org.ovo.velmora.components",
                   "Avatar { required property int index; name: \"Person \" + index }");
    }

    void createPlainDiscs_data() { counts({1000, 4000}); }
    void createPlainDiscs()
    {
        // A radius of 24 on a 48 by 48 rectangle gives a full circle. The letter is the first
        // character of "Person 17", so it is "P" for every index.
        createMany("import QtQuick",
                   "Rectangle { required property int index; width: 48; height: 48; radius: 24;"
                   " border.width: 1.25; border.color: \"#3daee9\"; color: Qt.tint(\"white\", \"#123daee9\");"
                   " Text { anchors.fill: parent; text: (\"Person \" + index)[0];"
                   " horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter } }");
    }

    void createFloatingButtons_data() { counts({1000}); }
    void createFloatingButtons()
    {
        createMany("import QtQuick\nimport org.ovo.velmora.components",
                   "FloatingButton { icon.name: \"list-add\"; text: \"Add\" }");
    }

    void createPlainRoundButtons_data() { counts({1000}); }
    void createPlainRoundButtons()
    {
        // IconOnly keeps the text set but undrawn.
        createMany("import QtQuick\nimport QtQuick.Controls.Basic",
                   "RoundButton { icon.name: \"list-add\"; text: \"Add\"; display: AbstractButton.IconOnly }");
    }

    void createDoubleFloatingButtons_data() { counts({1000}); }
    void createDoubleFloatingButtons()
    {
        createMany("import QtQuick\nimport org.ovo.tavinoro as Tavinoro\nimport org.ovo.velmora.components",
                   "DoubleFloatingButton { leadingAction: Tavinoro.Action { icon.name: \"zoom-out\" }"
                   " trailingAction: Tavinoro.Action { icon.name: \"zoom-in\" } }");
    }

    void createPlainButtonPairs_data() { counts({1000}); }
    void createPlainButtonPairs()
    {
        // Each item holds two buttons, so a count of 1000 creates 2000 of them; compare per pair,
        // not per button.
        createMany("import QtQuick\nimport QtQuick.Controls.Basic",
                   "Row { RoundButton { display: AbstractButton.IconOnly; action: Action { icon.name: \"zoom-out\" } }"
                   " RoundButton { display: AbstractButton.IconOnly; action: Action { icon.name: \"zoom-in\" } } }");
    }

    void createSegmentedButtons_data() { counts({1000}); }
    void createSegmentedButtons()
    {
        // Three actions per item, with the same labels as createPlainButtonRows(); change both
        // together or the comparison no longer holds.
        createMany("import QtQuick\nimport QtQuick.Controls\nimport org.ovo.velmora.components",
                   "SegmentedButton { actions: [Action { text: \"Day\" }, Action { text: \"Week\" },"
                   " Action { text: \"Month\" }] }");
    }

    void createPlainButtonRows_data() { counts({1000}); }
    void createPlainButtonRows()
    {
        // At a count of 1000 this makes 3000 buttons, each with its own action.
        createMany("import QtQuick\nimport QtQuick.Layouts\nimport QtQuick.Controls.Basic",
                   "RowLayout { spacing: 2; Button { action: Action { text: \"Day\" } }"
                   " Button { action: Action { text: \"Week\" } } Button { action: Action { text: \"Month\" } } }");
    }
};

QTEST_MAIN(ComponentsBenchmark)
#include "bench_components.moc"
