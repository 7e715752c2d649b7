#pragma once
#include "app/Startup.h"
#include "platform/testing/ScriptedMessages.h"
#include "platform/testing/TestFolder.h"

#include <memory>

// The program's windows as the main block creates them, in a scratch program
// folder, with messages recorded instead of shown.
class StartupFixture
{
protected:
    void setUpWindows()
    {
        m_dir = std::make_unique<TestFolder>();
        m_msgs = std::make_unique<ScriptedMessages>();
        Startup::createWindows();
    }
    void tearDownWindows()
    {
        Startup::destroyWindows();
        m_msgs.reset();
        m_dir.reset();
    }

    std::unique_ptr<TestFolder> m_dir;
    std::unique_ptr<ScriptedMessages> m_msgs;
};
