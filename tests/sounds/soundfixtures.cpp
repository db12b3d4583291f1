// Sound themes for the picker tests, made once before the tests start: empty files (the
// picker never reads them) under a temporary system data location, with an empty user one.
//   freedesktop  ringtone/Ring.oga, notification/Ding.oga, notification/Chime.oga
//   flat         Bell.oga, Gong.oga (no kinds)
//   other        Horn.oga, Whistle.oga (as many as flat)

#include "quicktestfixtures.h"

void velmoraSetUpFixtures()
{
    const QTemporaryDir &folder = velmoraFixtureFolder();
    const QString user = folder.filePath(QStringLiteral("user"));
    const QString system = folder.filePath(QStringLiteral("system"));
    QDir().mkpath(user);
    qputenv("XDG_DATA_HOME", QFile::encodeName(user));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(system));

    for (const char *sound : {"freedesktop/stereo/ringtone/Ring.oga", "freedesktop/stereo/notification/Ding.oga",
                              "freedesktop/stereo/notification/Chime.oga", "flat/stereo/Bell.oga", "flat/stereo/Gong.oga",
                              "other/stereo/Horn.oga", "other/stereo/Whistle.oga"})
        velmoraWriteEmptyFixture(system + QStringLiteral("/sounds/") + QLatin1String(sound));
}

void velmoraSetUpEngine(QQmlEngine *)
{
}
