#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The row tint: a current, pressed or focused row towards the highlight colour at 0.3, a
// hovered one towards the text colour at 0.10, over the highlight tint when both apply.
class RowColors : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit RowColors(QObject *parent = nullptr);

    Q_INVOKABLE static QColor tint(const QColor &background, const QColor &highlight, const QColor &text,
                                   bool emphasized, bool hovered);
};
