// Creation cost of form rows in a card: the button row against a plain Qt Quick Controls
// ItemDelegate with the same text and icon, in a column of the same width.

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

class FormCardBenchmark : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;

    void createRows(const QByteArray &imports, const QByteArray &container, const QByteArray &row,
                    const QByteArray &extra = QByteArray())
    {
        const QByteArray source = imports + "\n" + container + " { width: 400; Repeater { model: 200; " + row
                                  + " { required property int index; text: \"Row \" + index;"
                                    " icon.name: \"document-open\"; " + extra + " } } }";
        QQmlComponent component(engine.get());
        component.setData(source, QUrl(QStringLiteral("qrc:/bench/inline.qml")));
        if (!component.isReady())
            qFatal("%s", qPrintable(component.errorString()));
        // Types load and compile on first use: that is not what is measured.
        delete component.create();
        QBENCHMARK {
            std::unique_ptr<QObject> rows(component.create());
            qobject_cast<QQuickItem *>(rows.get())->setParentItem(window->contentItem());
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

    void createButtonRowsInCard()
    {
        createRows("import QtQuick\nimport org.ovo.velmora.formcard", "FormCard", "FormButtonDelegate");
    }

    void createPlainItemDelegates()
    {
        createRows("import QtQuick\nimport QtQuick.Layouts\nimport QtQuick.Controls", "ColumnLayout",
                   "ItemDelegate", "Layout.fillWidth: true");
    }
};

QTEST_MAIN(FormCardBenchmark)
#include "bench_formcard.moc"
