#include "soundspickermodel.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

class SoundsPickerModelPrivate
{
public:
    QStringList defaultAudio;
    QStringList soundFiles;
    bool notification = false;
    QString theme = QStringLiteral("nimbra-mobile");
};

namespace {

// The file name without its extension. Only the file name is looked at: a dot in a folder
// name ("~/.local") says nothing about the file, and the decoded name shows "#" or "%" as such.
QString displayName(const QString &url)
{
    QString name = QUrl(url).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot > 0)
        name.truncate(dot);
    return name;
}

} // namespace

SoundsPickerModel::SoundsPickerModel(QObject *parent)
    : QAbstractListModel(parent)
    , d(std::make_unique<SoundsPickerModelPrivate>())
{
    loadFiles();
}

SoundsPickerModel::~SoundsPickerModel() = default;

int SoundsPickerModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(d->soundFiles.size());
}

QVariant SoundsPickerModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.parent().isValid() || index.row() >= d->soundFiles.size())
        return {};
    const QString &url = d->soundFiles.at(index.row());
    switch (role) {
    case RingtoneNameRole:
        return displayName(url);
    // Roles whose values views read as something else than text (a check box, an icon, a
    // size): a URL there would show a check box on every row of a widget list.
    case Qt::DecorationRole:
    case Qt::FontRole:
    case Qt::TextAlignmentRole:
    case Qt::BackgroundRole:
    case Qt::ForegroundRole:
    case Qt::CheckStateRole:
    case Qt::SizeHintRole:
    case Qt::InitialSortOrderRole:
        return {};
    default:
        return url;
    }
}

QHash<int, QByteArray> SoundsPickerModel::roleNames() const
{
    return {
        {RingtoneNameRole, QByteArrayLiteral("ringtoneName")},
        {SourceUrlRole, QByteArrayLiteral("sourceUrl")},
    };
}

bool SoundsPickerModel::notification() const
{
    return d->notification;
}

void SoundsPickerModel::setNotification(bool notification)
{
    if (d->notification == notification)
        return;
    d->notification = notification;
    // Wherever the theme lies, user or system location: loadFiles() finds the kind's folder.
    reload();
    Q_EMIT notificationChanged();
}

QStringList SoundsPickerModel::defaultAudio() const
{
    return d->defaultAudio;
}

void SoundsPickerModel::setDefaultAudio(const QStringList &audio)
{
    d->defaultAudio = audio;
    rearrange();
    Q_EMIT defaultAudioChanged();
}

QString SoundsPickerModel::theme() const
{
    return d->theme;
}

void SoundsPickerModel::setTheme(const QString &theme)
{
    if (d->theme == theme)
        return;
    d->theme = theme;
    reload();
    Q_EMIT themeChanged();
}

QString SoundsPickerModel::initialSourceUrl(int index) const
{
    if (index < 0 || index >= d->soundFiles.size())
        return QString();
    return d->soundFiles.at(index);
}

void SoundsPickerModel::reload()
{
    beginResetModel();
    loadFiles();
    endResetModel();
    rearrange();
}

void SoundsPickerModel::loadFiles()
{
    d->soundFiles.clear();
    const QString suffix = QStringLiteral("/sounds/") + d->theme + QStringLiteral("/stereo/");
    const QString kind = d->notification ? QStringLiteral("notification") : QStringLiteral("ringtone");
    const QStringList locations = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    for (const QString &location : locations) {
        QString folder = location + suffix;
        if (!QFileInfo(folder).isDir())
            continue;
        if (QFileInfo(folder + kind).isDir())
            folder += kind;
        // Folders reached through symbolic links are not entered: a link loop cannot hang the walk.
        QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            if (path.endsWith(QLatin1String(".license")))
                continue;
            d->soundFiles.append(QUrl::fromLocalFile(path).toString());
        }
    }
}

void SoundsPickerModel::rearrange()
{
    if (d->soundFiles.isEmpty())
        return;
    int front = 0;
    for (int row = 0; row < d->soundFiles.size(); ++row) {
        if (!d->defaultAudio.contains(displayName(d->soundFiles.at(row))))
            continue;
        d->soundFiles.swapItemsAt(row, front);
        Q_EMIT dataChanged(index(row), index(row));
        Q_EMIT dataChanged(index(front), index(front));
        ++front;
    }
}
