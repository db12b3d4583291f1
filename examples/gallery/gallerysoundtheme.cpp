/*
 * Writes six short tones into a temporary folder laid out as a sound theme, then puts that folder
 * at the front of XDG_DATA_DIRS. The object has to exist before sounds are looked up, and its
 * folder goes when it is destroyed.
 */
#include "gallerysoundtheme.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QtMath>

namespace {
constexpr int kSampleRate = 22050;

// A plain tone that fades out, as 16-bit mono PCM in a WAV file.
void writeTone(const QString &path, double frequency, double seconds)
{
    const int samples = int(kSampleRate * seconds);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning("Cannot write the gallery's sound %s", qPrintable(path));
        return;
    }
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    // Two bytes per sample: 0.15 seconds make 3307 samples, or 6614 bytes.
    const quint32 dataSize = quint32(samples) * 2;
    out.writeRawData("RIFF", 4);
    // Counts what follows this field: 4 bytes of "WAVE", 24 of format chunk, 8 of data header,
    // then the samples.
    out << quint32(36 + dataSize);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(kSampleRate) << quint32(kSampleRate * 2)
        << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << dataSize;
    for (int i = 0; i < samples; ++i) {
        const double t = double(i) / kSampleRate;
        // Squared below, so halfway through the peak is 12000 * 0.25 = 3000.
        const double fade = 1.0 - double(i) / samples;
        out << qint16(qRound(12000 * fade * fade * qSin(2 * M_PI * frequency * t)));
    }
}
} // namespace

GallerySoundTheme::GallerySoundTheme()
{
    if (!m_dir.isValid())
        return;
    const QString stereo = m_dir.filePath(QStringLiteral("sounds/velmora-gallery/stereo/"));
    const struct {
        const char *path;
        double frequency;
        double seconds;
    } tones[] = {
        {"ringtone/Bell.wav", 660, 1.2},
        {"ringtone/Marimba.wav", 440, 0.8},
        {"ringtone/Ripple.wav", 523, 1.0},
        {"notification/Chime.wav", 880, 0.4},
        {"notification/Ding.wav", 988, 0.3},
        {"notification/Pop.wav", 740, 0.15},
    };
    for (const auto &tone : tones) {
        const QString path = stereo + QLatin1String(tone.path);
        QDir().mkpath(QFileInfo(path).absolutePath());
        writeTone(path, tone.frequency, tone.seconds);
    }
    QByteArray dirs = qgetenv("XDG_DATA_DIRS");
    // An unset variable stands for these defaults; setting it to the temporary folder alone would
    // hide the system's data.
    if (dirs.isEmpty())
        dirs = "/usr/local/share:/usr/share";
    qputenv("XDG_DATA_DIRS", QFile::encodeName(m_dir.path()) + ':' + dirs);
}
