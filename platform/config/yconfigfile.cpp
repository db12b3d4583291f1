#include "yconfigfile_p.h"

#include <QFile>
#include <QStringDecoder>

Q_LOGGING_CATEGORY(lcConfig, "org.ovo.config")

namespace {

bool isControl(char16_t c)
{
    return c < 0x20 || c == 0x7f;
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// Only spaces and tabs: the writer escapes both at the ends, while other white space
// (no-break spaces, ideographic spaces) is content.
QStringView trimmedBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text.at(begin)))
        ++begin;
    while (end > begin && isBlank(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

void appendHex(QString &out, char16_t c)
{
    const QString digits = QString::number(c, 16).rightJustified(c > 0xff ? 4 : 2, u'0');
    out += c > 0xff ? QStringLiteral("\\u") : QStringLiteral("\\x");
    out += digits;
}

void appendEscaped(QString &out, QChar c, bool inListItem)
{
    switch (c.unicode()) {
    case u'\\': out += QStringLiteral("\\\\"); return;
    case u'\n': out += QStringLiteral("\\n"); return;
    case u'\r': out += QStringLiteral("\\r"); return;
    case u'\t': out += QStringLiteral("\\t"); return;
    case u',':
        out += inListItem ? QStringLiteral("\\,") : QStringLiteral(",");
        return;
    default:
        break;
    }
    if (isControl(c.unicode()))
        appendHex(out, c.unicode());
    else
        out += c;
}

// A space at either end of the whole text would be trimmed away by the reader.
QString protectEnds(QString text)
{
    qsizetype leading = 0;
    while (leading < text.size() && text.at(leading) == u' ')
        ++leading;
    if (leading == text.size() && leading > 0) {
        QString all;
        for (qsizetype i = 0; i < leading; ++i)
            all += QStringLiteral("\\s");
        return all;
    }
    qsizetype trailing = 0;
    while (trailing < text.size() && text.at(text.size() - 1 - trailing) == u' ')
        ++trailing;
    QString result;
    for (qsizetype i = 0; i < leading; ++i)
        result += QStringLiteral("\\s");
    result += QStringView(text).mid(leading, text.size() - leading - trailing);
    for (qsizetype i = 0; i < trailing; ++i)
        result += QStringLiteral("\\s");
    return result;
}

int hexValue(QStringView digits)
{
    bool ok = false;
    const int value = digits.toString().toInt(&ok, 16);
    return ok ? value : -1;
}

class Reader
{
public:
    explicit Reader(const QString &path)
        : m_path(path)
    {
    }

    YConfigFile::Groups groups;

    void line(const QByteArray &bytes, qsizetype number)
    {
        QByteArray raw = bytes;
        if (raw.endsWith('\r'))
            raw.chop(1);
        if (number == 1 && raw.startsWith("\xef\xbb\xbf"))
            raw.remove(0, 3);

        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = decoder(raw);
        if (decoder.hasError()) {
            warn(number, "is not valid UTF-8");
            return;
        }
        for (QChar c : text) {
            if (c != u'\t' && isControl(c.unicode())) {
                warn(number, "holds control characters");
                return;
            }
        }

        const QStringView content = trimmedBlanks(text);
        if (content.isEmpty() || content.startsWith(u'#') || content.startsWith(u';'))
            return;

        if (content.startsWith(u'[')) {
            if (!content.endsWith(u']') || content.size() < 2) {
                warn(number, "has an unterminated group header; its entries are skipped");
                m_inGroup = false;
                return;
            }
            m_group = YConfigFile::unescape(trimmedBlanks(content.mid(1, content.size() - 2)));
            m_inGroup = true;
            return;
        }

        const qsizetype equals = content.indexOf(u'=');
        if (equals < 0) {
            warn(number, "has no '='");
            return;
        }
        const QString key = YConfigFile::unescape(trimmedBlanks(content.left(equals)));
        if (key.isEmpty()) {
            warn(number, "has no key");
            return;
        }
        if (!m_inGroup)
            return;
        groups[m_group].insert(key, trimmedBlanks(content.mid(equals + 1)).toString());
    }

    void warn(qsizetype number, const char *what) const
    {
        qCWarning(lcConfig).noquote() << QStringLiteral("%1:%2:").arg(m_path).arg(number)
                                      << "skipped a line that" << what;
    }

private:
    QString m_path;
    QString m_group;
    bool m_inGroup = true;
};

} // namespace

namespace YConfigFile {

Groups read(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcConfig).noquote() << "Cannot read" << path << ":" << file.errorString();
        return {};
    }

    // Read in blocks rather than by line, so a huge line costs no more memory than the limit.
    Reader reader(path);
    QByteArray line;
    bool tooLong = false;
    qsizetype number = 1;
    const qint64 blockSize = 64 * 1024;
    while (true) {
        const QByteArray block = file.read(blockSize);
        if (block.isEmpty())
            break;
        qsizetype start = 0;
        while (start < block.size()) {
            const qsizetype newline = block.indexOf('\n', start);
            const qsizetype end = newline < 0 ? block.size() : newline;
            if (!tooLong) {
                if (line.size() + (end - start) > MaxLineLength) {
                    tooLong = true;
                    line.clear();
                    line.squeeze();
                } else {
                    line.append(block.constData() + start, end - start);
                }
            }
            if (newline < 0)
                break;
            if (tooLong)
                reader.warn(number, "is longer than the limit");
            else
                reader.line(line, number);
            line.clear();
            tooLong = false;
            ++number;
            start = newline + 1;
        }
    }
    if (tooLong)
        reader.warn(number, "is longer than the limit");
    else if (!line.isEmpty())
        reader.line(line, number);
    if (file.error() != QFileDevice::NoError)
        qCWarning(lcConfig).noquote() << "Error reading" << path << ":" << file.errorString();
    return reader.groups;
}

