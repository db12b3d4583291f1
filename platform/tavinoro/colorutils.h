#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// Colour arithmetic shared by every component.
class ColorUtils : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum Brightness { Dark, Light };
    Q_ENUM(Brightness)

    explicit ColorUtils(QObject *parent = nullptr);

    // `base` with `tint` laid over it at opacity `alpha` (times the tint's own alpha).
    // Invalid when either colour is invalid.
    Q_INVOKABLE static QColor tintWithAlpha(const QColor &base, const QColor &tint, qreal alpha);
    // The colour `balance` of the way from `one` to `two`, channel by channel, alpha included.
    Q_INVOKABLE static QColor linearInterpolation(const QColor &one, const QColor &two, qreal balance);
    Q_INVOKABLE static ColorUtils::Brightness brightnessForColor(const QColor &color);
    // Perceived luminance from 0 (black) to 1 (white).
    Q_INVOKABLE static qreal grayForColor(const QColor &color);
};
