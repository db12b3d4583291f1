/*
 * Wraps the gettext calls and the filling of placeholders. A lookup returns early for an empty
 * text, prepares the domain through utf8Domain(), joins context and text into one key if a context
 * is given, and converts the answer to QString. utf8Domain() remembers the prepared domains in a
 * set under a lock; substitution and number formatting keep no state.
 */
#include "ytranslation_p.h"

#include <QLocale>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>

#include <libintl.h>

#include <cmath>

Q_LOGGING_CATEGORY(lcI18n, "org.ovo.i18n")

namespace {

// Catalogues are read as UTF-8 whatever the locale's codeset, so QString::fromUtf8() is right.
const char *utf8Domain(const char *domain)
{
    // With a null domain gettext uses the current default domain of the process.
    if (!domain || !*domain)
        return nullptr;
    static QMutex mutex;
    static QSet<QByteArray> bound;
    // Lookups from several threads share the set, so both the test and the insertion happen under
    // the lock.
    QMutexLocker locker(&mutex);
    const QByteArray name(domain);
    if (!bound.contains(name)) {
        bind_textdomain_codeset(domain, "UTF-8");
        bound.insert(name);
    }
    return domain;
}

QByteArray contextKey(const char *context, const char *text)
{
    QByteArray key(context);
    key += '\004';
    key += text;
    return key;
}

} // namespace

namespace YTranslation {

QString translate(const char *domain, const char *context, const char *text)
{
    // gettext answers an empty msgid with the catalogue's header.
    if (!text || !*text)
        return QString();
    const char *gettextDomain = utf8Domain(domain);
    if (!context)
        return QString::fromUtf8(dgettext(gettextDomain, text));

    // The key must live until fromUtf8() has run, since the returned pointer may be the key's own.
    // On a miss the plain text is used, so the context is not shown to the user.
    const QByteArray key = contextKey(context, text);
    const char *found = dgettext(gettextDomain, key.constData());
    // gettext hands back its argument when no catalogue has the message.
    return QString::fromUtf8(found == key.constData() ? text : found);
}

QString translatePlural(const char *domain, const char *context, const char *singular,
                        const char *plural, qint64 count)
{
    if (!singular || !*singular)
        return QString();
    if (!plural)
        plural = singular;
    const char *gettextDomain = utf8Domain(domain);
    // Plural rules take an unsigned number, so the sign is dropped: -1 selects the same form as 1.
    const unsigned long n = static_cast<unsigned long>(count < 0 ? -count : count);
    if (!context)
        return QString::fromUtf8(dngettext(gettextDomain, singular, plural, n));

    const QByteArray key = contextKey(context, singular);
    const char *found = dngettext(gettextDomain, key.constData(), plural, n);
    // On a miss gettext returns the key for 1 and the plural otherwise. The English rule is
    // applied here, with the singular free of its context.
    if (found == key.constData() || found == plural)
        return QString::fromUtf8(n == 1 ? singular : plural);
    return QString::fromUtf8(found);
}

void bindDomain(const char *domain, const QByteArray &directory)
{
    if (!domain || !*domain) {
        qCWarning(lcI18n) << "Cannot bind catalogues to an empty translation domain";
        return;
    }
    bindtextdomain(domain, directory.constData());
    utf8Domain(domain);
}

QString substitute(const QString &pattern, const QList<std::optional<QString>> &arguments)
{
    if (arguments.isEmpty())
        return pattern;

    const auto digit = [&pattern](qsizetype i) {
        const char16_t c = pattern.at(i).unicode();
        return c >= u'0' && c <= u'9' ? int(c - u'0') : -1;
    };

    QString result;
    result.reserve(pattern.size());
    const qsizetype size = pattern.size();
    for (qsizetype i = 0; i < size; ++i) {
        if (pattern.at(i) == u'%' && i + 1 < size && digit(i + 1) > 0) {
            int index = digit(i + 1);
            qsizetype end = i + 2;
            // Up to two digits are read, so %12 means argument 12, not %1 followed by "2". With
            // fewer arguments it stays as written.
            if (end < size && digit(end) >= 0)
                index = index * 10 + digit(end++);
            if (index <= arguments.size() && arguments.at(index - 1)) {
                result += *arguments.at(index - 1);
                // Stops on the last digit, because the loop's ++i moves past it.
                i = end - 1;
                continue;
            }
        }
        result += pattern.at(i);
    }
    return result;
}

QString formatNumber(double number)
{
    // Whole numbers read as integers, whatever their size; the rest as short as exact.
    if (std::isfinite(number) && number == std::trunc(number) && std::fabs(number) < 9.0e15)
        return QString::number(static_cast<qint64>(number));
    // Reached by fractions such as 0.1, by numbers of 9.0e15 and more, and by infinity and NaN.
    return QString::number(number, 'g', QLocale::FloatingPointShortest);
}

} // namespace YTranslation
