/*
 * Mixes a row's tint purely from the colours and flags passed in, keeping no state between calls.
 */
#include "rowcolors.h"

#include "colormath.h"

RowColors::RowColors(QObject *parent)
    : QObject(parent)
{
}

QColor RowColors::tint(const QColor &background, const QColor &highlight, const QColor &text, bool emphasized,
                       bool hovered)
{
    if (emphasized) {
        const QColor highlightTint = Tavinoro::tintWithAlpha(background, highlight, 0.3);
        if (hovered)
            return Tavinoro::tintWithAlpha(highlightTint, text, 0.10);
        // An invalid mix is replaced by transparent here, so this return gives a valid colour.
        return highlightTint.isValid() ? highlightTint : QColor(Qt::transparent);
    }
    return hovered ? Tavinoro::tintWithAlpha(background, text, 0.10) : QColor(Qt::transparent);
}