QByteArray serialize(const Groups &groups)
{
    QString text;
    bool first = true;
    for (auto group = groups.cbegin(); group != groups.cend(); ++group) {
        if (group->isEmpty())
            continue;
        // The group named "" sorts first and is the one without a header.
        if (!first || !group.key().isEmpty()) {
            if (!first)
                text += u'\n';
            text += u'[' + escapeValue(group.key()) + QStringLiteral("]\n");
        }
        first = false;
        for (auto entry = group->cbegin(); entry != group->cend(); ++entry)
            text += escapeKey(entry.key()) + u'=' + entry.value() + u'\n';
    }
    return text.toUtf8();
}

QString escapeKey(const QString &key)
{
    QString out;
    out.reserve(key.size());
    for (qsizetype i = 0; i < key.size(); ++i) {
        const QChar c = key.at(i);
        // '=' ends the key; the others would make the line a header or a comment.
        if (c == u'=' || (i == 0 && (c == u'[' || c == u'#' || c == u';')))
            appendHex(out, c.unicode());
        else
            appendEscaped(out, c, false);
    }
    return protectEnds(out);
}

QString escapeValue(const QString &value)
{
    QString out;
    out.reserve(value.size());
    for (QChar c : value)
        appendEscaped(out, c, false);
    return protectEnds(out);
}

QString escapeList(const QStringList &list)
{
    // An empty list is an empty text, so one empty item needs a mark of its own.
    if (list.size() == 1 && list.constFirst().isEmpty())
        return QStringLiteral("\\e");
    QString out;
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (i > 0)
            out += u',';
        for (QChar c : list.at(i))
            appendEscaped(out, c, true);
    }
    return protectEnds(out);
}

QString unescape(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\\' || i + 1 == text.size()) {
            out += c;
            continue;
        }
        const QChar next = text.at(i + 1);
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
            const int value = i + 2 + digits <= text.size() ? hexValue(text.mid(i + 2, digits)) : -1;
            if (value >= 0) {
                out += QChar(char16_t(value));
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
        if (text.at(i) == u'\\') {
            ++i;
        } else if (text.at(i) == u',') {
            list.append(unescape(text.mid(start, i - start)));
            start = i + 1;
        }
    }
    list.append(unescape(text.mid(start)));
    return list;
}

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
