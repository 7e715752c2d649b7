/*
 * Runs the change-password dialog: three masked fields, an OK button enabled only while all three
 * hold more than blanks, and a close button. OK deciphers the stored password and compares it with
 * the normalised old one, then checks that the new one matches its confirmation. Only then does it
 * normalise, encipher and write the new value. Every intermediate password passes through the
 * hidden label and is cleared after use. Closing the dialog hands control back to the login
 * window, emptied and focused.
 */
#include "app/TfrmCambiaPassword.h"

#include "app/PasswordFile.h"
#include "app/PasswordHeader.h"
#include "app/TCrypt.h"
#include "app/TfrmPassword.h"
#include "platform/Controls.h"
#include "platform/DialogFrame.h"
#include "platform/EditBox.h"
#include "platform/FocusFrame.h"
#include "platform/Messages.h"
#include "platform/Shape.h"
#include "platform/Text.h"

#include <QLabel>
#include <QPushButton>

#include <exception>
#include <limits>

TfrmCambiaPassword *frmCambiaPassword = nullptr;

namespace {

struct Caption
{
    const char *name;
    QPoint place;
    const char *text;
};

const Caption kCaptions[] = {
    {"lblRigo01", {98, 54}, "Per cambiare la password, compilare i campi"},
    {"lblRigo02", {98, 70}, "sottostanti e premere il pulsante OK."},
    {"lblRigo05", {16, 108}, "Vecchia PW:"},
    {"lblRigo06", {16, 164}, "Nuova PW:"},
    {"lblRigo07", {16, 220}, "Conferma nuova PW:"},
};

struct FieldDesign
{
    const char *edit;
    const char *frame;
    int top; // of the frame; the box lies 4 pixels inside it
};

// In tab order.
const FieldDesign kFields[] = {
    {"txtPasswordOld", "effPasswordOld", 125},
    {"txtPasswordNew", "effPasswordNew", 181},
    {"txtConferma", "effConferma", 237},
};

} // namespace

TfrmCambiaPassword::TfrmCambiaPassword(QWidget *owner)
    : Form(owner)
{
    setObjectName(QStringLiteral("frmCambiaPassword"));
    setCaption(QStringLiteral(" Modifica Password"));
    DialogFrame::fixSingleBorder(this, 434, 371);
    setCenterOnScreen(true);
    QWidget *pan = createContainer(410, 341);

    PasswordHeader::build(pan, QStringLiteral("cambiapassword"), QRect(98, 26, 216, 26));
    new Shape(pan, QStringLiteral("shpChiave"), QRect(312, 104, 81, 169), Qt::white);
    Controls::picture(pan, QStringLiteral("imgChiave"), QRect(326, 132, 54, 114),
                      QStringLiteral("cambiapassword_imgChiave"));

    const QFont verdana = Controls::font(QStringLiteral("Verdana"), 11);
    for (const Caption &c : kCaptions) {
        // Placed with a 1 by 1 size and then grown by adjustSize() to fit its text and font.
        QLabel *label = Controls::label(pan, QString::fromLatin1(c.name), QRect(c.place, QSize(1, 1)),
                                        QString::fromUtf8(c.text), verdana, Qt::AlignLeft | Qt::AlignTop);
        label->adjustSize();
    }

    QList<FocusChain::Link> chain;
    // m_edits is filled by position, so the rows of kFields must stay in the order that the
    // indexes Old, New and Conferma name.
    for (int f = 0; f < FieldCount; ++f) {
        const FieldDesign &d = kFields[f];
        // The box sits 4 pixels inside the frame on each side: for top 125 the frame spans x 12 to
        // 299 and y 125 to 154, and the box spans x 16 to 295 and y 129 to 150.
        auto *frame = new FocusFrame(pan, QString::fromLatin1(d.frame), QRect(12, d.top, 288, 30));
        m_edits[f] = new EditBox(pan, QString::fromLatin1(d.edit), QRect(16, d.top + 4, 280, 22));
        m_edits[f]->setEchoMode(QLineEdit::Password);
        m_edits[f]->setMaxLength(std::numeric_limits<int>::max()); // no length limit
        m_edits[f]->setFont(Controls::font(QStringLiteral("Verdana"), 14, true));
        chain.append({m_edits[f], frame});
    }
    // The key, enter and exit handlers of each box are forwarded to this chain together with that
    // box.
    m_chain = FocusChain(chain);

    const QFont buttonFont = Controls::font(QStringLiteral("Verdana"), 12);
    QPushButton *esci = Controls::button(pan, QStringLiteral("cmdEsci"), QRect(8, 294, 161, 33), QStringLiteral("Chiudi"), buttonFont);
    m_cmdOK = Controls::button(pan, QStringLiteral("cmdOK"), QRect(240, 294, 161, 33), QStringLiteral("OK"), buttonFont);
    // Starts disabled; updateOK() enables it once every field has text.
    m_cmdOK->setEnabled(false);
    Controls::tabOrder({m_edits[Old], m_edits[New], m_edits[Conferma], esci, m_cmdOK});

    m_lblMemory = Controls::hiddenLabel(pan, QStringLiteral("lblMemory"));

    bindHandlers();
}

