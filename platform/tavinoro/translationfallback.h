#pragma once

#include <QObject>
#include <QString>

class QQmlEngine;

// The translation calls i18nd(), i18ndc() and i18ndp() for an engine whose root context has no
// YLocalizedContext, which would give them: texts show in English with their arguments, and the
// first call says once what the application has to set up, instead of every text failing with
// "ReferenceError: i18ndc is not defined". A context object that has the calls comes first in
// QML's name lookup, so these never stand in its way.
class TranslationFallback : public QObject
{
    Q_OBJECT

public:
    // Once per engine; names the global object already has are left alone.
    static void install(QQmlEngine *engine);

    Q_INVOKABLE void warnOnce(const QString &call);

private:
    explicit TranslationFallback(QQmlEngine *engine);

    bool m_warned = false;
};
