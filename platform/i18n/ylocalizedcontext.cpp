/*
 * Turns the translation calls of QML into gettext lookups and fills the placeholders of the
 * result. The invokable methods differ in where the domain comes from, whether there is a context
 * and whether there is a plural; they hand the work to translated() or translatedPlural(). Those
 * two convert the texts to UTF-8, ask YTranslation for the translation and substitute the
 * arguments as text. The state is the default domain, read anew by each call that takes no domain,
 * so a change affects later calls and not strings already returned.
 */
#include "ylocalizedcontext.h"

#include "ytranslation_p.h"

#include <QJSValue>

#include <cmath>
#include <functional>
#include <initializer_list>

namespace {

using Arguments = std::initializer_list<std::reference_wrapper<const QVariant>>;

// An undefined argument is treated like a missing one, so its %N stays visible.
std::optional<QString> argumentText(const QVariant &value)
{
    if (!value.isValid())
        return std::nullopt;
    // Floating-point values go through formatNumber() before the general conversion, so a script
    // number 3.0 reads "3", as it does with YLocalizedString::subs(double).
    switch (value.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return YTranslation::formatNumber(value.toDouble());
    case QMetaType::QString:
        return value.toString();
    default:
        break;
    }
    // QJSValue gets its metatype id at run time, so it cannot be a case label above.
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        return value.value<QJSValue>().toString();
    // Numbers, booleans, colours (their name), URLs, dates ...
    if (value.canConvert<QString>())
        return value.toString();
    // The argument was given, so it yields an empty string and not nullopt: its %N disappears
    // instead of staying visible.
    qCWarning(lcI18n) << "Cannot show an argument of type" << value.metaType().name() << "as text";
    return QString();
}

// Lines the arguments up with their placeholders: entry 0 fills %1, entry 1 fills %2. The plural
// calls pass the count's text as first; the plain calls pass nullopt, and values then begin at %1.
// A missing argument keeps its slot, so i18n("%1 %2", undefined, "b") gives "%1 b".
QList<std::optional<QString>> argumentTexts(const std::optional<QString> &first, Arguments values)
{
    QList<std::optional<QString>> texts;
    texts.reserve(qsizetype(values.size()) + 1);
    if (first)
        texts.append(first);
    for (const QVariant &value : values)
        texts.append(argumentText(value));
    return texts;
}

QString translated(const QString &domain, const QString *context, const QString &text, Arguments values)
{
    // Named locals own the bytes, because translate() receives bare pointers that must stay valid
    // until it returns.
    const QByteArray domainUtf8 = domain.toUtf8();
    const QByteArray contextUtf8 = context ? context->toUtf8() : QByteArray();
    const QByteArray textUtf8 = text.toUtf8();
    const QString translation = YTranslation::translate(
        domainUtf8.constData(), context ? contextUtf8.constData() : nullptr, textUtf8.constData());
    // Arguments go in after the lookup, since the catalogue is keyed by the text with its
    // placeholders still in it.
    return YTranslation::substitute(translation, argumentTexts(std::nullopt, values));
}

qint64 pluralCount(const QVariant &count)
{
    bool ok = false;
    const double number = count.toDouble(&ok);
    // The bound stays below 2^63, about 9.22e18, because converting a double outside the range of
    // qint64 is undefined. A rejected count selects the form for 0.
    if (!ok || !std::isfinite(number) || std::fabs(number) >= 9.0e18) {
        qCWarning(lcI18n) << "Plural count" << count << "is not a number";
        return 0;
    }
    return qint64(number);
}

// Uses the count twice: as a number to choose the form and as text for %1. With "%1 file", "%1
// files" and a count of 3, a text without a translation gives "3 files".
QString translatedPlural(const QString &domain, const QString *context, const QString &singular,
                         const QString &plural, const QVariant &count, Arguments values)
{
    const QByteArray domainUtf8 = domain.toUtf8();
    const QByteArray contextUtf8 = context ? context->toUtf8() : QByteArray();
    const QByteArray singularUtf8 = singular.toUtf8();
    const QByteArray pluralUtf8 = plural.toUtf8();
    const QString translation = YTranslation::translatePlural(
        domainUtf8.constData(), context ? contextUtf8.constData() : nullptr,
        singularUtf8.constData(), pluralUtf8.constData(), pluralCount(count));
    // value_or() keeps the first slot filled. Without it an undefined count would be left out of
    // the list and a2 would slide into %1.
    return YTranslation::substitute(translation,
                                    argumentTexts(argumentText(count).value_or(QString()), values));
}

} // namespace

class YLocalizedContextPrivate
{
public:
    QString translationDomain;
};

