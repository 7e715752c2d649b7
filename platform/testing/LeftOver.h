#pragma once
#include <QStringList>
#include <QTest>

// Fails the running test with what a scripted double was left with at its
// destruction. A test that failed already needs no second report of what it
// left behind, and outside a test there is nothing to fail.
inline void failOnLeftOver(const char *what, const QStringList &problems)
{
    if (problems.isEmpty() || !QTest::currentTestFunction() || QTest::currentTestFailed())
        return;
    QTest::qFail(qPrintable(QLatin1String(what) + QStringLiteral(": ") + problems.join(QStringLiteral("; "))), __FILE__,
                 __LINE__);
}
