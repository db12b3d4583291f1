/*
 * Puts JavaScript versions of i18nd(), i18ndc() and i18ndp() on an engine's global object; they
 * fill the arguments into the source text and return it untranslated. install() evaluates the
 * script, calls the function it yields with a TranslationFallback object, and copies the returned
 * functions over. They reach that object through their closure and call warnOnce() on it before
 * they fill the text.
 */
#include "translationfallback.h"

#include "tavinorologging.h"

#include <QJSValue>
#include <QQmlEngine>

namespace {
constexpr const char *kFallbackProperty = "_velmora_translationFallback";

// %1 ... %99 take the arguments that follow the text; one without an argument stays. English
// plural rules: the singular for one, the plural for any other number.
constexpr const char *kCalls = R"((function (fallback) {
    function fill(text, args) {
        return String(text).replace(/%([1-9][0-9]?)/g, function (match, number) {
            return number <= args.length && args[number - 1] !== undefined ? String(args[number - 1]) : match
        })
    }
    return {
        i18nd: function (domain, text, ...args) {
            fallback.warnOnce("i18nd")
            return fill(text, args)
        },
        i18ndc: function (domain, context, text, ...args) {
            fallback.warnOnce("i18ndc")
            return fill(text, args)
        },
        i18ndp: function (domain, singular, plural, count, ...args) {
            fallback.warnOnce("i18ndp")
            return fill(Math.trunc(Math.abs(Number(count))) === 1 ? singular : plural, [count].concat(args))
        }
    }
}))";
} // namespace

TranslationFallback::TranslationFallback(QQmlEngine *engine)
    : QObject(engine)
{
}

void TranslationFallback::install(QQmlEngine *engine)
{
    // The property holds the object installed earlier and serves as the mark that this engine is
    // done.
    if (engine->property(kFallbackProperty).isValid())
        return;
    auto fallback = new TranslationFallback(engine);
    engine->setProperty(kFallbackProperty, QVariant::fromValue(static_cast<QObject *>(fallback)));
    // Deletion stays with the parent engine; the garbage collector must not delete the object once
    // newQObject() has wrapped it.
    QQmlEngine::setObjectOwnership(fallback, QQmlEngine::CppOwnership);
    const QJSValue calls = engine->evaluate(QString::fromUtf8(kCalls)).call({engine->newQObject(fallback)});
    QJSValue global = engine->globalObject();
    for (const QString &name : {QStringLiteral("i18nd"), QStringLiteral("i18ndc"), QStringLiteral("i18ndp")}) {
        if (!global.hasProperty(name))
            global.setProperty(name, calls.property(name));
    }
}

void TranslationFallback::warnOnce(const QString &call)
{
    if (m_warned)
        return;
    // One flag serves the three calls: after i18nd() has warned, i18ndc() on the same engine stays
    // silent.
    m_warned = true;
    qCWarning(lcTavinoro).noquote().nospace()
        << call << "() called in a QML engine without a YLocalizedContext: texts stay untranslated."
        << " Set one before loading QML: engine.rootContext()->setContextObject(new YLocalizedContext(&engine))";
}
