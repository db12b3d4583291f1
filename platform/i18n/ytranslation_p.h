#pragma once

// The gettext lookups and the placeholder substitution that YLocalizedString and
// YLocalizedContext share. Not installed.

#include <QList>
#include <QLoggingCategory>
#include <QString>

#include <optional>

Q_DECLARE_LOGGING_CATEGORY(lcI18n)

namespace YTranslation {

// A missing context (nullptr) is not the same as an empty one: gettext keys a message with a
// context, even an empty one, as "context\004text".
QString translate(const char *domain, const char *context, const char *text);
QString translatePlural(const char *domain, const char *context, const char *singular,
                        const char *plural, qint64 count);

void bindDomain(const char *domain, const QByteArray &directory);

// Replaces every %N that has an argument, in one pass: text that an argument brings in is
// never scanned again. An empty optional leaves its %N in place.
QString substitute(const QString &pattern, const QList<std::optional<QString>> &arguments);

QString formatNumber(double number);

} // namespace YTranslation
