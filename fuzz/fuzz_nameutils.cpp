// Names come from users: any text, valid UTF-16 or not, must give well-formed initials, a
// colour of the palette and an answer, without a crash. Each input is read both as UTF-8 and
// as raw UTF-16 code units.

#include "nameutils.h"
#include "wellformed.h"

#include <QColor>
#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

[[noreturn]] void fail(const char *what, const QString &name, const QString &result)
{
    std::fprintf(stderr, "%s\n  name (UTF-16):", what);
    for (QChar unit : name)
        std::fprintf(stderr, " %04x", unit.unicode());
    std::fprintf(stderr, "\n  result (UTF-16):");
    for (QChar unit : result)
        std::fprintf(stderr, " %04x", unit.unicode());
    std::fprintf(stderr, "\n");
    std::abort();
}


void check(const NameUtils &names, const QString &name)
{
    const QString initials = names.initialsFromString(name);
    if (!isWellFormed(initials))
        fail("initialsFromString gave malformed UTF-16", name, initials);
    // White space at the ends never changes the initials.
    const QString padded = names.initialsFromString(QStringLiteral(" \t") + name + QStringLiteral("\n "));
    if (padded != initials)
        fail("initialsFromString depends on surrounding white space", name, padded);

    const QColor color = names.colorsFromString(name);
    if (!color.isValid() || color.alpha() != 255)
        fail("colorsFromString gave no opaque colour", name, color.name(QColor::HexArgb));
    // The last colour of the default palette is never chosen.
    if (color == QColor(0x92, 0x6e, 0xe4))
        fail("colorsFromString chose the last colour", name, color.name());

    const bool unsuitable = names.isStringUnsuitableForInitials(name);
    if (name.isEmpty() && !unsuitable)
        fail("an empty name is suitable for initials", name, QString());
}

}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // The style name that colorsFromString() reads needs an application object.
    static QCoreApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const NameUtils names;
    check(names, QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)));

    QString units(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(units.data(), data, (size / 2) * 2);
    check(names, units);
    return 0;
}