YLocalizedContext::YLocalizedContext(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<YLocalizedContextPrivate>())
{
}

YLocalizedContext::~YLocalizedContext() = default;

QString YLocalizedContext::translationDomain() const
{
    return d->translationDomain;
}

void YLocalizedContext::setTranslationDomain(const QString &domain)
{
    // Setting the same domain again emits nothing, so bindings on the property are not evaluated
    // for no change.
    if (d->translationDomain == domain)
        return;
    d->translationDomain = domain;
    Q_EMIT translationDomainChanged();
}

QString YLocalizedContext::i18n(const QString &text, const QVariant &a1, const QVariant &a2,
                                const QVariant &a3, const QVariant &a4, const QVariant &a5,
                                const QVariant &a6, const QVariant &a7, const QVariant &a8,
                                const QVariant &a9) const
{
    // The braces build a list of references, not copies. It is valid because translated() is done
    // with it before this call returns.
    return translated(d->translationDomain, nullptr, text, {a1, a2, a3, a4, a5, a6, a7, a8, a9});
}

QString YLocalizedContext::i18nc(const QString &context, const QString &text, const QVariant &a1,
                                 const QVariant &a2, const QVariant &a3, const QVariant &a4,
                                 const QVariant &a5, const QVariant &a6, const QVariant &a7,
                                 const QVariant &a8, const QVariant &a9) const
{
    return translated(d->translationDomain, &context, text, {a1, a2, a3, a4, a5, a6, a7, a8, a9});
}

QString YLocalizedContext::i18np(const QString &singular, const QString &plural,
                                 const QVariant &count, const QVariant &a2, const QVariant &a3,
                                 const QVariant &a4, const QVariant &a5, const QVariant &a6,
                                 const QVariant &a7, const QVariant &a8, const QVariant &a9) const
{
    // The count takes the place of %1, so the list of further arguments starts at %2.
    return translatedPlural(d->translationDomain, nullptr, singular, plural, count,
                            {a2, a3, a4, a5, a6, a7, a8, a9});
}

QString YLocalizedContext::i18ncp(const QString &context, const QString &singular,
                                  const QString &plural, const QVariant &count, const QVariant &a2,
                                  const QVariant &a3, const QVariant &a4, const QVariant &a5,
                                  const QVariant &a6, const QVariant &a7, const QVariant &a8,
                                  const QVariant &a9) const
{
    return translatedPlural(d->translationDomain, &context, singular, plural, count,
                            {a2, a3, a4, a5, a6, a7, a8, a9});
}

// The domain comes from the caller and translationDomain is not read, so a component can keep its
// own catalogue whatever the application sets.
QString YLocalizedContext::i18nd(const QString &domain, const QString &text, const QVariant &a1,
                                 const QVariant &a2, const QVariant &a3, const QVariant &a4,
                                 const QVariant &a5, const QVariant &a6, const QVariant &a7,
                                 const QVariant &a8, const QVariant &a9) const
{
    return translated(domain, nullptr, text, {a1, a2, a3, a4, a5, a6, a7, a8, a9});
}

QString YLocalizedContext::i18ndc(const QString &domain, const QString &context,
                                  const QString &text, const QVariant &a1, const QVariant &a2,
                                  const QVariant &a3, const QVariant &a4, const QVariant &a5,
                                  const QVariant &a6, const QVariant &a7, const QVariant &a8,
                                  const QVariant &a9) const
{
    // The address is passed even for an empty context, which therefore looks up a message stored
    // with an empty context, not one without any.
    return translated(domain, &context, text, {a1, a2, a3, a4, a5, a6, a7, a8, a9});
}

QString YLocalizedContext::i18ndp(const QString &domain, const QString &singular,
                                  const QString &plural, const QVariant &count, const QVariant &a2,
                                  const QVariant &a3, const QVariant &a4, const QVariant &a5,
                                  const QVariant &a6, const QVariant &a7, const QVariant &a8,
                                  const QVariant &a9) const
{
    return translatedPlural(domain, nullptr, singular, plural, count,
                            {a2, a3, a4, a5, a6, a7, a8, a9});
}

QString YLocalizedContext::i18ndcp(const QString &domain, const QString &context,
                                   const QString &singular, const QString &plural,
                                   const QVariant &count, const QVariant &a2, const QVariant &a3,
                                   const QVariant &a4, const QVariant &a5, const QVariant &a6,
                                   const QVariant &a7, const QVariant &a8, const QVariant &a9) const
{
    return translatedPlural(domain, &context, singular, plural, count,
                            {a2, a3, a4, a5, a6, a7, a8, a9});
}
