#pragma once
#include "platform/testing/RecordingOpener.h"
#include "platform/testing/ScriptedMessages.h"
#include "platform/testing/TestFolder.h"

#include <QTest>

#include <memory>

// Stand-ins for a test of windows that open links: a scratch program folder,
// messages that are recorded instead of shown, an opener that records instead
// of opening. None of these windows may show a message.
class OpenerFixture
{
protected:
    void setUpStandIns()
    {
        m_folder = std::make_unique<TestFolder>();
        m_messages = std::make_unique<ScriptedMessages>();
        m_opener = std::make_unique<RecordingOpener>();
    }
    void tearDownStandIns()
    {
        QVERIFY(m_messages->shown().isEmpty());
        m_opener.reset();
        m_messages.reset();
        m_folder.reset();
    }

    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<ScriptedMessages> m_messages;
    std::unique_ptr<RecordingOpener> m_opener;
};
