#pragma once

#include "yi18n_export.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>

class YLocalizedContextPrivate;

// The translation calls of QML. Set as the context object of an engine's root context, it
// lets every file call i18nd(), i18ndc(), i18ndp() ... unqualified:
//     engine.rootContext()->setContextObject(new YLocalizedContext(&engine));
// Each returns the translation, or the English text when no catalogue has it, with %1 ... %9
// filled by the arguments that follow (numbers, strings, colours: anything with a text form).
// The plural calls pick the form by the number, which is also %1.
class YI18N_EXPORT YLocalizedContext : public QObject
{
    Q_OBJECT
    // The domain of i18n(), i18nc(), i18np() and i18ncp().
    Q_PROPERTY(QString translationDomain READ translationDomain WRITE setTranslationDomain NOTIFY translationDomainChanged)

public:
    explicit YLocalizedContext(QObject *parent = nullptr);
    ~YLocalizedContext() override;

    QString translationDomain() const;
    void setTranslationDomain(const QString &domain);

    Q_INVOKABLE QString i18n(const QString &text,
        const QVariant &a1 = {}, const QVariant &a2 = {}, const QVariant &a3 = {},
        const QVariant &a4 = {}, const QVariant &a5 = {}, const QVariant &a6 = {},
        const QVariant &a7 = {}, const QVariant &a8 = {}, const QVariant &a9 = {}) const;
    Q_INVOKABLE QString i18nc(const QString &context, const QString &text,
        const QVariant &a1 = {}, const QVariant &a2 = {}, const QVariant &a3 = {},
        const QVariant &a4 = {}, const QVariant &a5 = {}, const QVariant &a6 = {},
        const QVariant &a7 = {}, const QVariant &a8 = {}, const QVariant &a9 = {}) const;
    Q_INVOKABLE QString i18np(const QString &singular, const QString &plural, const QVariant &count,
        const QVariant &a2 = {}, const QVariant &a3 = {}, const QVariant &a4 = {},
        const QVariant &a5 = {}, const QVariant &a6 = {}, const QVariant &a7 = {},
        const QVariant &a8 = {}, const QVariant &a9 = {}) const;
    Q_INVOKABLE QString i18ncp(const QString &context, const QString &singular, const QString &plural,
        const QVariant &count,
        const QVariant &a2 = {}, const QVariant &a3 = {}, const QVariant &a4 = {},
        const QVariant &a5 = {}, const QVariant &a6 = {}, const QVariant &a7 = {},
        const QVariant &a8 = {}, const QVariant &a9 = {}) const;

    Q_INVOKABLE QString i18nd(const QString &domain, const QString &text,
        const QVariant &a1 = {}, const QVariant &a2 = {}, const QVariant &a3 = {},
        const QVariant &a4 = {}, const QVariant &a5 = {}, const QVariant &a6 = {},
        const QVariant &a7 = {}, const QVariant &a8 = {}, const QVariant &a9 = {}) const;
    Q_INVOKABLE QString i18ndc(const QString &domain, const QString &context, const QString &text,
        const QVariant &a1 = {}, const QVariant &a2 = {}, const QVariant &a3 = {},
        const QVariant &a4 = {}, const QVariant &a5 = {}, const QVariant &a6 = {},
        const QVariant &a7 = {}, const QVariant &a8 = {}, const QVariant &a9 = {}) const;
    Q_INVOKABLE QString i18ndp(const QString &domain, const QString &singular, const QString &plural,
        const QVariant &count,
        const QVariant &a2 = {}, const QVariant &a3 = {}, const QVariant &a4 = {},
        const QVariant &a5 = {}, const QVariant &a6 = {}, const QVariant &a7 = {},
        const QVariant &a8 = {}, const QVariant &a9 = {}) const;
    Q_INVOKABLE QString i18ndcp(const QString &domain, const QString &context, const QString &singular,
        const QString &plural, const QVariant &count,
        const QVariant &a2 = {}, const QVariant &a3 = {}, const QVariant &a4 = {},
        const QVariant &a5 = {}, const QVariant &a6 = {}, const QVariant &a7 = {},
        const QVariant &a8 = {}, const QVariant &a9 = {}) const;

Q_SIGNALS:
    void translationDomainChanged();

private:
    std::unique_ptr<YLocalizedContextPrivate> d;
};
