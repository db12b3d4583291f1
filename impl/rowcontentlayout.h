#pragma once

#include <QList>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/private/qquickitemchangelistener_p.h>
#include <QtQuickLayouts/private/qquicklinearlayout_p.h>

// What the rows' content layouts do for the texts placed in them.
//
// A text in a layout is laid out twice when the layout asks for its implicit width only after
// the text has completed: asked while it is being made, it lays out once, on completion.
// Labels leave Qt's list of accessibility observers for the relay (see AccessibilityRelay).
class TextCare : public QQuickItemChangeListener
{
public:
    ~TextCare();

    void itemChange(QQuickItem::ItemChange change, const QQuickItem::ItemChangeData &value);
    void itemDestroyed(QQuickItem *item) override;

private:
    void release(QQuickItem *label, bool reinstall);

    QList<QQuickItem *> m_labels;
};

// The native base of the rows' content items: a row layout of an icon and texts.
class RowContentLayout : public QQuickRowLayout
{
    Q_OBJECT
    // Set by the content items that show a subtitle line, which makes the row's icon larger.
    Q_PROPERTY(bool __subtitle READ hasSubtitle WRITE setSubtitle NOTIFY __subtitleChanged FINAL)
    QML_NAMED_ELEMENT(RowContentLayout)

public:
    explicit RowContentLayout(QQuickItem *parent = nullptr);

    bool hasSubtitle() const { return m_subtitle; }
    void setSubtitle(bool subtitle);

Q_SIGNALS:
    void __subtitleChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    TextCare m_texts;
    bool m_subtitle = false;
};

// A column of texts inside a row's content item.
class RowContentColumn : public QQuickColumnLayout
{
    Q_OBJECT
    QML_NAMED_ELEMENT(RowContentColumn)

public:
    explicit RowContentColumn(QQuickItem *parent = nullptr);

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    TextCare m_texts;
};
