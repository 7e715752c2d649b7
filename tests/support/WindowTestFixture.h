#pragma once
#include "platform/FormatSettings.h"
#include "platform/testing/FixedClock.h"
#include "platform/testing/RecordingOpener.h"
#include "platform/testing/ScriptedFileDialogs.h"
#include "platform/testing/ScriptedMessages.h"
#include "platform/testing/TestFolder.h"

#include <QApplication>
#include <QDateTime>
#include <QDialog>

#include <memory>
#include <optional>

// What every window test runs in: a fresh scratch folder as the program's
// folder and scripted messages, so that no test can depend on what an earlier
// one left or stop at a real message box; the other stand-ins on request.
// A test class derives from it, calls setUp() first in init() (then makes its
// windows) and tearDown() last in cleanup() (after deleting them).
class WindowTestFixture
{
public:
    // The stand-ins a test asks for besides the scratch folder and the messages.
    enum StandIn {
        FileDialogs = 0x1,    // scripted file dialogs in m_dialogs
        Opener = 0x2,         // a recording system opener in m_opener
        ProgramFormats = 0x4, // the program's number and date formats over the system's
    };
    Q_DECLARE_FLAGS(StandIns, StandIn)

protected:
    // `clock`: the clock stopped at this moment.
    void setUp(StandIns standIns = {}, const std::optional<QDateTime> &clock = {})
    {
        tearDown(); // whatever a cleanup that stopped half-way left
        m_folder = std::make_unique<TestFolder>();
        m_messages = std::make_unique<ScriptedMessages>();
        if (standIns & FileDialogs)
            m_dialogs = std::make_unique<ScriptedFileDialogs>();
        if (standIns & Opener)
            m_opener = std::make_unique<RecordingOpener>();
        if (clock)
            m_clock = std::make_unique<FixedClock>(*clock);
        m_programFormats = standIns & ProgramFormats;
        if (m_programFormats) {
            FormatSettings::resetToSystem();
            FormatSettings::applyProgramDefaults();
        }
    }

    // The scripted stand-ins fail the test here when something they were
    // given was not used, or something they saw was not expected.
    void tearDown()
    {
        closeModalWindowsLeftOpen();
        m_opener.reset();
        m_dialogs.reset();
        m_messages.reset();
        m_clock.reset();
        if (m_programFormats)
            FormatSettings::resetToSystem();
        m_programFormats = false;
        m_folder.reset();
    }

    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<ScriptedMessages> m_messages;
    std::unique_ptr<ScriptedFileDialogs> m_dialogs;
    std::unique_ptr<RecordingOpener> m_opener;

private:
    static void closeModalWindowsLeftOpen()
    {
        // Bounded: a window may refuse to close.
        for (int i = 0; i < 10 && QApplication::activeModalWidget(); ++i) {
            QWidget *w = QApplication::activeModalWidget();
            if (auto *d = qobject_cast<QDialog *>(w))
                d->reject();
            else
                w->close();
        }
    }

    std::unique_ptr<FixedClock> m_clock;
    bool m_programFormats = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(WindowTestFixture::StandIns)
