/*
 * Mixes and measures colours without keeping any state: both mixing calls clamp their weight to
 * 0..1, and the brightness is a threshold on the grey value.
 */
#include "colorutils.h"

#include "colormath.h"

#include <algorithm>

ColorUtils::ColorUtils(QObject *parent)
    : QObject(parent)
{
}

QColor ColorUtils::tintWithAlpha(const QColor &base, const QColor &tint, qreal alpha)
{
    return Tavinoro::tintWithAlpha(base, tint, alpha);
}

QColor ColorUtils::linearInterpolation(const QColor &one, const QColor &two, qreal balance)
{
    // An invalid colour gives way to the other one whatever the balance; when both are invalid, so
    // is the result.
    if (!one.isValid())
        return two;
    if (!two.isValid())
        return one;
    const qreal b = std::clamp(balance, 0.0, 1.0);
    auto mix = [b](qreal x, qreal y) { return x + (y - x) * b; };
    return QColor::fromRgbF(mix(one.redF(), two.redF()), mix(one.greenF(), two.greenF()),
                            mix(one.blueF(), two.blueF()), mix(one.alphaF(), two.alphaF()));
}

qreal ColorUtils::grayForColor(const QColor &color)
{
    // From the 16-bit channels in double precision: QColor's own fractions are single
    // precision, where a grey of exactly 0.6 would come out a hair lighter.
    const QRgba64 channels = color.rgba64();
    const qreal red = channels.red() / 65535.0;
    const qreal green = channels.green() / 65535.0;
    const qreal blue = channels.blue() / 65535.0;
    return 0.299 * red + 0.587 * green + 0.114 * blue;
}

ColorUtils::Brightness ColorUtils::brightnessForColor(const QColor &color)
{
    // Exactly 0.5 counts as Dark. Pure green gives 0.587 and is Light, pure red gives 0.299 and is
    // Dark.
    return grayForColor(color) > 0.5 ? Light : Dark;
}
