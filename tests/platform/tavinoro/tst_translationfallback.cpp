// An engine an application starts without a YLocalizedContext: the framework's stand-ins for
// the translation calls show the English texts and say once what is missing; a context object
// that has the calls still comes first, also for the library's compiled files.

#include "testsupport.h"

#include <ylocalizedcontext.h>

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTest>

#include <memory>

namespace {
const QRegularExpression kMissingContext(
    QStringLiteral("^i18nd[cp]?\\(\\) called in a QML engine without a YLocalizedContext: texts stay "
                   "untranslated\\. Set one before loading QML: "
                   "engine\\.rootContext\\(\\)->setContextObject\\(new YLocalizedContext\\(&engine\\)\\)$"));

// Answers every lookup with a marked text, so that a test sees who answered.
class MarkingContext : public YLocalizedContext
{
    Q_OBJECT

public:
    using YLocalizedContext::YLocalizedContext;
    Q_INVOKABLE QString i18ndc(const QString &, const QString &context, const QString &text) const
    {
        return QStringLiteral("[%1] %2").arg(context, text);
    }
};

std::unique_ptr<QObject> create(QQmlEngine &engine, const QByteArray &qml)
{
    engine.addImportPath(QStringLiteral(VELMORA_QML_BUILD_DIR));
    QQmlComponent component(&engine);
    component.setData(qml, QUrl(QStringLiteral("qrc:/tst_translationfallback/main.qml")));
    std::unique_ptr<QObject> object(component.create());
    if (!object)
        qWarning() << component.errors();
    return object;
}
} // namespace

class TestTranslationFallback : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { failOnUnexpectedWarnings(); }

    void test_englishWithoutContext_data()
    {
        QTest::addColumn<QByteArray>("call");
        QTest::addColumn<QString>("expected");

        QTest::newRow("i18nd") << QByteArray(R"(i18nd("vel-mora6", "Open %1", "notes.txt"))")
                               << QStringLiteral("Open notes.txt");
        QTest::newRow("i18ndc") << QByteArray(R"(i18ndc("vel-mora6", "@action:button", "Close"))")
                                << QStringLiteral("Close");
        QTest::newRow("i18ndc with arguments")
            << QByteArray(R"(i18ndc("vel-mora6", "@info", "%2 of %1, %3", 10, 4))")
            << QStringLiteral("4 of 10, %3");
        QTest::newRow("i18ndp one") << QByteArray(R"(i18ndp("vel-mora6", "%1 row", "%1 rows", 1))")
                                    << QStringLiteral("1 row");
        QTest::newRow("i18ndp many") << QByteArray(R"(i18ndp("vel-mora6", "%1 row in %2", "%1 rows in %2", 3, "Notes"))")
                                     << QStringLiteral("3 rows in Notes");
        QTest::newRow("i18ndp none") << QByteArray(R"(i18ndp("vel-mora6", "%1 row", "%1 rows", 0))")
                                     << QStringLiteral("0 rows");
    }

    // The text shows in English and one line says what to set up, however often texts are asked for.
    void test_englishWithoutContext()
    {
        QFETCH(QByteArray, call);
        QFETCH(QString, expected);

        QQmlEngine engine;
        QTest::ignoreMessage(QtWarningMsg, kMissingContext);
        const auto object = create(engine, "import QtQml\nimport org.ovo.tavinoro\nQtObject {\n"
                                           "    property string first: " + call + "\n"
                                           "    property string second: " + call + "\n}");
        QVERIFY(object);
        QCOMPARE(object->property("first").toString(), expected);
        QCOMPARE(object->property("second").toString(), expected);
    }

    // The library's own compiled files ask the context object, not the stand-ins.
    void test_contextObjectComesFirst()
    {
        QQmlEngine engine;
        engine.rootContext()->setContextObject(new MarkingContext(&engine));
        const auto object = create(engine, "import org.ovo.velmora.components\n"
                                           "MessageDialog { dialogType: MessageDialog.Error }");
        QVERIFY(object);
        QCOMPARE(object->property("title").toString(), QStringLiteral("[@title:dialog] Error"));
    }

    void test_libraryComponentWithoutContext()
    {
        QQmlEngine engine;
        QTest::ignoreMessage(QtWarningMsg, kMissingContext);
        const auto object = create(engine, "import org.ovo.velmora.components\n"
                                           "MessageDialog { dialogType: MessageDialog.Information }");
        QVERIFY(object);
        QCOMPARE(object->property("title").toString(), QStringLiteral("Information"));
    }
};

QTEST_MAIN(TestTranslationFallback)
#include "tst_translationfallback.moc"
