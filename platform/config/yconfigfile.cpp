/*
 * Turns the bytes of a configuration file into a Document and back, and translates between plain
 * and escaped text. read() opens and stamps a file and hands its bytes to parse(), which cuts them
 * into lines and feeds them in order to one Parser. The Parser carries the current group from line
 * to line, so what a line means depends on the headers before it. serialize() walks the groups in
 * sorted order and puts unread lines where parse() will assign them to the same group again. Keys
 * and group names are unescaped while parsing, but values stay escaped until a caller decodes
 * them.
 */
#include "yconfigfile_p.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cstring>

Q_LOGGING_CATEGORY(lcConfig, "org.ovo.config")

namespace {

constexpr char ByteOrderMark[] = "\xef\xbb\xbf";

// A tab counts as a control character here, so the writer escapes it; the parser exempts it by
// hand and accepts a bare tab within a line.
bool isControl(char16_t c)
{
    return c < 0x20 || c == 0x7f;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Only spaces and tabs: the writer escapes both at the ends, while other white space
// (no-break spaces, ideographic spaces) is content.
QStringView trimmedBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && (text.at(begin) == u' ' || text.at(begin) == u'\t'))
        ++begin;
    while (end > begin && (text.at(end - 1) == u' ' || text.at(end - 1) == u'\t'))
        --end;
    return text.mid(begin, end - begin);
}

// Works before decoding: in UTF-8 the bytes of a space and a tab do not occur inside a longer
// sequence, so trimming cannot split a character.
QByteArrayView trimmedBlanks(QByteArrayView bytes)
{
    qsizetype begin = 0;
    qsizetype end = bytes.size();
    while (begin < end && isBlank(bytes.at(begin)))
        ++begin;
    while (end > begin && isBlank(bytes.at(end - 1)))
        --end;
    return bytes.sliced(begin, end - begin);
}

// Half of a surrogate pair without its other half: UTF-8 cannot carry it.
bool isLoneSurrogate(QStringView text, qsizetype i)
{
    const QChar c = text.at(i);
    if (c.isHighSurrogate())
        return i + 1 == text.size() || !text.at(i + 1).isLowSurrogate();
    if (c.isLowSurrogate())
        return i == 0 || !text.at(i - 1).isHighSurrogate();
    return false;
}

void appendHex(QString &out, char16_t c)
{
    const QString digits = QString::number(c, 16).rightJustified(c > 0xff ? 4 : 2, u'0');
    out += c > 0xff ? QStringLiteral("\\u") : QStringLiteral("\\x");
    out += digits;
}

// Takes the text and an index rather than one character, because a surrogate can only be judged by
// its neighbours. Spaces pass unchanged; protectEnds() deals with them once the whole text is
// assembled.
void appendEscaped(QString &out, QStringView text, qsizetype i, bool inListItem)
{
    const QChar c = text.at(i);
    switch (c.unicode()) {
    case u'\\': out += QStringLiteral("\\\\"); return;
    case u'\n': out += QStringLiteral("\\n"); return;
    case u'\r': out += QStringLiteral("\\r"); return;
    case u'\t': out += QStringLiteral("\\t"); return;
    // Inside a list item a bare comma would be read as a separator by unescapeList(); in a plain
    // value it has no meaning and stays readable.
    case u',':
        out += inListItem ? QStringLiteral("\\,") : QStringLiteral(",");
        return;
    default:
        break;
    }
    if (isControl(c.unicode()) || isLoneSurrogate(text, i))
        appendHex(out, c.unicode());
    else
        out += c;
}

// Whether escapeKey() (`key`) or escapeValue() would change the text; most texts need nothing.
bool needsEscaping(QStringView text, bool key)
{
    if (text.isEmpty())
        return false;
    if (text.front() == u' ' || text.back() == u' ')
        return true;
    if (key && (text.front() == u'[' || text.front() == u'#' || text.front() == u';'))
        return true;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        // A valid surrogate pair also takes the slow path, where it comes out unchanged; telling
        // lone halves apart is left to appendEscaped().
        if (isControl(u) || u == u'\\' || c.isSurrogate() || (key && u == u'='))
            return true;
    }
    return false;
}

