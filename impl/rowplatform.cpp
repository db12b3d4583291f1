/*
 * Copies spacings, icon sizes, a duration and two mode flags from two QML singletons into one
 * Metrics struct, and reads them all again when a connected object signals a change. instance()
 * makes the single reader, whose constructor connects first and then reads once. From then on
 * update() refreshes the metrics before it tells the registered rows and then the feedbacks, so
 * both find new values. The sets hold raw pointers, so a row or feedback has to be removed before
 * it is destroyed.
 */
#include "rowplatform.h"

#include "roundedrowbase.h"
#include "rowfeedback.h"

#include <QLoggingCategory>
#include <QMetaProperty>
#include <QQmlEngine>
#include <QtQml/qqml.h>

Q_DECLARE_LOGGING_CATEGORY(lcImpl)

namespace {
QObject *singleton(QQmlEngine *engine, const char *name)
{
    // The id is -1 when no such type is registered; the caller then gets null and falls back to
    // fixed values.
    const int id = qmlTypeId("org.ovo.tavinoro", 1, 0, name);
    return id >= 0 ? engine->singletonInstance<QObject *>(id) : nullptr;
}

qreal number(const QObject *object, const char *name, qreal fallback)
{
    // The fallback stands in for a null object only; a property that an existing object lacks
    // reads as 0.
    return object ? object->property(name).toReal() : fallback;
}

// Every change signal of `object` runs `slot` of `receiver`.
void connectAll(QObject *object, QObject *receiver, const char *slot)
{
    if (!object)
        return;
    const QMetaObject *mo = object->metaObject();
    // The slot is looked up by its bare signature, such as "update()", without the SLOT() macro.
    const QMetaMethod method = receiver->metaObject()->method(receiver->metaObject()->indexOfSlot(slot));
    // Properties can share one notify signal; remembering its index keeps the slot from running
    // several times for one emission.
    QSet<int> notifiers;
    // Starting at propertyOffset() leaves out the properties of the base classes.
    for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i) {
        const QMetaProperty property = mo->property(i);
        if (property.hasNotifySignal() && !notifiers.contains(property.notifySignalIndex())) {
            notifiers.insert(property.notifySignalIndex());
            QObject::connect(object, property.notifySignal(), receiver, method);
        }
    }
}
} // namespace

RowPlatform *RowPlatform::instance(QQmlEngine *engine)
{
    // Lives as long as the process, like the framework's singletons it reads.
    static RowPlatform *platform = nullptr;
    // A null engine before the first creation gives null; once the object exists, the argument no
    // longer matters.
    if (!platform && engine)
        platform = new RowPlatform(engine);
    return platform;
}

RowPlatform::RowPlatform(QQmlEngine *engine)
    : m_units(singleton(engine, "Units"))
    , m_settings(singleton(engine, "Settings"))
{
    if (!m_units || !m_settings)
        qCWarning(lcImpl, "The framework's Units or Settings are not registered; rows use fixed metrics");
    m_iconSizes = m_units ? m_units->property("iconSizes").value<QObject *>() : nullptr;
    connectAll(m_units, this, "update()");
    connectAll(m_iconSizes, this, "update()");
    connectAll(m_settings, this, "update()");
    read();
}

void RowPlatform::read()
{
    const Metrics fallback;
    m_metrics.smallSpacing = number(m_units, "smallSpacing", fallback.smallSpacing);
    m_metrics.mediumSpacing = number(m_units, "mediumSpacing", fallback.mediumSpacing);
    m_metrics.largeSpacing = number(m_units, "largeSpacing", fallback.largeSpacing);
    m_metrics.gridUnit = number(m_units, "gridUnit", fallback.gridUnit);
    m_metrics.iconLarge = number(m_iconSizes, "large", fallback.iconLarge);
    m_metrics.iconSmallMedium = number(m_iconSizes, "smallMedium", fallback.iconSmallMedium);
    m_metrics.iconForLabels = number(m_iconSizes, "sizeForLabels", fallback.iconForLabels);
    m_metrics.shortDuration = int(number(m_units, "shortDuration", fallback.shortDuration));
    m_metrics.tabletMode = m_settings && m_settings->property("tabletMode").toBool();
    m_metrics.isMobile = m_settings && m_settings->property("isMobile").toBool();
}

void RowPlatform::update()
{
    read();
    // Iterates over a copy, since a row's update may add or remove rows. If updating the first row
    // removes the second, the lookup in m_rows skips the second instead of following a stale
    // pointer.
    const QSet<RoundedRowBase *> rows = m_rows;
    for (RoundedRowBase *row : rows) {
        if (m_rows.contains(row))
            row->applyDefaults();
    }
    const QSet<RowFeedback *> feedbacks = m_feedbacks;
    for (RowFeedback *feedback : feedbacks) {
        if (m_feedbacks.contains(feedback))
            feedback->platformChanged();
    }
}
