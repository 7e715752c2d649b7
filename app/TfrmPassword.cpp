/*
 * Builds the login window and checks the password typed there. OK stays disabled while the box is
 * blank after trimming. OK, or Return, reads the stored text, deciphers it through the hidden
 * lblMemory label, and compares it, trimmed, with the normalised input. A match shows frmAvvio and
 * hides this window, a mismatch warns and empties the box, and a read or decipher failure shows an
 * error message. Esci, and any other way of closing, ends the application.
 */
#include "app/TfrmPassword.h"

#include "app/PasswordFile.h"
#include "app/PasswordHeader.h"
#include "app/TCrypt.h"
#include "app/TfrmAvvio.h"
#include "app/TfrmCambiaPassword.h"
#include "platform/Controls.h"
#include "platform/DialogFrame.h"
#include "platform/EditBox.h"
#include "platform/FocusFrame.h"
#include "platform/Messages.h"
#include "platform/Shape.h"
#include "platform/Text.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include <exception>
#include <limits>

TfrmPassword *frmPassword = nullptr;

namespace {

const QColor kCrimson(0xDC, 0x14, 0x3C);

// One static label of the window: its object name, top-left corner, text, font pixel size, and
// whether it is crimson instead of black.
struct Line
{
    const char *name;
    QPoint place;
    const char *text;
    int pixels;
    bool crimson;
};

const Line kLines[] = {
    {"lblRigo01", {98, 54}, "E' possibile proteggere l'accesso al programma", 11, false},
    {"lblRigo02", {98, 70}, "con una password di propria scelta.", 11, false},
    {"lblRigo03", {26, 112}, "Per il primo accesso dopo ogni installazione del software,", 12, true},
    {"lblRigo04", {26, 134}, "usare la password \"brolvimastepur\" (senza le virgolette).", 12, true},
    {"lblRigo05", {82, 200}, "Immettere la password e premere OK.", 12, false},
};

} // namespace

TfrmPassword::TfrmPassword(QWidget *owner)
    : Form(owner)
{
    setObjectName(QStringLiteral("frmPassword"));
    setCaption(QStringLiteral(" Velmarin - Accesso al programma"));
    DialogFrame::fixSingleBorder(this, 434, 419);
    setCenterOnScreen(true);
    QWidget *pan = createContainer(410, 392);

    PasswordHeader::build(pan, QStringLiteral("password"), QRect(96, 25, 261, 28));
    new Shape(pan, QStringLiteral("shpAvviso"), QRect(16, 104, 377, 57), Qt::white);
    new Shape(pan, QStringLiteral("shpPadlock"), QRect(16, 200, 57, 46), Qt::white);
    Controls::picture(pan, QStringLiteral("imgPadlock"), QRect(26, 208, 33, 30), QStringLiteral("password_imgPadlock"));

    // Each entry becomes a 1 by 1 label that adjustSize then widens to fit its text.
    for (const Line &l : kLines) {
        QLabel *label = Controls::label(pan, QString::fromLatin1(l.name), QRect(l.place, QSize(1, 1)),
                                        QString::fromUtf8(l.text), Controls::font(QStringLiteral("Verdana"), l.pixels),
                                        Qt::AlignLeft | Qt::AlignTop, l.crimson ? kCrimson : QColor(Qt::black));
        label->adjustSize();
    }

    auto *effPassword = new FocusFrame(pan, QStringLiteral("effPassword"), QRect(78, 218, 260, 30));
    m_txtPassword = new EditBox(pan, QStringLiteral("txtPassword"), QRect(82, 222, 252, 22));
    // A chain of one pair, the box and its frame. The box's enter and exit handlers report to it.
    m_chain = FocusChain({{m_txtPassword, effPassword}});
    m_txtPassword->setEchoMode(QLineEdit::Password);
    m_txtPassword->setMaxLength(std::numeric_limits<int>::max()); // no length limit
    m_txtPassword->setFont(Controls::font(QStringLiteral("Verdana"), 14, true));

    const QFont buttonFont = Controls::font(QStringLiteral("Verdana"), 12);
    m_cmdOK = Controls::button(pan, QStringLiteral("cmdOK"), QRect(344, 216, 49, 33), QStringLiteral("OK"), buttonFont);
    m_cmdOK->setEnabled(false);
    QPushButton *esci = Controls::button(pan, QStringLiteral("cmdEsci"), QRect(8, 294, 161, 33), QStringLiteral("Esci"), buttonFont);
    QPushButton *cambia = Controls::button(pan, QStringLiteral("btnCambiaPassword"), QRect(240, 294, 161, 33),
                                           QStringLiteral("Cambia Password"), buttonFont);
    Controls::tabOrder({m_txtPassword, m_cmdOK, esci, cambia});

    m_lblMemory = Controls::hiddenLabel(pan, QStringLiteral("lblMemory"));

    bindHandlers();
}

void TfrmPassword::FormShow()
{
    m_txtPassword->setFocus();
}

void TfrmPassword::updateOK()
{
    // The text is trimmed first, so "   " leaves OK disabled while " a " enables it.
    m_cmdOK->setEnabled(!Text::trim(m_txtPassword->text()).isEmpty());
}

void TfrmPassword::txtPasswordChange()
{
    updateOK();
}

void TfrmPassword::txtPasswordKeyUp(int)
{
    updateOK();
}

void TfrmPassword::txtPasswordKeyDown(int key)
{
    // Return and Enter act only when OK would be enabled, so a blank box ignores them.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !Text::trim(m_txtPassword->text()).isEmpty())
        cmdOKClick();
}

void TfrmPassword::txtPasswordEnter()
{
    m_chain.enter(m_txtPassword);
}

void TfrmPassword::txtPasswordExit()
{
    m_chain.exit(m_txtPassword);
}

void TfrmPassword::cmdOKClick()
{
    bool matches = false;
    try {
        // The stored text and then its deciphered form both pass through the label. The typed text
        // goes through normalise before the comparison.
        m_lblMemory->setText(PasswordFile::readStored());
        m_lblMemory->setText(TCrypt::Desencripta(m_lblMemory->text()));
        matches = Text::trim(m_lblMemory->text()) == PasswordFile::normalise(m_txtPassword->text());
    } catch (const std::exception &) {
        m_lblMemory->clear();
        Messages::showMessage(QStringLiteral("Attenzione: si è verificato un errore durante la procedura di lettura "
                                             "della password. Si consiglia di reinstallare il software."));
        return;
    }
    // Any program of the session can read a label, hidden or not: the
    // deciphered password stays there no longer than the comparison.
    m_lblMemory->clear();
    if (matches) {
        // The globals are used here, not this, so frmPassword must point at this window for it to
        // hide.
        frmAvvio->show();
        frmPassword->hide();
        return;
    }
    Messages::warning(QStringLiteral("Attenzione: password errata."));
    // Wrong password: the box is emptied and refocused for another try.
    m_txtPassword->clear();
    m_txtPassword->setFocus();
}

void TfrmPassword::cmdEsciClick()
{
    close();
    QCoreApplication::quit();
}

void TfrmPassword::btnCambiaPasswordClick()
{
    // frmCambiaPassword must already exist when this button is clicked.
    frmCambiaPassword->show();
    frmPassword->hide();
}

// The login has no way back once closed: closing it any other way ends the program too.
void TfrmPassword::FormClose()
{
    QCoreApplication::quit();
}
