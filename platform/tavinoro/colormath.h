#pragma once

#include <QColor>

#include <algorithm>

namespace Tavinoro {

// `base` with `tint` laid over it at opacity `alpha` (times the tint's own alpha), in straight
// alpha. Invalid when either colour is invalid. Header-only, so that native code of other
// modules mixes colours exactly as ColorUtils does.
inline QColor tintWithAlpha(const QColor &base, const QColor &tint, qreal alpha)
{
    if (!base.isValid() || !tint.isValid())
        return {};
    const qreal a = std::clamp(alpha, 0.0, 1.0) * tint.alphaF();
    const qreal baseAlpha = base.alphaF();
    const qreal outAlpha = a + baseAlpha * (1.0 - a);
    if (outAlpha <= 0.0)
        return QColor::fromRgbF(0, 0, 0, 0);
    auto channel = [&](qreal tintChannel, qreal baseChannel) {
        return (tintChannel * a + baseChannel * baseAlpha * (1.0 - a)) / outAlpha;
    };
    return QColor::fromRgbF(channel(tint.redF(), base.redF()), channel(tint.greenF(), base.greenF()),
                            channel(tint.blueF(), base.blueF()), outAlpha);
}

} // namespace Tavinoro
