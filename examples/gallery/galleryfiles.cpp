/*
 * Proposes a file name from free text, and copies an image from the resources or the disk to a
 * local file.
 */
#include "galleryfiles.h"

#include <QFile>
#include <QFileInfo>

QString GalleryFiles::safeFileName(const QString &name)
{
    // The last part only: neither a folder nor ".." can come in through a name.
    QString result = name.section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1);
    // Replaced rather than removed, so "a:b?" becomes "a_b_".
    for (QChar &c : result) {
        if (c.category() == QChar::Other_Control || QStringLiteral(":*?\"<>|").contains(c))
            c = QLatin1Char('_');
    }
    // A name of dots alone ends up empty here and becomes "image" below.
    while (result.startsWith(QLatin1Char('.')))
        result.remove(0, 1);
    result = result.trimmed().left(200);
    return result.isEmpty() ? QStringLiteral("image") : result;
}

bool GalleryFiles::saveCopy(const QUrl &source, const QUrl &destination)
{
    // The gallery's own images lie in its resources.
    const QString from = source.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + source.path()
                                                                  : source.toLocalFile();
    // toLocalFile() returns an empty string for a URL that is not a local file, so a web address
    // is refused here.
    if (from.isEmpty() || !destination.isLocalFile()) {
        qWarning("Only the gallery's images and local files are saved, to a local file");
        return false;
    }
    const QString to = destination.toLocalFile();
    if (QFileInfo(to).isDir()) {
        qWarning("Not a file: %s", qPrintable(to));
        return false;
    }
    // QFile::copy() does not overwrite, so an existing file has to go first.
    if (QFile::exists(to) && !QFile::remove(to)) {
        qWarning("Cannot replace %s", qPrintable(to));
        return false;
    }
    return QFile::copy(from, to);
}