// A space at either end of the whole text would be trimmed away by the reader.
QString protectEnds(QString text)
{
    qsizetype leading = 0;
    while (leading < text.size() && text.at(leading) == u' ')
        ++leading;
    // With nothing but spaces, both scans would count the same ones and the middle part below
    // would get a negative length. Two spaces become "\s\s".
    if (leading == text.size() && leading > 0) {
        QString all;
        for (qsizetype i = 0; i < leading; ++i)
            all += QStringLiteral("\\s");
        return all;
    }
    qsizetype trailing = 0;
    while (trailing < text.size() && text.at(text.size() - 1 - trailing) == u' ')
        ++trailing;
    if (leading == 0 && trailing == 0)
        return text;
    // Inner spaces stay bare: " a b " becomes "\sa b\s".
    QString result;
    for (qsizetype i = 0; i < leading; ++i)
        result += QStringLiteral("\\s");
    result += QStringView(text).mid(leading, text.size() - leading - trailing);
    for (qsizetype i = 0; i < trailing; ++i)
        result += QStringLiteral("\\s");
    return result;
}

// Returns -1 if a character is not a hex digit. Callers pass two or four digits, so the result
// fits a char16_t: "3d" gives 3 * 16 + 13 = 61, which is '='.
int hexValue(QStringView digits)
{
    int value = 0;
    for (QChar c : digits) {
        const char16_t u = c.unicode();
        int digit = -1;
        if (u >= u'0' && u <= u'9')
            digit = u - u'0';
        else if (u >= u'a' && u <= u'f')
            digit = u - u'a' + 10;
        else if (u >= u'A' && u <= u'F')
            digit = u - u'A' + 10;
        if (digit < 0)
            return -1;
        value = value * 16 + digit;
    }
    return value;
}

// Printable ASCII and tabs: nothing to decode, nothing to refuse.
bool isPlainAscii(QByteArrayView bytes)
{
    for (char c : bytes) {
        if ((uchar(c) < 0x20 && c != '\t') || uchar(c) >= 0x7f)
            return false;
    }
    return true;
}

// Holds the state between lines. Call line() once for each line, in file order, and take document
// afterwards; entries before the first header go to the group named "".
class Parser
{
public:
    explicit Parser(const QString &source)
        : m_source(source)
    {
    }

    YConfigFile::Document document;

