// Sound themes for the picker tests, made once before the tests start: empty files (the
// picker never reads them) under a temporary system data location, with an empty user one.
//   freedesktop  ringtone/Ring.oga, notification/Ding.oga, notification/Chime.oga
//   flat         Bell.oga, Gong.oga (no kinds)
//   other        Horn.oga, Whistle.oga (as many as flat)

#include "quicktestfixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace {
void addSound(const QString &location, const QString &theme, const QString &relativePath)
{
    const QString path = location + QStringLiteral("/sounds/") + theme + QStringLiteral("/stereo/") + relativePath;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCritical("Cannot write the fixture %s", qPrintable(path));
        std::abort();
    }
}
} // namespace

void velmoraSetUpFixtures()
{
    static QTemporaryDir dir;
    if (!dir.isValid()) {
        qCritical("No temporary folder for the fixtures");
        std::abort();
    }
    const QString user = dir.filePath(QStringLiteral("user"));
    const QString system = dir.filePath(QStringLiteral("system"));
    QDir().mkpath(user);
    qputenv("XDG_DATA_HOME", QFile::encodeName(user));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(system));

    addSound(system, QStringLiteral("freedesktop"), QStringLiteral("ringtone/Ring.oga"));
    addSound(system, QStringLiteral("freedesktop"), QStringLiteral("notification/Ding.oga"));
    addSound(system, QStringLiteral("freedesktop"), QStringLiteral("notification/Chime.oga"));
    addSound(system, QStringLiteral("flat"), QStringLiteral("Bell.oga"));
    addSound(system, QStringLiteral("flat"), QStringLiteral("Gong.oga"));
    addSound(system, QStringLiteral("other"), QStringLiteral("Horn.oga"));
    addSound(system, QStringLiteral("other"), QStringLiteral("Whistle.oga"));
}

void velmoraSetUpEngine(QQmlEngine *)
{
}
