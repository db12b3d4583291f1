/*
 * Keeps one set of margins for the process and mirrors it into the margins object of each
 * SafeArea. setPlatformMargins() stores the value and emits a signal; each SafeArea then copies
 * the value, and its margins object notifies the bindings.
 */
#include "safearea.h"

namespace {
// Carries changes of the process-wide margins to every SafeArea.
class PlatformMargins : public QObject
{
    Q_OBJECT

public:
    static PlatformMargins *instance()
    {
        static PlatformMargins margins;
        return &margins;
    }

    QMarginsF value;

Q_SIGNALS:
    void changed();
};
}

SafeAreaMargins::SafeAreaMargins(QObject *parent)
    : QObject(parent)
{
}

void SafeAreaMargins::setMargins(const QMarginsF &margins)
{
    if (m_margins == margins)
        return;
    m_margins = margins;
    Q_EMIT changed();
}

class SafeAreaPrivate
{
public:
    SafeAreaMargins margins;
};

SafeArea::SafeArea(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<SafeAreaPrivate>())
{
    d->margins.setMargins(platformMargins());
    // Having this as context ends the connection when the SafeArea is destroyed.
    connect(PlatformMargins::instance(), &PlatformMargins::changed, this,
            [this] { d->margins.setMargins(platformMargins()); });
}

SafeArea::~SafeArea() = default;

SafeArea *SafeArea::qmlAttachedProperties(QObject *object)
{
    // The object attached to becomes the parent and so deletes it.
    return new SafeArea(object);
}

SafeAreaMargins *SafeArea::margins() const
{
    return &d->margins;
}

QMarginsF SafeArea::platformMargins()
{
    return PlatformMargins::instance()->value;
}

void SafeArea::setPlatformMargins(const QMarginsF &margins)
{
    PlatformMargins *platform = PlatformMargins::instance();
    if (platform->value == margins)
        return;
    platform->value = margins;
    // Emitted after the store, because the receivers read platformMargins() again.
    Q_EMIT platform->changed();
}

void SafeArea::setTestMargins(qreal top, qreal left, qreal right, qreal bottom)
{
    // QMarginsF takes left before top, unlike this method.
    setPlatformMargins(QMarginsF(left, top, right, bottom));
}

#include "safearea.moc"
