#pragma once

#include <QMetaObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/private/qquickgridview_p.h>
#include <QtQuick/private/qquicklistview_p.h>
#include <QtQuickTemplates2/private/qquickitemdelegate_p.h>

class RoundedRowBasePrivate;

// The native base of the rounded rows (plain, check, radio and, through the plain one, tree).
//
// It gives the rows their sizes, paddings, insets, icon size, highlight and hover setting from
// the framework's units and settings, the surrounding view and the row's index, and follows
// every change of them, without a binding per row: each such value is the row's default, which
// a binding or an assignment of a derived type or the application replaces for good. It tints
// the background (RowBackground) and places and feeds the indicator.
//
// Outside a view no ListView or GridView attached object is made: `listView` and `gridView`
// default to the attached objects only for direct delegates of a view.
class RoundedRowBase : public QQuickItemDelegate
{
    Q_OBJECT
    Q_PROPERTY(QVariant listView READ listView WRITE setListView NOTIFY listViewChanged)
    Q_PROPERTY(QVariant gridView READ gridView WRITE setGridView NOTIFY gridViewChanged)
    Q_PROPERTY(bool dropAreaHovered READ dropAreaHovered WRITE setDropAreaHovered NOTIFY dropAreaHoveredChanged)

    // The list the row sizes itself by, from `listView.view`.
    Q_PROPERTY(QQuickListView *__list READ list NOTIFY __viewsChanged FINAL)
    // Set by the check and radio rows: checkable, room for the indicator at the leading side,
    // and no tint for being checked, which their indicator shows.
    Q_PROPERTY(bool __checkRow READ isCheckRow WRITE setCheckRow NOTIFY __checkRowChanged FINAL)
    // The height of a line in the row's font, rounded up as text lines are: the indicators' room.
    Q_PROPERTY(qreal __fontHeight READ fontHeight NOTIFY __fontHeightChanged FINAL)
    // The palette, for the indicators drawn in a style's colours.
    Q_PROPERTY(QQuickPalette *__palette READ stylePalette NOTIFY paletteChanged FINAL)
    QML_NAMED_ELEMENT(RoundedRowBase)

public:
    explicit RoundedRowBase(QQuickItem *parent = nullptr);
    ~RoundedRowBase() override;

    QVariant listView() const;
    void setListView(const QVariant &listView);
    QVariant gridView() const;
    void setGridView(const QVariant &gridView);
    bool dropAreaHovered() const { return m_dropAreaHovered; }
    void setDropAreaHovered(bool hovered);

    QQuickListView *list() const;
    QQuickGridView *grid() const;
    bool isCheckRow() const { return m_checkRow; }
    void setCheckRow(bool checkRow);
    qreal fontHeight() const;
    QQuickPalette *stylePalette() const;
    // A press on an indicator that takes no input of its own.
    bool isIndicatorPressed() const { return m_indicatorPressed; }

    // What a click on the row does once pressed and released, without the press: the toggle,
    // then the action's signals or clicked, as Qt's buttons order them.
    Q_INVOKABLE void __clickIndicator();

    // Sets every default from the framework's metrics and the row's state.
    void applyDefaults();

Q_SIGNALS:
    void listViewChanged();
    void gridViewChanged();
    void dropAreaHoveredChanged();
    void __viewsChanged();
    void __checkRowChanged();
    void __fontHeightChanged();

protected:
    void classBegin() override;
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void hoverChange() override;
    void fontChange(const QFont &newFont, const QFont &oldFont) override;
    void contentItemChange(QQuickItem *newItem, QQuickItem *oldItem) override;
    void paddingChange(const QMarginsF &newPadding, const QMarginsF &oldPadding) override;
    void spacingChange(qreal newSpacing, qreal oldSpacing) override;
    void insetChange(const QMarginsF &newInset, const QMarginsF &oldInset) override;
    void mirrorChange() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void buttonChange(ButtonChange change) override;

private Q_SLOTS:
    void updateListSource();
    void updateGridSource();
    void updateViewSize();
    void updateListEnds();
    void updateTint();

private:
    Q_DECLARE_PRIVATE(RoundedRowBase)
    friend class RoundedRowBasePrivate;

    // The values the row gives itself, each until something else sets it.
    enum Default {
        Padding,
        HorizontalPadding,
        Spacing,
        LeftInset,
        RightInset,
        TopInset,
        BottomInset,
        LeftPadding,
        RightPadding,
        IconWidth,
        IconHeight,
        ImplicitWidth,
        ImplicitHeight,
        Width,
        Height,
        HoverEnabled,
        Highlighted,
        DefaultCount
    };
    struct DefaultValue
    {
        qreal value = 0;
        bool written = false;
    };

    struct Source
    {
        QVariant value;
        bool explicitlySet = false;
        QPointer<QObject> object;
        QPointer<QQuickItem> view;
        bool current = false;
        QList<QMetaObject::Connection> connections;
    };

    void applyDefault(Default which, qreal value);
    qreal currentValue(Default which) const;
    void writeValue(Default which, qreal value);
    bool hasBinding(Default which) const;
    void applyIndicatorRoom();
    void applyImplicitSize();
    void resolveDefaultSources();
    void setSource(Source &source, const QVariant &value, void (RoundedRowBase::*update)(), const char *slot);
    void readSource(Source &source);
    void connectView();
    bool isInView(const char *className) const;
    void setIndicatorPressed(bool pressed);
    void wireIndicator();
    void updateIndicator();
    void placeIndicator();

    DefaultValue m_defaults[DefaultCount];
    Source m_listSource;
    Source m_gridSource;
    QList<QMetaObject::Connection> m_viewConnections;
    QMetaObject::Connection m_indexConnection;
    QMetaObject::Connection m_themeConnection;
    // The style's own check box or radio button, where it stands in for a light indicator.
    QPointer<QQuickAbstractButton> m_styleIndicator;
    qreal m_viewWidth = -1;
    qreal m_viewHeight = -1;
    int m_indexProperty = -2; // not looked up yet
    bool m_dropAreaHovered = false;
    bool m_current = false;
    bool m_firstInList = false;
    bool m_lastInList = false;
    bool m_subtitleContent = false;
    bool m_checkRow = false;
    bool m_indicatorPressed = false;
    bool m_indicatorGesture = false;
    bool m_applying = false;
    mutable qreal m_fontHeight = -1;
};
