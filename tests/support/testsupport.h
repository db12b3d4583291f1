#pragma once

#include <QRegularExpression>
#include <QTest>

// Call from a test class's init(): a warning the test does not expect with
// QTest::ignoreMessage() fails it.
inline void failOnUnexpectedWarnings()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}
