// What assistive technology's press does to a button row: the row's action once when it has
// one, else the row's click. Qt 6.4's templates report every trigger of a button's action as
// a click of that button, so with an action the row tells of one click as well, exactly as
// for a pointer click.

#include "testsupport.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

class FormButtonAccessibilityTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // As with a screen reader running: rows made before that take their roles late.
    void initTestCase() { QAccessible::setActive(true); }
    void init() { failOnUnexpectedWarnings(); }

    void pressAction_data()
    {
        QTest::addColumn<bool>("withAction");
        QTest::newRow("with an action") << true;
        QTest::newRow("without an action") << false;
    }

    void pressAction()
    {
        QFETCH(bool, withAction);
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral(VELMORA_QML_BUILD_DIR));
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport QtQuick.Templates as T\nimport org.ovo.velmora.formcard\n"
                          "FormButtonDelegate { text: \"Row\"; property T.Action ownAction: T.Action { text: \"Act\" } }",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        auto *row = qobject_cast<QQuickItem *>(object.get());
        QVERIFY(row);
        QObject *action = row->property("ownAction").value<QObject *>();
        QVERIFY(action);
        QSignalSpy triggeredSpy(action, SIGNAL(triggered(QObject*)));
        if (withAction)
            row->setProperty("action", QVariant::fromValue(action));
        QSignalSpy clicked(row, SIGNAL(clicked()));

        QQuickWindow window;
        row->setParentItem(window.contentItem());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(row);
        QVERIFY(accessible);
        // The row asks for the Button role; Qt 6.4's templates replace a control's role with
        // their own when accessibility becomes active, so it is not checked here.
        QAccessibleActionInterface *actions = accessible->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());

        QCOMPARE(triggeredSpy.count(), withAction ? 1 : 0);
        QCOMPARE(clicked.count(), 1);
    }
};

QTEST_MAIN(FormButtonAccessibilityTest)
#include "tst_formbuttonaccessibility.moc"
