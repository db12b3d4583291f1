// Configuration files come from anywhere: other programs, text editors, broken disks. Any bytes
// must parse without a crash, and what the writer makes of them must read back as the same
// document and be written the same way again, so that rewriting a file never changes what it
// holds. The same input, taken as UTF-16 code units, is also written as a group name, a key, a
// value and a list, which must read back exactly.

#include "yconfigfile_p.h"

#include <QLoggingCategory>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

[[noreturn]] void fail(const char *what, const QByteArray &first, const QByteArray &second)
{
    std::fprintf(stderr, "%s\n  first (%lld bytes): %s\n  second (%lld bytes): %s\n", what,
                 qlonglong(first.size()), first.toHex(' ').constData(), qlonglong(second.size()),
                 second.toHex(' ').constData());
    std::abort();
}

QByteArray units(const QString &text)
{
    return QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
}

void checkRewrite(const QByteArray &bytes)
{
    const YConfigFile::Document document = YConfigFile::parse(bytes, QStringLiteral("input"));
    const QByteArray written = YConfigFile::serialize(document);
    const YConfigFile::Document reread = YConfigFile::parse(written, QStringLiteral("written"));
    if (!(reread == document))
        fail("the written file reads as another document", bytes, written);
    const QByteArray rewritten = YConfigFile::serialize(reread);
    if (rewritten != written)
        fail("writing the document again gives other bytes", written, rewritten);
}

void checkText(const QString &text)
{
    const QString key = text.isEmpty() ? QStringLiteral("k") : text;
    const QStringList list = text.split(u',');
    YConfigFile::Document document;
    document.groups[text].insert(key, YConfigFile::escapeValue(text));
    document.groups[text].insert(key + QStringLiteral("-list"), YConfigFile::escapeList(list));
    const QByteArray written = YConfigFile::serialize(document);

    const YConfigFile::Document reread = YConfigFile::parse(written, QStringLiteral("written"));
    if (!reread.unread.isEmpty())
        fail("the writer wrote a line the reader cannot read", units(text), written);
    const auto group = reread.groups.constFind(text);
    if (group == reread.groups.cend() || reread.groups.size() != 1)
        fail("the group name did not survive", units(text), written);
    const auto value = group->constFind(key);
    if (value == group->cend() || group->size() != 2)
        fail("the key did not survive", units(text), written);
    if (YConfigFile::unescape(*value) != text)
        fail("the value did not survive", units(text), units(YConfigFile::unescape(*value)));
    if (YConfigFile::unescapeList(group->value(key + QStringLiteral("-list"))) != list)
        fail("the list did not survive", units(text), written);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Malformed input is what is fed in; its warnings would only slow the run.
    QLoggingCategory::setFilterRules(QStringLiteral("org.ovo.config.warning=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    checkRewrite(bytes);

    QString text(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(text.data(), data, (size / 2) * 2);
    checkText(text);
    return 0;
}
