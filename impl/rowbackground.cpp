/*
 * Starts a row's rectangle with no visible fill or border, until a tint call sets both values
 * together.
 */
#include "rowbackground.h"

#include <QtQuick/private/qquickrectangle_p.h>

RowBackground::RowBackground(QQuickItem *parent)
    : QQuickRectangle(parent)
{
    setColor(Qt::transparent);
    border()->setWidth(0);
}

void RowBackground::setTint(const QColor &color, int borderWidth)
{
    setColor(color);
    border()->setWidth(borderWidth);
}
