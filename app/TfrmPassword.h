#pragma once
#include "platform/FocusChain.h"
#include "platform/Form.h"

class EditBox;
class QLabel;
class QPushButton;

// The login window, the application's main window: one password for everybody.
class TfrmPassword : public Form
{
    Q_OBJECT
public:
    explicit TfrmPassword(QWidget *owner = nullptr);

    EditBox *txtPassword() const { return m_txtPassword; }
    QLabel *lblMemory() const { return m_lblMemory; }

public slots:
    void txtPasswordChange();
    void txtPasswordKeyUp(int key);
    void txtPasswordKeyDown(int key);
    void txtPasswordEnter();
    void txtPasswordExit();
    void cmdOKClick();
    void cmdEsciClick();
    void btnCambiaPasswordClick();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void updateOK();

    EditBox *m_txtPassword = nullptr;
    FocusChain m_chain; // the password box and its focus frame
    QPushButton *m_cmdOK = nullptr;
    QLabel *m_lblMemory = nullptr;
};

extern TfrmPassword *frmPassword;