    // `raw` is kept as it stands, a carriage return at its end included.
    void line(QByteArrayView raw, qsizetype number)
    {
        const QByteArrayView bytes = trimmedBlanks(raw.endsWith('\r') ? raw.chopped(1) : raw);
        if (bytes.isEmpty())
            return;
        const bool header = bytes.startsWith('[');
        // Nothing under a rejected header is read, so nothing there is worth a warning.
        if (m_rejecting && !header) {
            document.unread[m_group].rejected.append(raw.toByteArray());
            return;
        }

        const char *problem = nullptr;
        QString text;
        // The length is tested first so that an over-long line is not decoded. Its text stays
        // empty, and the later tests that look at the text are skipped because problem is set.
        if (raw.size() > YConfigFile::MaxLineLength) {
            problem = "is longer than the limit";
        } else if (isPlainAscii(bytes)) {
            text = QString::fromLatin1(bytes);
        } else {
            // The lines share one decoder; without the reset, an error in one line would count
            // against those after it.
            m_decoder.resetState();
            text = m_decoder(bytes);
            if (m_decoder.hasError()) {
                problem = "is not valid UTF-8";
            } else {
                for (QChar c : std::as_const(text)) {
                    if (c != u'\t' && isControl(c.unicode())) {
                        problem = "holds control characters";
                        break;
                    }
                }
            }
        }

        if (header) {
            if (!problem && (text.size() < 2 || !text.endsWith(u']')))
                problem = "is not closed by ']'";
            if (problem) {
                warn(number, "holds a group header that", problem,
                     "; it and the lines up to the next header are kept but not read");
                // m_group keeps naming the group above. After "[A]", the lines "[B" and "x=1" are
                // both stored as rejected under "A", and x does not become an entry of A.
                m_rejecting = true;
                document.unread[m_group].rejected.append(raw.toByteArray());
                return;
            }
            m_group = YConfigFile::unescape(trimmedBlanks(QStringView(text).mid(1, text.size() - 2)));
            // The new group is not created yet: its first entry does that, so a header with
            // nothing under it adds no group. A header that repeats an earlier name leads back to
            // the same entries.
            m_entries = nullptr;
            m_rejecting = false;
            return;
        }

        // A well-formed comment is kept silently; one with a problem goes on to the warning below.
        if (!problem && (text.startsWith(u'#') || text.startsWith(u';'))) {
            keep(raw);
            return;
        }
        qsizetype equals = -1;
        if (!problem) {
            // The first '=' divides the line, so "a=b=c" has the key "a" and the value "b=c".
            // escapeKey() writes an '=' within a key as \x3d for this reason.
            equals = text.indexOf(u'=');
            if (equals < 0)
                problem = "has no '='";
        }
        QString key;
        if (!problem) {
            // Trimming comes before unescaping, or a space written as \s would be trimmed too:
            // "\sa = 1" has the key " a".
            key = YConfigFile::unescape(trimmedBlanks(QStringView(text).left(equals)));
            if (key.isEmpty())
                problem = "has no key";
        }
        if (problem) {
            warn(number, "holds a line that", problem, "; it is kept but not read");
            keep(raw);
            return;
        }
        // The line's text becomes the value, without another copy.
        const QStringView value = trimmedBlanks(QStringView(text).mid(equals + 1));
        // The view points into text, so its offset is taken before text changes, and the end is
        // cut before the front shifts it. For "k = v" start is 4, the length stays 5, and removing
        // 4 characters leaves "v".
        const qsizetype start = value.data() - text.constData();
        text.truncate(start + value.size());
        text.remove(0, start);
        if (!m_entries)
            m_entries = &document.groups[m_group];
        // Files are mostly written in key order: the end is the place to look first.
        m_entries->insert(m_entries->cend(), key, text);
    }

private:
    void keep(QByteArrayView raw) { document.unread[m_group].notes.append(raw.toByteArray()); }

    void warn(qsizetype number, const char *what, const char *problem, const char *outcome) const
    {
        qCWarning(lcConfig).noquote().nospace()
            << QStringLiteral("%1:%2: ").arg(m_source).arg(number) << what << ' ' << problem << outcome;
    }

    QString m_source;
    QString m_group;
    // The entries of m_group, once it has one.
    YConfigFile::Entries *m_entries = nullptr;
    bool m_rejecting = false;
    // The mark is stripped from the start of the file only; within a line it is content.
    QStringDecoder m_decoder{QStringDecoder::Utf8,
                             QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom};
};

void appendLines(QByteArray &out, const QList<QByteArray> &lines)
{
    for (const QByteArray &line : lines) {
        out += line;
        out += '\n';
    }
}

#ifdef Q_OS_UNIX
// The seconds are widened to 64 bits before the multiplication, which would overflow a 32-bit
// type: 2 s and 5 ns give 2000000005.
YConfigFile::Stamp stampOfStat(const struct stat &info)
{
    YConfigFile::Stamp stamp;
    stamp.device = quint64(info.st_dev);
    stamp.inode = quint64(info.st_ino);
    stamp.size = qint64(info.st_size);
#ifdef Q_OS_DARWIN
    stamp.modified = qint64(info.st_mtimespec.tv_sec) * 1000000000 + info.st_mtimespec.tv_nsec;
    stamp.changed = qint64(info.st_ctimespec.tv_sec) * 1000000000 + info.st_ctimespec.tv_nsec;
#else
    stamp.modified = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    stamp.changed = qint64(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
#endif
    return stamp;
}

QString errorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}
#endif

} // namespace

