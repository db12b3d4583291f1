/*
 * Rates a password when it is set and keeps the result, so that reading the entropy or the quality
 * costs no new estimate. The quality is derived from the stored entropy on each read.
 */
#include "passwordhealth.h"

#include <zxcvbn.h>

namespace {
// The estimator's work grows faster than the length of its input, so the part it sees is bounded.
constexpr qsizetype RatedLength = 256;
}

PasswordHealth::PasswordHealth(QObject *parent)
    : QObject(parent)
{
}

PasswordHealth::~PasswordHealth() = default;

QString PasswordHealth::password() const
{
    return m_password;
}

void PasswordHealth::setPassword(const QString &password)
{
    if (password == m_password)
        return;
    m_password = password;
    m_entropy = entropyFor(password);
    // Sent after both fields are updated, because all three properties share this signal.
    Q_EMIT passwordChanged();
}

double PasswordHealth::entropy() const
{
    return m_entropy;
}

PasswordHealth::Quality PasswordHealth::quality() const
{
    return qualityFor(m_entropy);
}

double PasswordHealth::entropyFor(const QString &password)
{
    // A cut through a surrogate pair leaves half of it, which UTF-8 writes as a replacement:
    // the rest is still rated.
    const QByteArray rated = QStringView(password).left(RatedLength).toUtf8();
    const double entropy = ZxcvbnMatch(rated.constData(), nullptr, nullptr);
    const qsizetype length = password.size();
    if (length <= RatedLength)
        return entropy;
    // A password of 384 units whose first 256 rate 200 bits gets 200 + 200 / 256 * 128 = 300 bits.
    return entropy + (entropy / double(RatedLength)) * double(length - RatedLength);
}

// Each limit belongs to the class above it: 40 is Weak, 75 is Good and 100 is Excellent.
PasswordHealth::Quality PasswordHealth::qualityFor(double entropy)
{
    if (entropy <= 0)
        return Bad;
    if (entropy < 40)
        return Poor;
    if (entropy < 75)
        return Weak;
    if (entropy < 100)
        return Good;
    return Excellent;
}
