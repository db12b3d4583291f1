/*
 * Checks translation calls as QML code makes them, from the expression text to the string that
 * reaches a property. Each test or row gets a new QML engine whose root context has the tested
 * object as context object, and evaluate() compiles the expression into a small component there
 * and reads the result back. The table covers calls that name their domain, with contexts,
 * arguments and plurals; a separate test covers the calls that use the domain set on the object.
 * Two domains are bound to test catalogues once at the start, while "velmora-missing" is left
 * unbound on purpose of the rows that expect the source text.
 */
#include <ylocalizedcontext.h>
#include <ylocalizedstring.h>

#include "testsupport.h"

#include <QColor>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

#include <memory>

class TestYLocalizedContext : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QQmlEngine> m_engine;
    // Never deleted by this class; it is made with the engine as its constructor argument and
    // valid only between init() and cleanup().
    YLocalizedContext *m_context = nullptr;

    // The calls resolve unqualified only through the root context's object, as in an
    // application, so each expression is a binding of a component made in that engine.
    QString evaluate(const QString &expression)
    {
        QQmlComponent component(m_engine.get());
        // The expression is put in for the template's %1 in a single replacement, so a %1 inside
        // the expression itself survives for the translation call. The tint property is there for
        // the row that passes a colour.
        component.setData(QStringLiteral("import QtQuick\n"
                                         "QtObject {\n"
                                         "    property color tint: \"#3daee9\"\n"
                                         "    readonly property string result: %1\n"
                                         "}\n")
                              .arg(expression)
                              .toUtf8(),
                          QUrl::fromLocalFile(QStringLiteral(VELMORA_TEST_DATA_DIR "/expression.qml")));
        const std::unique_ptr<QObject> object(component.create());
        // A syntax error or a failed load gives no object. The errors are logged and an empty
        // string is returned, which equals none of the expected texts.
        if (!object) {
            qWarning() << component.errors();
            return QString();
        }
        return object->property("result").toString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Bound once for the whole run, before any expression is evaluated.
        YLocalizedString::bindDomain("velmora-test", QStringLiteral(TEST_LOCALE_DIR));
        YLocalizedString::bindDomain("velmora-plural", QStringLiteral(TEST_LOCALE_DIR));
    }

    void init()
    {
        failOnUnexpectedWarnings();
        m_engine = std::make_unique<QQmlEngine>();
        m_context = new YLocalizedContext(m_engine.get());
        // Must be set before evaluate() creates a component, or the calls would not be found by
        // name. As the engine is new each time, no translation domain carries over between tests.
        m_engine->rootContext()->setContextObject(m_context);
    }

    void cleanup()
    {
        // The engine goes first, then the pointer is cleared so that it does not dangle until the
        // next init().
        m_engine.reset();
        m_context = nullptr;
    }

    void test_calls_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("expected");

        QTest::newRow("i18nd") << QStringLiteral("i18nd(\"velmora-test\", \"Close\")")
                               << QStringLiteral("Schließen");
        QTest::newRow("i18nd, argument")
            << QStringLiteral("i18nd(\"velmora-test\", \"About %1\", \"Velmora\")")
            << QStringLiteral("Über Velmora");
        QTest::newRow("i18nd, missing text")
            << QStringLiteral("i18nd(\"velmora-test\", \"Download\")") << QStringLiteral("Download");
        QTest::newRow("i18nd, unknown domain")
            << QStringLiteral("i18nd(\"velmora-missing\", \"Close\")") << QStringLiteral("Close");
        // The same source text "Open" has two translations, and only the context tells them apart:
        // a button gives "Öffnen", a group title "Geöffnet".
        QTest::newRow("i18ndc, button")
            << QStringLiteral("i18ndc(\"velmora-test\", \"@action:button\", \"Open\")")
            << QStringLiteral("Öffnen");
        QTest::newRow("i18ndc, group title")
            << QStringLiteral("i18ndc(\"velmora-test\", \"@title:group\", \"Open\")")
            << QStringLiteral("Geöffnet");
        // A context without an entry falls back to the source text and does not borrow the
        // translation of another context.
        QTest::newRow("i18ndc, context without translation")
            << QStringLiteral("i18ndc(\"velmora-test\", \"@info\", \"Open\")") << QStringLiteral("Open");
        QTest::newRow("i18ndc, two numbers")
            << QStringLiteral("i18ndc(\"velmora-test\", \"@info\", \"%1/%2\", 12, 80)")
            << QStringLiteral("12/80");
        // With the "@info" context the source order stays. The next row has the same text without
        // a context and gets the translation, which puts %2 before %1.
        QTest::newRow("i18ndc, translation reorders")
            << QStringLiteral("i18ndc(\"velmora-test\", \"@info\", \"%1 by %2\", \"Song\", \"Band\")")
            << QStringLiteral("Song by Band");
        QTest::newRow("translation reorders")
            << QStringLiteral("i18nd(\"velmora-test\", \"%1 by %2\", \"Song\", \"Band\")")
            << QStringLiteral("Von Band: Song");
        // Nine is the highest placeholder number tested. Listing them backwards shows that they
        // are filled by number and not by position.
        QTest::newRow("nine arguments")
            << QStringLiteral("i18nd(\"velmora-missing\", \"%9%8%7%6%5%4%3%2%1\", 1, 2, 3, 4, 5, 6, 7, 8, 9)")
            << QStringLiteral("987654321");
        QTest::newRow("missing argument stays")
            << QStringLiteral("i18nd(\"velmora-missing\", \"%1 %2\", \"a\")") << QStringLiteral("a %2");
        // An undefined argument leaves its placeholder in the text but still takes up its place,
        // so "b" remains %2.
        QTest::newRow("undefined argument stays")
            << QStringLiteral("i18nd(\"velmora-missing\", \"%1 %2\", undefined, \"b\")")
            << QStringLiteral("%1 b");
        // The first argument is itself the text "%2". Replacing one placeholder after another
        // would turn it into "b" and give "b b".
        QTest::newRow("argument not substituted again")
            << QStringLiteral("i18nd(\"velmora-missing\", \"%1 %2\", \"%2\", \"b\")")
            << QStringLiteral("%2 b");
        QTest::newRow("fraction") << QStringLiteral("i18nd(\"velmora-missing\", \"%1\", 2.5)")
                                  << QStringLiteral("2.5");
        // The digits must come out plain, as 1234567, without separators between the thousands.
        QTest::newRow("no grouping") << QStringLiteral("i18nd(\"velmora-missing\", \"%1\", 1234567)")
                                     << QString::number(1234567);
        QTest::newRow("negative") << QStringLiteral("i18nd(\"velmora-missing\", \"%1\", -3)")
                                  << QStringLiteral("-3");
        QTest::newRow("boolean") << QStringLiteral("i18nd(\"velmora-missing\", \"%1\", true)")
                                 << QStringLiteral("true");
        // A QML colour has to arrive as its name, "#3daee9". The expected text is built with
        // QColor::name() to match that form.
        QTest::newRow("colour")
            << QStringLiteral("i18ndc(\"velmora-missing\", \"@info\", \"Current color \\\"%1\\\"\", tint)")
            << QStringLiteral("Current color \"%1\"").arg(QColor(QStringLiteral("#3daee9")).name());
        // The number does two jobs: it selects the form and it fills %1.
        QTest::newRow("i18ndp, one")
            << QStringLiteral("i18ndp(\"velmora-test\", \"%1 file\", \"%1 files\", 1)")
            << QStringLiteral("1 Datei");
        QTest::newRow("i18ndp, many")
            << QStringLiteral("i18ndp(\"velmora-test\", \"%1 file\", \"%1 files\", 3)")
            << QStringLiteral("3 Dateien");
        // Here the number only selects the form, as neither text has a placeholder. Without a
        // catalogue the English rule applies: 1 takes the singular, 2 and also 0 take the plural.
        QTest::newRow("i18ndp, English one")
            << QStringLiteral("i18ndp(\"velmora-missing\", \"License\", \"Licenses\", 1)")
            << QStringLiteral("License");
        QTest::newRow("i18ndp, English many")
            << QStringLiteral("i18ndp(\"velmora-missing\", \"License\", \"Licenses\", 2)")
            << QStringLiteral("Licenses");
        QTest::newRow("i18ndp, English none")
            << QStringLiteral("i18ndp(\"velmora-missing\", \"License\", \"Licenses\", 0)")
            << QStringLiteral("Licenses");
        // Polish uses "pliki" for 22 as for 2, but another form for 5. The right form can
        // therefore come only from the plural rule of the catalogue, not from a test for one.
        QTest::newRow("i18ndp, catalogue rule")
            << QStringLiteral("i18ndp(\"velmora-plural\", \"%1 file\", \"%1 files\", 22)")
            << QStringLiteral("22 pliki");
        // The number is always %1 in a plural call, so the argument after it fills %2.
        QTest::newRow("i18ndp, following argument")
            << QStringLiteral("i18ndp(\"velmora-missing\", \"%1 file in %2\", \"%1 files in %2\", 2, \"Music\")")
            << QStringLiteral("2 files in Music");
        QTest::newRow("i18ndcp")
            << QStringLiteral("i18ndcp(\"velmora-test\", \"@info:status\", \"%1 item selected\", \"%1 items selected\", 4)")
            << QStringLiteral("4 Elemente ausgewählt");
    }

    void test_calls()
    {
        QFETCH(QString, expression);
        QFETCH(QString, expected);

        QCOMPARE(evaluate(expression), expected);
    }

    void test_translationDomain()
    {
        QVERIFY(m_context->translationDomain().isEmpty());
        QSignalSpy spy(m_context, &YLocalizedContext::translationDomainChanged);

        m_context->setTranslationDomain(QStringLiteral("velmora-test"));
        // Setting the same domain again must not send the signal, so the count below stays at 1.
        m_context->setTranslationDomain(QStringLiteral("velmora-test"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(m_context->translationDomain(), QStringLiteral("velmora-test"));

        // From here on the calls name no domain and get their translations through the one just
        // set.
        QCOMPARE(evaluate(QStringLiteral("i18n(\"Close\")")), QStringLiteral("Schließen"));
        QCOMPARE(evaluate(QStringLiteral("i18nc(\"@action:button\", \"Open\")")), QStringLiteral("Öffnen"));
        QCOMPARE(evaluate(QStringLiteral("i18np(\"%1 file\", \"%1 files\", 5)")), QStringLiteral("5 Dateien"));
        QCOMPARE(evaluate(QStringLiteral("i18ncp(\"@info:status\", \"%1 item selected\", \"%1 items selected\", 1)")),
                 QStringLiteral("1 Element ausgewählt"));
        // The property is read by its bare name as well, which shows that the context object
        // offers its properties to QML next to its functions.
        QCOMPARE(evaluate(QStringLiteral("i18n(\"About %1\", translationDomain)")),
                 QStringLiteral("Über velmora-test"));
    }

    void test_isContextObject()
    {
        // Confirms that the object set in init() can be found again from the engine with its own
        // type, as code holding only the engine would do it.
        QCOMPARE(qobject_cast<YLocalizedContext *>(m_engine->rootContext()->contextObject()), m_context);
    }
};

// Creates the application object first, so that it exists before init() makes a QML engine.
QTEST_MAIN(TestYLocalizedContext)

#include "tst_ylocalizedcontext.moc"