namespace YConfigFile {

Document parse(QByteArrayView bytes, const QString &source)
{
    Parser parser(source);
    const char *data = bytes.data();
    const qsizetype size = bytes.size();
    qsizetype start = bytes.startsWith(ByteOrderMark) ? 3 : 0;
    qsizetype number = 1;
    while (start < size) {
        const void *newline = std::memchr(data + start, '\n', size_t(size - start));
        // A last line without a newline runs to the end of the bytes. One with a newline starts no
        // further line: for "a=1\n" start becomes 4, the size, and the loop ends.
        const qsizetype end = newline ? static_cast<const char *>(newline) - data : size;
        parser.line(bytes.sliced(start, end - start), number);
        start = end + 1;
        ++number;
    }
    return std::move(parser.document);
}

QByteArray serialize(const Document &document)
{
    // Only a first guess to avoid regrowing: the 2 stands for '=' and the newline, and the extra
    // eighth leaves room for headers and characters of several bytes.
    qsizetype estimate = 0;
    for (const Entries &entries : document.groups) {
        for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry)
            estimate += entry.key().size() + entry.value().size() + 2;
    }
    QByteArray out;
    out.reserve(estimate + estimate / 8);
    QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    // Makes room for the longest possible encoding, then cuts the buffer back to where the encoder
    // stopped.
    const auto appendUtf8 = [&out, &encoder](QStringView text) {
        const qsizetype size = out.size();
        out.resize(size + encoder.requiredSpace(text.size()));
        const char *end = encoder.appendToBuffer(out.data() + size, text);
        out.truncate(end - out.constData());
    };

    bool first = true;
    auto group = document.groups.cbegin();
    auto unread = document.unread.cbegin();
    // Both maps are sorted by name; walk them as one.
    while (group != document.groups.cend() || unread != document.unread.cend()) {
        // Takes the smaller name, or both sides when the names are equal. With groups A and C and
        // unread lines under B and C, the rounds are A, B, then C with both.
        const bool takeGroup = group != document.groups.cend()
            && (unread == document.unread.cend() || group.key() <= unread.key());
        const bool takeUnread = unread != document.unread.cend()
            && (group == document.groups.cend() || unread.key() <= group.key());
        const QString &name = takeGroup ? group.key() : unread.key();
        const Entries *entries = takeGroup ? &group.value() : nullptr;
        const Unread *lines = takeUnread ? &unread.value() : nullptr;
        // name, entries and lines refer to data in the document, not to the iterators, so these
        // can move on before the continue below.
        if (takeGroup)
            ++group;
        if (takeUnread)
            ++unread;
        // A group with nothing to write gets no header and leaves first as it is, so the file does
        // not begin with a blank line.
        if ((!entries || entries->isEmpty()) && (!lines || lines->isEmpty()))
            continue;

        // The group named "" sorts first and is the one without a header.
        if (!first || !name.isEmpty()) {
            if (!first)
                out += '\n';
            out += '[';
            // A ']' in the name needs no escape, because the reader takes everything up to the
            // last one: "a]b" is written as "[a]b]" and read back whole.
            appendUtf8(escapeValue(name));
            out += "]\n";
        }
        first = false;
        if (lines)
            appendLines(out, lines->notes);
        if (entries) {
            for (auto entry = entries->cbegin(); entry != entries->cend(); ++entry) {
                appendUtf8(escapeKey(entry.key()));
                out += '=';
                // The value is escaped already; escaping it again would double its backslashes.
                appendUtf8(entry.value());
                out += '\n';
            }
        }
        // After the entries: everything up to the next header is the rejected header's.
        if (lines)
            appendLines(out, lines->rejected);
    }
    // A first line that itself starts with the mark would lose it when read back.
    if (out.startsWith(ByteOrderMark))
        out.prepend(ByteOrderMark);
    return out;
}

