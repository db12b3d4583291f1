#include "colorutils.h"

#include <algorithm>

ColorUtils::ColorUtils(QObject *parent)
    : QObject(parent)
{
}

QColor ColorUtils::tintWithAlpha(const QColor &base, const QColor &tint, qreal alpha)
{
    if (!base.isValid() || !tint.isValid())
        return {};
    const qreal a = std::clamp(alpha, 0.0, 1.0) * tint.alphaF();
    const qreal baseAlpha = base.alphaF();
    const qreal outAlpha = a + baseAlpha * (1.0 - a);
    if (outAlpha <= 0.0)
        return QColor::fromRgbF(0, 0, 0, 0);
    // Source-over in straight alpha.
    auto channel = [&](qreal tintChannel, qreal baseChannel) {
        return (tintChannel * a + baseChannel * baseAlpha * (1.0 - a)) / outAlpha;
    };
    return QColor::fromRgbF(channel(tint.redF(), base.redF()), channel(tint.greenF(), base.greenF()),
                            channel(tint.blueF(), base.blueF()), outAlpha);
}

QColor ColorUtils::linearInterpolation(const QColor &one, const QColor &two, qreal balance)
{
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
    return 0.299 * color.redF() + 0.587 * color.greenF() + 0.114 * color.blueF();
}

ColorUtils::Brightness ColorUtils::brightnessForColor(const QColor &color)
{
    return grayForColor(color) > 0.5 ? Light : Dark;
}
