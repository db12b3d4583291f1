#pragma once

#include <QHash>
#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlComponent;

// Pages made once and kept: asked for the same file or Component again, the pool hands back
// the page it made the first time, in the state it was left in. The pool owns its pages.
// A relative URL is taken relative to the file that declares the pool.
class PagePool : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QUrl lastLoadedUrl READ lastLoadedUrl NOTIFY lastLoadedChanged FINAL)
    Q_PROPERTY(QQuickItem *lastLoadedItem READ lastLoadedItem NOTIFY lastLoadedChanged FINAL)

public:
    explicit PagePool(QObject *parent = nullptr);
    ~PagePool() override;

    QUrl lastLoadedUrl() const;
    QQuickItem *lastLoadedItem() const;

    // The page of `page` (a URL or a Component), made with `properties` the first time only.
    // Null, with a warning, when it cannot be made.
    Q_INVOKABLE QQuickItem *loadPageWithProperties(const QJSValue &page, const QVariantMap &properties);
    Q_INVOKABLE QQuickItem *loadPage(const QJSValue &page);
    // The page made for `page`, or null while there is none.
    Q_INVOKABLE QQuickItem *pageForUrl(const QJSValue &page) const;
    Q_INVOKABLE bool contains(const QJSValue &page) const;
    // Destroys every page of the pool.
    Q_INVOKABLE void clear();

Q_SIGNALS:
    void lastLoadedChanged();

private:
    // The component itself, or the resolved URL.
    QString keyOf(const QJSValue &page, QQmlComponent **component, QUrl *url) const;

    QHash<QString, QPointer<QQuickItem>> m_pages;
    QUrl m_lastLoadedUrl;
    QPointer<QQuickItem> m_lastLoadedItem;
};
