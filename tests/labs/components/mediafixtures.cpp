// Files for the album and page tests, written once before the tests start: images of a plain
// colour and a known size, handed to QML as mediaFixtures.<name> = { url, width, height }, and
// mediaFixtures.video, an empty file that the player accepts as a source it cannot decode.

#include "quicktestfixtures.h"

#include <QColor>
#include <QImage>
#include <QQmlContext>
#include <QQmlEngine>
#include <QUrl>
#include <QVariantMap>

namespace {
QVariantMap g_images;

void writeImage(const QTemporaryDir &dir, const QString &name, int width, int height, const QColor &color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    const QString path = dir.filePath(name + QStringLiteral(".png"));
    if (!image.save(path)) {
        qCritical("Cannot write the fixture %s", qPrintable(path));
        std::abort();
    }
    g_images.insert(name, QVariantMap{
        {QStringLiteral("url"), QUrl::fromLocalFile(path).toString()},
        {QStringLiteral("width"), width},
        {QStringLiteral("height"), height},
    });
}
} // namespace

void velmoraSetUpFixtures()
{
    const QTemporaryDir &dir = velmoraFixtureFolder();
    writeImage(dir, QStringLiteral("landscape"), 120, 80, QColor(0x2e, 0x86, 0xc1));
    writeImage(dir, QStringLiteral("portrait"), 60, 90, QColor(0xc0, 0x39, 0x2b));
    writeImage(dir, QStringLiteral("thumbnail"), 24, 16, QColor(0x27, 0xae, 0x60));
    // Larger than the pages of the tests, which shrink it.
    writeImage(dir, QStringLiteral("large"), 900, 700, QColor(0x8e, 0x44, 0xad));

    const QString video = dir.filePath(QStringLiteral("clip.ogv"));
    velmoraWriteEmptyFixture(video);
    g_images.insert(QStringLiteral("video"), QVariantMap{{QStringLiteral("url"), QUrl::fromLocalFile(video).toString()}});
}

void velmoraSetUpEngine(QQmlEngine *engine)
{
    engine->rootContext()->setContextProperty(QStringLiteral("mediaFixtures"), g_images);
}