#ifdef Q_OS_UNIX

ReadResult read(const QString &path)
{
    ReadResult result;
    const QByteArray name = QFile::encodeName(path);
    // Non-blocking, so that opening a FIFO does not wait for a writer; a regular file ignores it.
    int handle = -1;
    do {
        handle = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    } while (handle < 0 && errno == EINTR);
    if (handle < 0) {
        // errno is saved at once, since later calls may overwrite it.
        const int error = errno;
        // Nothing there (a dangling link too), or a file where a directory should be.
        if (error == ENOENT || error == ENOTDIR) {
            result.status = ReadResult::Missing;
            return result;
        }
        result.status = ReadResult::Unreadable;
        result.error = errorText(error);
        return result;
    }
    // Asks the open handle, not the path, so the kind and the stamp belong to the very file that
    // is read, even if the path is replaced meanwhile.
    struct stat info;
    if (::fstat(handle, &info) != 0) {
        result.status = ReadResult::Unreadable;
        result.error = errorText(errno);
        ::close(handle);
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.status = ReadResult::NotRegular;
        result.error = QStringLiteral("it is not a regular file");
        ::close(handle);
        return result;
    }

    QByteArray bytes;
    bytes.reserve(qsizetype(info.st_size) + 1);
    const qsizetype blockSize = 256 * 1024;
    // The size from fstat() is only a hint: reading goes on until it yields 0 bytes, so a file
    // that has grown is read to its present end.
    while (true) {
        if (bytes.capacity() - bytes.size() < blockSize)
            bytes.reserve(bytes.size() + qMax(blockSize, bytes.size() / 2));
        const qsizetype before = bytes.size();
        bytes.resize(before + blockSize);
        const ssize_t got = ::read(handle, bytes.data() + before, size_t(blockSize));
        if (got < 0) {
            // Gives back the block that was not filled, so that a retry continues at the same
            // offset.
            bytes.resize(before);
            if (errno == EINTR)
                continue;
            result.status = ReadResult::Unreadable;
            result.error = errorText(errno);
            ::close(handle);
            return result;
        }
        bytes.resize(before + got);
        if (got == 0)
            break;
    }
    ::close(handle);

    result.status = ReadResult::Read;
    // Describes the file as it was before its bytes were read; a change made during the read is
    // not in it.
    result.stamp = stampOfStat(info);
    result.document = parse(bytes, path);
    return result;
}

std::optional<Stamp> stampOf(const QString &path)
{
    struct stat info;
    // Any failure of stat() gives no stamp, not just a missing file.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return stampOfStat(info);
}

#else

ReadResult read(const QString &path)
{
    ReadResult result;
    const QFileInfo info(path);
    if (!info.exists()) {
        result.status = ReadResult::Missing;
        return result;
    }
    if (!info.isFile()) {
        result.status = ReadResult::NotRegular;
        result.error = QStringLiteral("it is not a regular file");
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.status = ReadResult::Unreadable;
        result.error = file.errorString();
        return result;
    }
    // readAll() returns what it got even after a failure, so only error() tells a partial read
    // from a full one.
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.status = ReadResult::Unreadable;
        result.error = file.errorString();
        return result;
    }
    result.status = ReadResult::Read;
    result.stamp = *stampOf(path);
    result.document = parse(bytes, path);
    return result;
}

// Device and inode keep their zero defaults here, so a comparison rests on the size and on times
// in milliseconds.
std::optional<Stamp> stampOf(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return std::nullopt;
    Stamp stamp;
    stamp.size = info.size();
    stamp.modified = info.lastModified().toMSecsSinceEpoch();
    stamp.changed = info.metadataChangeTime().toMSecsSinceEpoch();
    return stamp;
}

#endif

