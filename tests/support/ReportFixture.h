#pragma once
#include "platform/AppPaths.h"
#include "platform/FormatSettings.h"
#include "platform/testing/FixedClock.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// What a report test runs in: a scratch program folder, the program's own
// number and date formats, and a clock stopped at 5 March 2024, 9:41:07.
class ReportFixture
{
public:
    void setUp()
    {
        QVERIFY(m_dir.isValid());
        AppPaths::overrideExeFolder(m_dir.path());
        FormatSettings::resetToSystem();
        FormatSettings::applyProgramDefaults();
        m_clock = std::make_unique<FixedClock>(QDateTime(QDate(2024, 3, 5), QTime(9, 41, 7)));
    }
    void tearDown()
    {
        m_clock.reset();
        AppPaths::overrideExeFolder({});
    }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<FixedClock> m_clock;
};
