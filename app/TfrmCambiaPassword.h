#pragma once
#include "platform/Form.h"

#include <array>

class EditBox;
class QLabel;
class QPushButton;
class Shape;

// The change-password window: old password, new password and its confirmation.
class TfrmCambiaPassword : public Form
{
    Q_OBJECT
public:
    explicit TfrmCambiaPassword(QWidget *owner = nullptr);

    QLabel *lblMemory() const { return m_lblMemory; }

public slots:
    void FormShow();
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
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void FormClose() override;

private:
    enum Field { Old, New, Conferma, FieldCount };

    void updateOK();
    // Return moves on to the next field, from the last back to the first.
    void returnMovesOn(Field f, int key);
    void setFrame(Field f, bool visible);
    void changeFailed();

    std::array<EditBox *, FieldCount> m_edits{};
    std::array<Shape *, FieldCount> m_frames{};
    QPushButton *m_cmdOK = nullptr;
    QLabel *m_lblMemory = nullptr;
};

extern TfrmCambiaPassword *frmCambiaPassword;
