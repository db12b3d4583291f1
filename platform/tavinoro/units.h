#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

class IconSizesPrivate;
class UnitsPrivate;

// Edge lengths of icons, in pixels. Each value can be overridden (tests fix them); an
// overridden value no longer follows the font.
class IconSizes : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int small READ small WRITE setSmall NOTIFY changed FINAL)
    Q_PROPERTY(int smallMedium READ smallMedium WRITE setSmallMedium NOTIFY changed FINAL)
    Q_PROPERTY(int medium READ medium WRITE setMedium NOTIFY changed FINAL)
    Q_PROPERTY(int large READ large WRITE setLarge NOTIFY changed FINAL)
    Q_PROPERTY(int huge READ huge WRITE setHuge NOTIFY changed FINAL)
    Q_PROPERTY(int enormous READ enormous WRITE setEnormous NOTIFY changed FINAL)
    Q_PROPERTY(int sizeForLabels READ sizeForLabels WRITE setSizeForLabels NOTIFY changed FINAL)

public:
    explicit IconSizes(QObject *parent = nullptr);
    ~IconSizes() override;

    int small() const;
    int smallMedium() const;
    int medium() const;
    int large() const;
    int huge() const;
    int enormous() const;
    int sizeForLabels() const;
    void setSmall(int value);
    void setSmallMedium(int value);
    void setMedium(int value);
    void setLarge(int value);
    void setHuge(int value);
    void setEnormous(int value);
    void setSizeForLabels(int value);

    // Recomputes every value that was not overridden from the given label height.
    void update(int labelHeight);
    void reset();

Q_SIGNALS:
    void changed();

private:
    friend class Units;
    std::unique_ptr<IconSizesPrivate> d;
};

// Lengths and durations every component takes its metrics from. The defaults follow the
// application font; each value can be set (tests do), and reset() returns to the defaults.
class Units : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int gridUnit READ gridUnit WRITE setGridUnit NOTIFY gridUnitChanged FINAL)
    Q_PROPERTY(int smallSpacing READ smallSpacing WRITE setSmallSpacing NOTIFY spacingChanged FINAL)
    Q_PROPERTY(int mediumSpacing READ mediumSpacing WRITE setMediumSpacing NOTIFY spacingChanged FINAL)
    Q_PROPERTY(int largeSpacing READ largeSpacing WRITE setLargeSpacing NOTIFY spacingChanged FINAL)
    Q_PROPERTY(int cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY cornerRadiusChanged FINAL)
    Q_PROPERTY(IconSizes *iconSizes READ iconSizes CONSTANT FINAL)
    Q_PROPERTY(int veryShortDuration READ veryShortDuration WRITE setVeryShortDuration NOTIFY durationChanged FINAL)
    Q_PROPERTY(int shortDuration READ shortDuration WRITE setShortDuration NOTIFY durationChanged FINAL)
    Q_PROPERTY(int longDuration READ longDuration WRITE setLongDuration NOTIFY durationChanged FINAL)
    Q_PROPERTY(int veryLongDuration READ veryLongDuration WRITE setVeryLongDuration NOTIFY durationChanged FINAL)
    Q_PROPERTY(int toolTipDelay READ toolTipDelay WRITE setToolTipDelay NOTIFY durationChanged FINAL)

public:
    ~Units() override;

    static Units *instance();
    static Units *create(class QQmlEngine *, class QJSEngine *);

    int gridUnit() const;
    void setGridUnit(int value);
    int smallSpacing() const;
    void setSmallSpacing(int value);
    int mediumSpacing() const;
    void setMediumSpacing(int value);
    int largeSpacing() const;
    void setLargeSpacing(int value);
    int cornerRadius() const;
    void setCornerRadius(int value);
    IconSizes *iconSizes() const;
    int veryShortDuration() const;
    void setVeryShortDuration(int value);
    int shortDuration() const;
    void setShortDuration(int value);
    int longDuration() const;
    void setLongDuration(int value);
    int veryLongDuration() const;
    void setVeryLongDuration(int value);
    int toolTipDelay() const;
    void setToolTipDelay(int value);

    // Drops every override, so all values follow the font again.
    Q_INVOKABLE void reset();

Q_SIGNALS:
    void gridUnitChanged();
    void spacingChanged();
    void cornerRadiusChanged();
    void durationChanged();

private:
    // One instance for the process, shared by every engine: see instance().
    explicit Units(QObject *parent);
    void update();
    std::unique_ptr<UnitsPrivate> d;
};
