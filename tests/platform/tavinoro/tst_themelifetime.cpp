// A theme that stops existing while themes below it still name it as their parent: one with a
// colour set of its own (which takes nothing from its parent) as well as one that inherits.
// Both must let go of it, so that their next look at the item tree finds another parent.

#include "testsupport.h"

#include <QColor>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>
#include <QtQml/qqml.h>

#include <memory>

class ThemeLifetimeTest : public QObject
{
    Q_OBJECT

private:
    static QObject *themeOf(QObject *item)
    {
        const QMetaObject *mo = QMetaType::fromName("Theme*").metaObject();
        return qmlAttachedPropertiesObject(item, qmlAttachedPropertiesFunction(item, mo), false);
    }

private Q_SLOTS:
    void init() { failOnUnexpectedWarnings(); }

    void parentThemeDestroyedFirst_data()
    {
        QTest::addColumn<bool>("inherit");
        QTest::newRow("own colour set") << false;
        QTest::newRow("inherited colour set") << true;
    }

    void parentThemeDestroyedFirst()
    {
        QFETCH(bool, inherit);
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral(VELMORA_QML_BUILD_DIR));
        QQmlComponent component(&engine);
        component.setData(QByteArrayLiteral("import QtQuick\nimport org.ovo.tavinoro as Tavinoro\n"
                                            "Item {\n"
                                            "    property Item child: child\n"
                                            "    property Item elsewhere: elsewhere\n"
                                            "    Item {\n"
                                            "        id: parentItem\n"
                                            "        Tavinoro.Theme.colorSet: Tavinoro.Theme.View\n"
                                            "        Item {\n"
                                            "            id: child\n"
                                            "            Tavinoro.Theme.colorSet: Tavinoro.Theme.Button\n"
                                            "            Tavinoro.Theme.inherit: ")
                              + (inherit ? "true" : "false")
                              + QByteArrayLiteral("\n        }\n    }\n    Item { id: elsewhere }\n}\n"),
                          QUrl());
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto child = root->property("child").value<QQuickItem *>();
        QObject *parentTheme = themeOf(child->parentItem());
        QVERIFY(parentTheme);
        QVERIFY(themeOf(child));

        delete parentTheme;
        child->setParentItem(root->property("elsewhere").value<QQuickItem *>());
        QObject *theme = themeOf(child);
        // Nothing above to inherit from: its own set.
        QCOMPARE(theme->property("colorSet").toInt(), 2); // Button
        QVERIFY(theme->property("backgroundColor").value<QColor>().isValid());
    }
};

QTEST_MAIN(ThemeLifetimeTest)
#include "tst_themelifetime.moc"
