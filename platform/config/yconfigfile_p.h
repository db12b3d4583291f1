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
// control characters, halves of surrogate pairs; '=', '[', '#' and ';' where they would start
// or end a key).
//
// Lines the reader does not understand are kept, byte for byte, and written back with their
// group, so that no process loses what another (or a text editor) put there: comments, lines
// without '=' or without a key, invalid UTF-8, control characters and over-long lines are
// written right after their group's header; a header the reader rejects starts lines that
// belong to no group, and it and every line up to the next good header are written after the
// entries of the group above it. Blank lines are formatting and are not kept.
// Not installed.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QLoggingCategory>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

Q_DECLARE_LOGGING_CATEGORY(lcConfig)

namespace YConfigFile {

using Entries = QMap<QString, QString>; // key -> escaped value
using Groups = QMap<QString, Entries>;

// The lines of a group the reader keeps without reading them.
struct Unread
{
    QList<QByteArray> notes;
    // A rejected header and the lines after it.
    QList<QByteArray> rejected;

    bool isEmpty() const { return notes.isEmpty() && rejected.isEmpty(); }
    friend bool operator==(const Unread &a, const Unread &b)
    {
        return a.notes == b.notes && a.rejected == b.rejected;
    }
};

struct Document
{
    Groups groups;
    QMap<QString, Unread> unread; // by group name; never holds an empty Unread

    friend bool operator==(const Document &a, const Document &b)
    {
        return a.groups == b.groups && a.unread == b.unread;
    }
};

// Longer lines are not read (they are kept), nor written: no configuration value needs a
// megabyte.
constexpr qsizetype MaxLineLength = 1024 * 1024;

// What a file on disk was when it was read or written: equal stamps mean that nobody has
// replaced or changed it in between.
struct Stamp
{
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = -1;
    // Nanoseconds where the system has them. The status change time catches edits that
    // keep the size and set the modification time back.
    qint64 modified = 0;
    qint64 changed = 0;

    friend bool operator==(const Stamp &a, const Stamp &b)
    {
        return a.device == b.device && a.inode == b.inode && a.size == b.size
            && a.modified == b.modified && a.changed == b.changed;
    }
    friend bool operator!=(const Stamp &a, const Stamp &b) { return !(a == b); }
};

struct ReadResult
{
    enum Status {
        Read,
        // Nothing there, or a symbolic link to nothing: an empty file.
        Missing,
        // There, but it could not be opened or read to its end.
        Unreadable,
        // A FIFO, a directory, a device: never opened, never replaced.
        NotRegular,
    };
    Status status = Missing;
    Document document;
    Stamp stamp; // of the file read
    QString error; // why it is Unreadable or NotRegular
};

// Reads every well-formed entry of the bytes; each line it cannot read is kept, with a
// warning naming `source` and the line. Only the first bytes may be a byte-order mark.
Document parse(QByteArrayView bytes, const QString &source);
QByteArray serialize(const Document &document);

// Follows symbolic links. Reading never blocks on a FIFO or a device.
ReadResult read(const QString &path);
// The stamp of what is at `path` now (through symbolic links); none when nothing is there.
std::optional<Stamp> stampOf(const QString &path);

QString escapeKey(const QString &key);
QString escapeValue(const QString &value);
QString escapeList(const QStringList &list);

QString unescape(QStringView text);
QStringList unescapeList(QStringView text);
std::optional<bool> parseBool(const QString &text);

} // namespace YConfigFile
