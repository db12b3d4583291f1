/*
 * Collects a text, its domain and its arguments, and puts off the gettext lookup until toString().
 * The free functions build the object through the private constructor; each subs() formats its
 * argument and has withArgument() add it to a copy, so calls can be chained and the original stays
 * unchanged. toString() then translates through YTranslation and fills the placeholders. Its
 * result is not cached, so a later call looks the text up again.
 */
#include "ylocalizedstring.h"

#include "ytranslation_p.h"

#include <QByteArray>
#include <QFile>

#include <cmath>

class YLocalizedStringPrivate : public QSharedData
{
public:
    QByteArray domain;
    QByteArray context;
    QByteArray singular;
    QByteArray plural;
    // The two flags record whether a pointer was given. The byte arrays cannot tell, as
    // constData() returns a valid pointer even for a null array.
    bool hasContext = false;
    bool isPlural = false;
    QList<std::optional<QString>> arguments;
    // Selects the plural form; unset unless the first argument was a number.
    std::optional<qint64> count;
};

YLocalizedString::YLocalizedString()
    : d(new YLocalizedStringPrivate)
{
}

YLocalizedString::YLocalizedString(const char *domain, const char *context, const char *singular,
                                   const char *plural)
    : d(new YLocalizedStringPrivate)
{
    // QByteArray copies the characters, so the caller's strings need not outlive this call, and it
    // turns a null pointer into an empty array.
    d->domain = domain;
    d->hasContext = context != nullptr;
    d->context = context;
    d->singular = singular;
    d->isPlural = plural != nullptr;
    d->plural = plural;
}

YLocalizedString::YLocalizedString(const YLocalizedString &other) = default;
YLocalizedString &YLocalizedString::operator=(const YLocalizedString &other) = default;
YLocalizedString::~YLocalizedString() = default;

bool YLocalizedString::isEmpty() const
{
    return d->singular.isEmpty();
}

QString YLocalizedString::toString() const
{
    const char *context = d->hasContext ? d->context.constData() : nullptr;
    QString text;
    if (d->isPlural) {
        // A plural without a count is reported and then shown in the form for 1. An empty text has
        // nothing to translate and is not reported.
        if (!d->count && !d->singular.isEmpty())
            qCWarning(lcI18n) << "Plural text" << d->singular << "has no number as its first argument";
        text = YTranslation::translatePlural(d->domain.constData(), context, d->singular.constData(),
                                             d->plural.constData(), d->count.value_or(1));
    } else {
        text = YTranslation::translate(d->domain.constData(), context, d->singular.constData());
    }
    return YTranslation::substitute(text, d->arguments);
}

YLocalizedString YLocalizedString::withArgument(const QString &text, bool isCount, qint64 count) const
{
    // The copy shares its data with this object until the first access through the non-const
    // result.d detaches it.
    YLocalizedString result(*this);
    // Tested before the append below, so just the first argument can set the count:
    // subs(3).subs(7) selects by 3, while subs("a").subs(3) leaves the count unset.
    if (isCount && result.d->arguments.isEmpty())
        result.d->count = count;
    result.d->arguments.append(text);
    return result;
}

YLocalizedString YLocalizedString::subs(const QString &argument) const
{
    return withArgument(argument, false, 0);
}

YLocalizedString YLocalizedString::subs(const char *utf8) const
{
    return withArgument(QString::fromUtf8(utf8), false, 0);
}

YLocalizedString YLocalizedString::subs(QChar character) const
{
    return withArgument(QString(character), false, 0);
}

YLocalizedString YLocalizedString::subs(char character) const
{
    // Read as Latin-1, because a single byte above 127 is not valid UTF-8 on its own.
    return withArgument(QString(QLatin1Char(character)), false, 0);
}

YLocalizedString YLocalizedString::subs(int number) const
{
    return withArgument(QString::number(number), true, number);
}

YLocalizedString YLocalizedString::subs(uint number) const
{
    return withArgument(QString::number(number), true, number);
}

YLocalizedString YLocalizedString::subs(long number) const
{
    return withArgument(QString::number(number), true, number);
}

YLocalizedString YLocalizedString::subs(ulong number) const
{
    return withArgument(QString::number(number), true, qint64(number));
}

YLocalizedString YLocalizedString::subs(qlonglong number) const
{
    return withArgument(QString::number(number), true, number);
}

YLocalizedString YLocalizedString::subs(qulonglong number) const
{
    return withArgument(QString::number(number), true, qint64(number));
}

YLocalizedString YLocalizedString::subs(double number) const
{
    // Checked before the cast, which is undefined outside the range of qint64. 2.7 is shown as
    // "2.7" and counts as 2; an infinite value or NaN fills its placeholder but cannot select a
    // form.
    const bool isCount = std::isfinite(number) && std::fabs(number) < 9.0e18;
    return withArgument(YTranslation::formatNumber(number), isCount, isCount ? qint64(number) : 0);
}

QString YLocalizedString::removeAcceleratorMarker(const QString &text)
{
    QString result;
    result.reserve(text.size());
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c != u'&') {
            result += c;
            continue;
        }
        // The end test comes first and keeps at(i + 1) inside the text, here and below.
        if (i + 1 == size || text.at(i + 1).isSpace()) {
            result += c;
            continue;
        }
        const QChar marked = text.at(i + 1);
        if (marked == u'&') {
            // One ampersand is written and the second skipped, or it would be taken as the marker
            // of the next character.
            result += c;
            ++i;
            continue;
        }
        // Languages whose words have no letter to mark append a Latin one in parentheses:
        // the whole "(&X)" goes, with the space before it.
        if (i > 0 && text.at(i - 1) == u'(' && i + 2 < size && text.at(i + 2) == u')'
            && marked.isLetterOrNumber()) {
            // The "(" is already in the result and has to be taken back. For "Open (&O)" the
            // result shrinks from "Open (" to "Open", and i moves from 6 to 8, the ")", which the
            // loop then steps over.
            result.chop(1);
            while (!result.isEmpty() && result.back().isSpace())
                result.chop(1);
            i += 2;
            continue;
        }
        // The marker itself is dropped; the marked character follows normally.
    }
    return result;
}

void YLocalizedString::bindDomain(const char *domain, const QString &directory)
{
    // gettext opens files by byte paths, so the directory is converted to the encoding of file
    // names, not simply to UTF-8.
    YTranslation::bindDomain(domain, QFile::encodeName(directory));
}

YLocalizedString yi18nd(const char *domain, const char *text)
{
    return YLocalizedString(domain, nullptr, text, nullptr);
}

YLocalizedString yi18ndc(const char *domain, const char *context, const char *text)
{
    return YLocalizedString(domain, context, text, nullptr);
}

YLocalizedString yi18ndp(const char *domain, const char *singular, const char *plural)
{
    return YLocalizedString(domain, nullptr, singular, plural);
}

YLocalizedString yi18ndcp(const char *domain, const char *context, const char *singular,
                          const char *plural)
{
    return YLocalizedString(domain, context, singular, plural);
}
