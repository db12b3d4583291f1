#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>

class SoundsPickerModelPrivate;

// The sound files of one sound theme ("sounds/<theme>/stereo" in each generic data location,
// the user's first), as a display name and a file URL per file. Ringtones or notification
// sounds when the theme keeps them apart, every file of the theme otherwise. The sounds named
// in defaultAudio come first.
class SoundsPickerModel : public QAbstractListModel
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SoundsModel)

    Q_PROPERTY(bool notification READ notification WRITE setNotification NOTIFY notificationChanged FINAL)
    Q_PROPERTY(QStringList defaultAudio READ defaultAudio WRITE setDefaultAudio NOTIFY defaultAudioChanged FINAL)
    Q_PROPERTY(QString theme READ theme WRITE setTheme NOTIFY themeChanged FINAL)

public:
    enum Roles {
        RingtoneNameRole = Qt::UserRole,
        SourceUrlRole,
    };

    explicit SoundsPickerModel(QObject *parent = nullptr);
    ~SoundsPickerModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    // The display name for RingtoneNameRole; the URL for the display role, sourceUrl and
    // every other text role.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool notification() const;
    void setNotification(bool notification);
    QStringList defaultAudio() const;
    // Always rearranges, even when the list is the same.
    void setDefaultAudio(const QStringList &audio);
    QString theme() const;
    void setTheme(const QString &theme);

    // The URL of the row, or "" outside the list.
    Q_INVOKABLE QString initialSourceUrl(int index) const;

Q_SIGNALS:
    void notificationChanged();
    void defaultAudioChanged();
    void themeChanged();

private:
    // The list anew, inside a reset, default sounds first.
    void reload();
    void loadFiles();
    void rearrange();

    std::unique_ptr<SoundsPickerModelPrivate> d;
};
