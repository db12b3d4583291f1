#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The strength of a password: its entropy in bits as zxcvbn estimates it, and a class of
// five steps. The password is only held for its property; it is never written anywhere.
class PasswordHealth : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged FINAL)
    Q_PROPERTY(double entropy READ entropy NOTIFY passwordChanged FINAL)
    Q_PROPERTY(Quality quality READ quality NOTIFY passwordChanged FINAL)

public:
    enum Quality { Bad, Poor, Weak, Good, Excellent };
    Q_ENUM(Quality)

    explicit PasswordHealth(QObject *parent = nullptr);
    ~PasswordHealth() override;

    QString password() const;
    // Rates a password that differs from the one held; an equal one changes nothing.
    void setPassword(const QString &password);
    double entropy() const;
    Quality quality() const;

    // The estimate rates at most the first 256 UTF-16 units; a longer password counts as
    // many times that as it is longer.
    static double entropyFor(const QString &password);
    static Quality qualityFor(double entropy);

Q_SIGNALS:
    void passwordChanged();

private:
    QString m_password;
    double m_entropy = 0.0;
};
