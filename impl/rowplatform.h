#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>

class QQmlEngine;
class RoundedRowBase;
class RowFeedback;

// The framework's units and settings that the rows' defaults follow, read from its singletons
// (one object each for the process) through their meta-objects. One connection to each of them
// serves every row: a change reaches the live rows from here.
class RowPlatform : public QObject
{
    Q_OBJECT

public:
    struct Metrics
    {
        qreal smallSpacing = 4;
        qreal mediumSpacing = 6;
        qreal largeSpacing = 8;
        qreal gridUnit = 18;
        qreal iconLarge = 48;
        qreal iconSmallMedium = 22;
        qreal iconForLabels = 16;
        int shortDuration = 150;
        bool tabletMode = false;
        bool isMobile = false;
    };

    // The registry, made with the framework's singletons of `engine` the first time.
    static RowPlatform *instance(QQmlEngine *engine);

    const Metrics &metrics() const { return m_metrics; }
    void add(RoundedRowBase *row) { m_rows.insert(row); }
    void remove(RoundedRowBase *row) { m_rows.remove(row); }
    void addFeedback(RowFeedback *feedback) { m_feedbacks.insert(feedback); }
    void removeFeedback(RowFeedback *feedback) { m_feedbacks.remove(feedback); }

private Q_SLOTS:
    void update();

private:
    explicit RowPlatform(QQmlEngine *engine);
    void read();

    QPointer<QObject> m_units;
    QPointer<QObject> m_iconSizes;
    QPointer<QObject> m_settings;
    Metrics m_metrics;
    QSet<RoundedRowBase *> m_rows;
    QSet<RowFeedback *> m_feedbacks;
};
