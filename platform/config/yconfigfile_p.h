#pragma once

// The file format: an INI file in UTF-8.
//
//     top=entries before the first header belong to the group named ""
//     [Group name]
//     key=value
//
// A value is kept in memory as its escaped text (as it stands in the file), and each reader
// decodes it for the type it asks for, so a string list is a string with unescaped commas.
// Escapes: \\ \n \r \t, \s (a space, needed at either end of a value or key), \, (a comma
// inside a list item), \e (nothing: a list of one empty item), \xHH and \uHHHH (other
// control characters; '=', '[', '#' and ';' where they would start or end a key).
// Not installed.

#include <QLoggingCategory>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

Q_DECLARE_LOGGING_CATEGORY(lcConfig)

namespace YConfigFile {

using Entries = QMap<QString, QString>; // key -> escaped value
using Groups = QMap<QString, Entries>;

// Longer lines are not read, nor written: no configuration value needs a megabyte.
constexpr qsizetype MaxLineLength = 1024 * 1024;

// Reads every well-formed entry of the file; each malformed line is skipped with a warning
// naming the file and the line. A missing file is empty.
Groups read(const QString &path);
QByteArray serialize(const Groups &groups);

QString escapeKey(const QString &key);
QString escapeValue(const QString &value);
QString escapeList(const QStringList &list);

QString unescape(QStringView text);
QStringList unescapeList(QStringView text);
std::optional<bool> parseBool(const QString &text);

} // namespace YConfigFile
