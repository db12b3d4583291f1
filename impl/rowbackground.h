#pragma once

#include <QtQml/qqmlregistration.h>
#include <QtQuick/private/qquickrectangle_p.h>

// The rounded rows' background: a rectangle whose tint and border width its row sets, from one
// state.
class RowBackground : public QQuickRectangle
{
    Q_OBJECT
    QML_NAMED_ELEMENT(RowBackground)

public:
    explicit RowBackground(QQuickItem *parent = nullptr);

    void setTint(const QColor &color, int borderWidth);
};
