#pragma once
#include "app/TfrmAvvio.h"
#include "archive/TfrmArchivioDati.h"
#include "platform/testing/ScriptedFileDialogs.h"
#include "platform/testing/ScriptedMessages.h"
#include "platform/testing/TestFolder.h"

#include <memory>

// The main menu and a fresh archive window, in a scratch program folder, with
// file dialogs and messages scripted.
class ArchiveWindowFixture
{
protected:
    void createArchiveWindow()
    {
        m_folder = std::make_unique<TestFolder>();
        m_dialogs = std::make_unique<ScriptedFileDialogs>();
        m_messages = std::make_unique<ScriptedMessages>();
        frmAvvio = new TfrmAvvio();
        frmArchivioDati = new TfrmArchivioDati();
    }
    void deleteArchiveWindow()
    {
        delete frmArchivioDati;
        frmArchivioDati = nullptr;
        delete frmAvvio;
        frmAvvio = nullptr;
    }
    // After deleteArchiveWindow() and the test's own checks on what was left.
    void releaseStandIns()
    {
        m_messages.reset();
        m_dialogs.reset();
        m_folder.reset();
    }

    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<ScriptedFileDialogs> m_dialogs;
    std::unique_ptr<ScriptedMessages> m_messages;
};