// These extra characters have no short escape and are written in hex: "#a=b" becomes "\x23a\x3db".
// Past the first position, '[', '#' and ';' are harmless and stay bare.
QString escapeKey(const QString &key)
{
    if (!needsEscaping(key, true))
        return key;
    QString out;
    out.reserve(key.size());
    for (qsizetype i = 0; i < key.size(); ++i) {
        const QChar c = key.at(i);
        // '=' ends the key; the others would make the line a header or a comment.
        if (c == u'=' || (i == 0 && (c == u'[' || c == u'#' || c == u';')))
            appendHex(out, c.unicode());
        else
            appendEscaped(out, key, i, false);
    }
    return protectEnds(out);
}

// A leading '[', '#' or ';' needs no escape in an entry's value, because the key stands before it
// on the line.
QString escapeValue(const QString &value)
{
    if (!needsEscaping(value, false))
        return value;
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i)
        appendEscaped(out, value, i, false);
    return protectEnds(out);
}

QString escapeList(const QStringList &list)
{
    // An empty list is an empty text, so one empty item needs a mark of its own.
    if (list.size() == 1 && list.constFirst().isEmpty())
        return QStringLiteral("\\e");
    // The ends are protected once for the joined text, not for each item, since the reader trims
    // only there: the items "a,b" and " c" become "a\,b, c".
    QString out;
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (i > 0)
            out += u',';
        const QString &item = list.at(i);
        for (qsizetype j = 0; j < item.size(); ++j)
            appendEscaped(out, item, j, true);
    }
    return protectEnds(out);
}

QString unescape(QStringView text)
{
    if (!text.contains(u'\\'))
        return text.toString();
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A backslash at the very end has nothing to escape and is kept.
        if (c != u'\\' || i + 1 == text.size()) {
            out += c;
            continue;
        }
        const QChar next = text.at(i + 1);
        // In this switch, continue goes on with the next character of the text, while break leads
        // to the fallback that keeps the backslash.
        switch (next.unicode()) {
        case u'\\': out += u'\\'; ++i; continue;
        case u'n': out += u'\n'; ++i; continue;
        case u'r': out += u'\r'; ++i; continue;
        case u't': out += u'\t'; ++i; continue;
        case u's': out += u' '; ++i; continue;
        case u',': out += u','; ++i; continue;
        case u'e': ++i; continue;
        case u'x':
        case u'u': {
            const qsizetype digits = next == u'x' ? 2 : 4;
            // The range is checked before the digits are read. A cut-off or malformed escape such
            // as "\x4" gives -1 and stays as written.
            const int value = i + 2 + digits <= text.size() ? hexValue(text.mid(i + 2, digits)) : -1;
            if (value >= 0) {
                out += QChar(char16_t(value));
                // Stops on the last digit, as the loop adds one more: "\x3d" advances by 3 + 1 = 4
                // characters.
                i += 1 + digits;
                continue;
            }
            break;
        }
        default:
            break;
        }
        // An unknown escape stays as written, so a hand-edited path like "C:\Data" survives.
        out += c;
    }
    return out;
}

QStringList unescapeList(QStringView text)
{
    QStringList list;
    if (text.isEmpty())
        return list;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Steps over the escaped character, so "a\,b,c" is split at the second comma only. Items
        // are cut before they are unescaped, because afterwards a separator and an escaped comma
        // look alike.
        if (text.at(i) == u'\\') {
            ++i;
        } else if (text.at(i) == u',') {
            list.append(unescape(text.mid(start, i - start)));
            start = i + 1;
        }
    }
    // The rest after the last comma is an item even when empty: "a," gives "a" and "".
    list.append(unescape(text.mid(start)));
    return list;
}

// Expects text already unescaped. Case and surrounding white space do not matter, so " Yes " is
// true; other words, such as "2", give no value and leave the choice to the caller.
std::optional<bool> parseBool(const QString &text)
{
    const QString word = text.trimmed().toLower();
    if (word == u"true" || word == u"1" || word == u"yes" || word == u"on")
        return true;
    if (word == u"false" || word == u"0" || word == u"no" || word == u"off")
        return false;
    return std::nullopt;
}

} // namespace YConfigFile
