/*
 * Declares the change-password window: three edit boxes held in m_edits and indexed by Field, each
 * with its own slots for change, key up, key down, focus enter and focus exit, plus click slots
 * for OK and Esci. m_chain links the boxes for Return, and lblMemory hands a label to callers.
 */
#pragma once
#include "platform/FocusChain.h"
#include "platform/Form.h"

#include <array>

class EditBox;
class QLabel;
class QPushButton;

// The change-password window: old password, new password and its confirmation.
class TfrmCambiaPassword : public Form
{
    Q_OBJECT
public:
    explicit TfrmCambiaPassword(QWidget *owner = nullptr);

    QLabel *lblMemory() const { return m_lblMemory; }

public slots:
    void cmdOKClick();
    void cmdEsciClick();

    void txtPasswordOldChange();
    void txtPasswordOldKeyUp(int key);
    void txtPasswordOldKeyDown(int key);
    void txtPasswordOldEnter();
    void txtPasswordOldExit();
    void txtPasswordNewChange();
    void txtPasswordNewKeyUp(int key);
    void txtPasswordNewKeyDown(int key);
    void txtPasswordNewEnter();
    void txtPasswordNewExit();
    void txtConfermaChange();
    void txtConfermaKeyUp(int key);
    void txtConfermaKeyDown(int key);
    void txtConfermaEnter();
    void txtConfermaExit();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    // FieldCount follows the real fields and sizes m_edits, so a field added before it grows the
    // array.
    enum Field { Old, New, Conferma, FieldCount };

    void updateOK();
    void changeFailed();

    std::array<EditBox *, FieldCount> m_edits{};
    FocusChain m_chain; // Return moves on to the next field, from the last back to the first
    QPushButton *m_cmdOK = nullptr;
    QLabel *m_lblMemory = nullptr;
};

extern TfrmCambiaPassword *frmCambiaPassword;