void TfrmCambiaPassword::FormShow()
{
    // Each opening starts empty, with no password left over from the previous use in the boxes or
    // the label.
    for (EditBox *e : m_edits)
        e->clear();
    m_lblMemory->clear();
    m_edits[Old]->setFocus();
}

void TfrmCambiaPassword::updateOK()
{
    // A field of only spaces counts as empty after trimming, so it keeps OK disabled.
    bool all = true;
    for (EditBox *e : m_edits)
        all = all && !Text::trim(e->text()).isEmpty();
    m_cmdOK->setEnabled(all);
}

void TfrmCambiaPassword::txtPasswordOldChange() { updateOK(); }
void TfrmCambiaPassword::txtPasswordOldKeyUp(int) { updateOK(); }
void TfrmCambiaPassword::txtPasswordOldKeyDown(int key) { m_chain.keyDown(m_edits[Old], key); }
void TfrmCambiaPassword::txtPasswordOldEnter() { m_chain.enter(m_edits[Old]); }
void TfrmCambiaPassword::txtPasswordOldExit() { m_chain.exit(m_edits[Old]); }
void TfrmCambiaPassword::txtPasswordNewChange() { updateOK(); }
void TfrmCambiaPassword::txtPasswordNewKeyUp(int) { updateOK(); }
void TfrmCambiaPassword::txtPasswordNewKeyDown(int key) { m_chain.keyDown(m_edits[New], key); }
void TfrmCambiaPassword::txtPasswordNewEnter() { m_chain.enter(m_edits[New]); }
void TfrmCambiaPassword::txtPasswordNewExit() { m_chain.exit(m_edits[New]); }
void TfrmCambiaPassword::txtConfermaChange() { updateOK(); }
void TfrmCambiaPassword::txtConfermaKeyUp(int) { updateOK(); }
void TfrmCambiaPassword::txtConfermaKeyDown(int key) { m_chain.keyDown(m_edits[Conferma], key); }
void TfrmCambiaPassword::txtConfermaEnter() { m_chain.enter(m_edits[Conferma]); }
void TfrmCambiaPassword::txtConfermaExit() { m_chain.exit(m_edits[Conferma]); }

void TfrmCambiaPassword::changeFailed()
{
    Messages::showMessage(QStringLiteral("Attenzione: si è verificato un errore durante la procedura di modifica "
                                         "della password. Si consiglia di reinstallare il software."));
}

void TfrmCambiaPassword::cmdOKClick()
{
    // Any exception while reading the file or deciphering, such as EConvertError on a pair that is
    // not hexadecimal, clears the label and stops before any comparison or write.
    bool oldMatches = false;
    try {
        m_lblMemory->setText(PasswordFile::readStored());
        m_lblMemory->setText(TCrypt::Desencripta(m_lblMemory->text()));
        // The stored text was normalised before it was enciphered, so the typed old password is
        // normalised the same way: typing abc matches a stored ABC.
        oldMatches = Text::trim(m_lblMemory->text()) == PasswordFile::normalise(m_edits[Old]->text());
    } catch (const std::exception &) {
        m_lblMemory->clear();
        changeFailed();
        return;
    }
    // Any program of the session can read a label, hidden or not: neither
    // password stays there longer than its use.
    m_lblMemory->clear();
    // Only the old field is cleared; the new password and its confirmation stay typed.
    if (!oldMatches) {
        Messages::showMessage(QStringLiteral("Attenzione: vecchia password errata."));
        m_edits[Old]->clear();
        m_edits[Old]->setFocus();
        return;
    }
    // Compared as typed: a confirmation that differs only in letter case is not a confirmation.
    if (Text::trim(m_edits[New]->text()) != Text::trim(m_edits[Conferma]->text())) {
        Messages::showMessage(QStringLiteral("Attenzione: la nuova password non è stata confermata correttamente. "
                                             "E' necessario reinserire entrambi i valori."));
        m_edits[New]->clear();
        m_edits[Conferma]->clear();
        m_edits[New]->setFocus();
        return;
    }
    // Normalised and then enciphered, which is the form that the check above deciphers and
    // compares against.
    m_lblMemory->setText(PasswordFile::normalise(m_edits[New]->text()));
    m_lblMemory->setText(TCrypt::Encripta(m_lblMemory->text()));
    bool written = false;
    // A false return from writeStored() and an exception are both handled as the same failure.
    try {
        written = PasswordFile::writeStored(Text::trim(m_lblMemory->text()));
    } catch (const std::exception &) {
        written = false;
    }
    m_lblMemory->clear();
    if (!written) {
        changeFailed();
        return;
    }
    Messages::showMessage(QStringLiteral("Modifica della password completata con successo."));
    close();
}

void TfrmCambiaPassword::cmdEsciClick()
{
    close();
}

void TfrmCambiaPassword::FormClose()
{
    // Startup creates frmPassword before this window. Its field and hidden label are emptied so
    // the login starts afresh whether or not the change succeeded.
    frmPassword->txtPassword()->clear();
    frmPassword->lblMemory()->clear();
    frmPassword->show();
    frmPassword->txtPassword()->setFocus();
}
