/*
 * Makes pages from URLs or Components on first request and answers later requests from a hash.
 * keyOf() turns a request into the key that loading and lookup share, so both agree on what counts
 * as the same page. Each successful load, cached or new, becomes the last loaded page and is
 * announced.
 */
#include "pagepool.h"

#include "tavinorologging.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

PagePool::PagePool(QObject *parent)
    : QObject(parent)
{
}

PagePool::~PagePool() = default;

QUrl PagePool::lastLoadedUrl() const
{
    return m_lastLoadedUrl;
}

QQuickItem *PagePool::lastLoadedItem() const
{
    return m_lastLoadedItem;
}

QString PagePool::keyOf(const QJSValue &page, QQmlComponent **component, QUrl *url) const
{
    *component = qobject_cast<QQmlComponent *>(page.toQObject());
    // The address is the identity: two Component objects count as two pages even if both come from
    // one file.
    if (*component)
        return QStringLiteral("component:%1").arg(quintptr(*component));
    // toString() would turn these into the words "null" and "undefined", which would pass for file
    // names.
    if (page.isNull() || page.isUndefined())
        return {};
    const QString text = page.toString();
    if (text.isEmpty())
        return {};
    const QQmlContext *context = qmlContext(this);
    *url = context ? context->resolvedUrl(QUrl(text)) : QUrl(text);
    return QStringLiteral("url:") + url->toString();
}

QQuickItem *PagePool::loadPageWithProperties(const QJSValue &page, const QVariantMap &properties)
{
    QQmlComponent *given = nullptr;
    QUrl url;
    const QString key = keyOf(page, &given, &url);
    if (key.isEmpty()) {
        qCWarning(lcTavinoro) << "PagePool: no page to load";
        return nullptr;
    }
    // A page destroyed elsewhere leaves a null QPointer here, so it is made again and its entry
    // replaced.
    QQuickItem *item = m_pages.value(key);
    if (!item) {
        QQmlEngine *engine = qmlEngine(this);
        if (!engine) {
            qCWarning(lcTavinoro) << "PagePool: not made by a QML engine, it cannot make pages";
            return nullptr;
        }
        std::unique_ptr<QQmlComponent> loaded;
        QQmlComponent *component = given;
        if (!component) {
            loaded = std::make_unique<QQmlComponent>(engine, url);
            component = loaded.get();
        }
        if (!component->isReady()) {
            qCWarning(lcTavinoro).noquote() << "PagePool: the page cannot be made:" << component->errorString();
            return nullptr;
        }
        // A Component declared in QML brings the context its ids and bindings need; one loaded
        // here from a URL has none and gets the pool's.
        QQmlContext *context = component->creationContext() ? component->creationContext() : qmlContext(this);
        QObject *made = component->createWithInitialProperties(properties, context);
        item = qobject_cast<QQuickItem *>(made);
        if (!item) {
            qCWarning(lcTavinoro).noquote() << "PagePool: not a page:" << (made ? made->metaObject()->className() : component->errorString());
            delete made;
            return nullptr;
        }
        // This is the QObject parent, which deletes the page with the pool; the visual parent is
        // not set here. C++ ownership keeps the garbage collector off the page even if that parent
        // is later removed.
        item->setParent(this);
        QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
        m_pages.insert(key, item);
    }
    // Empty when the page came from a Component.
    m_lastLoadedUrl = url;
    m_lastLoadedItem = item;
    Q_EMIT lastLoadedChanged();
    return item;
}

QQuickItem *PagePool::loadPage(const QJSValue &page)
{
    return loadPageWithProperties(page, {});
}

QQuickItem *PagePool::pageForUrl(const QJSValue &page) const
{
    QQmlComponent *component = nullptr;
    QUrl url;
    const QString key = keyOf(page, &component, &url);
    return key.isEmpty() ? nullptr : m_pages.value(key).data();
}

bool PagePool::contains(const QJSValue &page) const
{
    return pageForUrl(page) != nullptr;
}

void PagePool::clear()
{
    // The pool is emptied first, so that code run by a page's destruction no longer finds the
    // pages in it.
    const auto pages = std::exchange(m_pages, {});
    for (const QPointer<QQuickItem> &page : pages)
        delete page.data();
    m_lastLoadedUrl.clear();
    m_lastLoadedItem.clear();
    Q_EMIT lastLoadedChanged();
}
