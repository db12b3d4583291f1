#pragma once

#include "yi18n_export.h"

#include <QSharedDataPointer>
#include <QString>

class YLocalizedStringPrivate;

// A text to translate through a gettext domain, with the arguments for its %1, %2, ...
// placeholders. The lookup waits for toString(), so a string can be made before the
// application has chosen its language. Made by yi18nd() and its siblings. Implicitly shared:
// copies share their data until one of them is given an argument.
class YI18N_EXPORT YLocalizedString
{
public:
    YLocalizedString();
    YLocalizedString(const YLocalizedString &other);
    YLocalizedString &operator=(const YLocalizedString &other);
    ~YLocalizedString();

    bool isEmpty() const;

    // The translation, or the English text when no catalogue of the domain has it, with the
    // arguments in place; a %N without an argument stays as it is. A plural string picks its
    // form by its first argument, which must be a number.
    QString toString() const;

    // Each call returns a copy with one more argument: the first fills %1, the next %2, ...
    // Numbers are written without grouping.
    YLocalizedString subs(const QString &argument) const;
    YLocalizedString subs(const char *utf8) const;
    YLocalizedString subs(QChar character) const;
    YLocalizedString subs(char character) const;
    YLocalizedString subs(int number) const;
    YLocalizedString subs(uint number) const;
    YLocalizedString subs(long number) const;
    YLocalizedString subs(ulong number) const;
    YLocalizedString subs(qlonglong number) const;
    YLocalizedString subs(qulonglong number) const;
    YLocalizedString subs(double number) const;

    // "&File" gives "File", "Fish && Chips" gives "Fish & Chips", "打开(&O)" gives "打开". An
    // ampersand before a space or at the end marks nothing and stays.
    static QString removeAcceleratorMarker(const QString &text);

    // Reads the catalogues of a domain from <directory>/<language>/LC_MESSAGES/<domain>.mo
    // instead of the system's locale directory.
    static void bindDomain(const char *domain, const QString &directory);

private:
    YLocalizedString(const char *domain, const char *context, const char *singular,
                     const char *plural);
    YLocalizedString withArgument(const QString &text, bool isCount, qint64 count) const;

    friend YI18N_EXPORT YLocalizedString yi18nd(const char *, const char *);
    friend YI18N_EXPORT YLocalizedString yi18ndc(const char *, const char *, const char *);
    friend YI18N_EXPORT YLocalizedString yi18ndp(const char *, const char *, const char *);
    friend YI18N_EXPORT YLocalizedString yi18ndcp(const char *, const char *, const char *,
                                                  const char *);

    QSharedDataPointer<YLocalizedStringPrivate> d;
};

// All texts are UTF-8. The plural forms take their number with subs(n), as %1.
YI18N_EXPORT YLocalizedString yi18nd(const char *domain, const char *text);
YI18N_EXPORT YLocalizedString yi18ndc(const char *domain, const char *context, const char *text);
YI18N_EXPORT YLocalizedString yi18ndp(const char *domain, const char *singular, const char *plural);
YI18N_EXPORT YLocalizedString yi18ndcp(const char *domain, const char *context,
                                       const char *singular, const char *plural);
