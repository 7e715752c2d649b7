/*
 * Tests the login window, the password-change window and the startup flow. They run against a
 * password file made by the build's own tool in the fixture's folder. Each test starts from
 * freshly built windows. Helpers clear fields, type into them and press buttons, and the tests
 * check recorded message texts and types, the file's exact bytes, visibility and focus. The stored
 * value is TCrypt::Encripta of the trimmed, upper-cased password. Further checks cover layout, tab
 * order, focus frames, and the hidden memory labels, which must never keep a typed password.
 */
#include "app/PasswordFile.h"
#include "app/Startup.h"
#include "app/TCrypt.h"
#include "app/TfrmAvvio.h"
#include "app/TfrmCambiaPassword.h"
#include "app/TfrmPassword.h"
#include "platform/EditBox.h"
#include "platform/Shape.h"
#include "tests/support/FileBytes.h"
#include "tests/support/WindowTest.h"
#include "tests/support/WindowTestFixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <csignal>
#include <functional>
#include <memory>

#include <sys/resource.h>

namespace {

// The message texts are compared exactly with what the windows show.
const QString kWrong = QStringLiteral("Attenzione: password errata.");
const QString kReadError = QString::fromUtf8("Attenzione: si è verificato un errore durante la procedura di lettura della "
                                             "password. Si consiglia di reinstallare il software.");
const QString kChangeError = QString::fromUtf8("Attenzione: si è verificato un errore durante la procedura di modifica "
                                               "della password. Si consiglia di reinstallare il software.");
const QString kOldWrong = QStringLiteral("Attenzione: vecchia password errata.");
const QString kNotConfirmed = QString::fromUtf8("Attenzione: la nuova password non è stata confermata correttamente. "
                                                "E' necessario reinserire entrambi i valori.");
const QString kDone = QStringLiteral("Modifica della password completata con successo.");

} // namespace

class TstLogin : public QObject, protected WindowTestFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void startsAtTheLoginWithTheShippedPassword_data();
    void startsAtTheLoginWithTheShippedPassword();
    void wrongPasswordEmptiesTheField();
    void okFollowsTheTrimmedText();
    void missingFileIsAWrongPasswordAndCreatesNothing();
    void unreadableStoredValueIsAReadError_data();
    void unreadableStoredValueIsAReadError();
    void returnCyclesTheChangeFields();
    void changeRejectsWrongOldAndUnconfirmedNew();
    void changeStoresUpperCaseAndSurvivesARestart();
    void accentedLettersMustMatchTheirCase();
    void changeKeepsTheRestOfTheFile();
    void changeFailureKeepsTheWindowOpen();
    void chiudiReturnsToAnEmptyLogin();
    void loginWindowAsDesigned();
    void changeWindowAsDesigned();
    void loginTabOrderAndFocusFrame();
    void badFileIsAWrongPasswordAndStaysAsItIs_data();
    void badFileIsAWrongPasswordAndStaysAsItIs();
    void unreadableFileIsAReadError();
    void passwordsDoNotStayInTheMemoryLabels();

private:
    void restart();
    void makeShippedFile() const;
    void login(const QString &typed);
    void change(const QString &oldPw, const QString &newPw, const QString &confirm);
    QByteArray fileBytes() const;
    void putFile(const QByteArray &bytes) const;
};

void TstLogin::init()
{
    // The shipped file is written before restart, so the new windows read a valid stored password.
    setUp();
    makeShippedFile();
    restart();
}

void TstLogin::cleanup()
{
    // Windows are destroyed before the fixture is torn down, the reverse of the order in init.
    Startup::destroyWindows();
    tearDown();
}

// The password file as the build ships it, made by the same tool.
void TstLogin::makeShippedFile() const
{
    // The tool's path comes from the build macro. QProcess::execute returns the exit code, and
    // only 0 is accepted.
    QCOMPARE(QProcess::execute(QStringLiteral(VELMARIN_MAKEPASSWORD), {m_folder->file(QStringLiteral("unins000.dll"))}), 0);
}

void TstLogin::restart()
{
    // Destroying and recreating the windows starts from a clean state. The restart test relies on
    // this to read the file again.
    Startup::destroyWindows();
    Startup::createWindows();
    Startup::mainWindow()->show();
}

void TstLogin::login(const QString &typed)
{
    auto *txt = find<EditBox>(frmPassword, "txtPassword");
    // Clearing first stops a second login from appending to the text of an earlier one.
    txt->clear();
    typeText(txt, typed);
    // Return in the login field submits, as OK does.
    QTest::keyClick(txt, Qt::Key_Return);
}

void TstLogin::change(const QString &oldPw, const QString &newPw, const QString &confirm)
{
    const char *names[] = {"txtPasswordOld", "txtPasswordNew", "txtConferma"};
    const QString texts[] = {oldPw, newPw, confirm};
    for (int i = 0; i < 3; ++i) {
        auto *e = find<EditBox>(frmCambiaPassword, names[i]);
        e->clear();
        typeText(e, texts[i]);
    }
    // OK is clicked because Return in the change fields only moves focus, as
    // returnCyclesTheChangeFields shows.
    click<QPushButton>(frmCambiaPassword, "cmdOK");
}

QByteArray TstLogin::fileBytes() const
{
    return readAll(m_folder->file(QStringLiteral("unins000.dll")));
}

void TstLogin::putFile(const QByteArray &bytes) const
{
    writeAll(m_folder->file(QStringLiteral("unins000.dll")), bytes);
}

void TstLogin::startsAtTheLoginWithTheShippedPassword_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("lower case") << "brolvimastepur";
    QTest::newRow("upper case") << "BROLVIMASTEPUR";
    // Letter case and surrounding blanks, tabs included, are ignored when the password is checked.
    QTest::newRow("mixed, blanks around") << "  BrolVimaStepur \t";
}

void TstLogin::startsAtTheLoginWithTheShippedPassword()
{
    QFETCH(QString, typed);
    QCOMPARE(Startup::mainWindow(), frmPassword);
    QVERIFY(frmPassword->isVisible());
    QVERIFY(!frmAvvio->isVisible());
    QVERIFY(!frmCambiaPassword->isVisible());
    QCOMPARE(frmPassword->focusWidget(), frmPassword->txtPassword());
    // OK starts disabled while the field is empty.
    QVERIFY(!find<QPushButton>(frmPassword, "cmdOK")->isEnabled());

    const QByteArray before = fileBytes();
    login(typed);
    QVERIFY(m_messages->shown().isEmpty());
    QVERIFY(frmAvvio->isVisible());
    QVERIFY(!frmPassword->isVisible());
    // A successful login never rewrites the file.
    QCOMPARE(fileBytes(), before);
}

void TstLogin::wrongPasswordEmptiesTheField()
{
    // setText is enough to enable OK, so the button follows text changes however they are made.
    frmPassword->txtPassword()->setText(QStringLiteral("brolvimastepu"));
    click<QPushButton>(frmPassword, "cmdOK");
    QCOMPARE(m_messages->texts(), QStringList{kWrong});
    QCOMPARE(m_messages->lastType(), Messages::Type::Warning);
    // The wrong-password warning offers OK and Cancel.
    QCOMPARE(m_messages->shown().last().buttons,
             (QList<Messages::Button>{Messages::Button::Ok, Messages::Button::Cancel}));
    QVERIFY(frmPassword->txtPassword()->text().isEmpty());
    QVERIFY(!find<QPushButton>(frmPassword, "cmdOK")->isEnabled());
    QCOMPARE(frmPassword->focusWidget(), frmPassword->txtPassword());
    QVERIFY(frmPassword->isVisible());
    QVERIFY(!frmAvvio->isVisible());
}

void TstLogin::okFollowsTheTrimmedText()
{
    auto *ok = find<QPushButton>(frmPassword, "cmdOK");
    auto *txt = frmPassword->txtPassword();
    // Blanks alone leave the trimmed text empty, so OK stays disabled.
    QTest::keyClicks(txt, QStringLiteral("   "));
    QVERIFY(!ok->isEnabled());
    QTest::keyClick(txt, Qt::Key_Return); // nothing happens on a blank field
    QVERIFY(m_messages->shown().isEmpty());
    QCOMPARE(txt->text(), QStringLiteral("   "));
    QTest::keyClicks(txt, QStringLiteral("x"));
    QVERIFY(ok->isEnabled());
    // Removing the only non-blank character disables OK again.
    QTest::keyClick(txt, Qt::Key_Backspace);
    QVERIFY(!ok->isEnabled());
    QVERIFY(txt->echoMode() == QLineEdit::Password);
}

void TstLogin::missingFileIsAWrongPasswordAndCreatesNothing()
{
    QVERIFY(QFile::remove(m_folder->file(QStringLiteral("unins000.dll"))));
    login(QStringLiteral("brolvimastepur"));
    QCOMPARE(m_messages->texts(), QStringList{kWrong});

    // The change cannot start from a missing file either.
    click<QPushButton>(frmPassword, "btnCambiaPassword");
    m_messages->clear();
    // Starting from a missing file, the old password is reported as wrong rather than as a read
    // error, and no file is created.
    change(QStringLiteral("brolvimastepur"), QStringLiteral("nuova"), QStringLiteral("nuova"));
    QCOMPARE(m_messages->texts(), QStringList{kOldWrong});
    QVERIFY(!QFile::exists(m_folder->file(QStringLiteral("unins000.dll"))));
}

void TstLogin::unreadableStoredValueIsAReadError_data()
{
    QTest::addColumn<QByteArray>("file");
    // A stored value that does not decode is a read error, which differs from a wrong password.
    QTest::newRow("non-hex pair") << QByteArray("[Accesso]\nValore=B041ZZ1B\n");
    // The quotes stay part of the value, so it does not decode.
    QTest::newRow("quoted value") << QByteArray("[Accesso]\nValore=\"B041A21B817155F37C1740D37687\"\n");
    // The right value beside a code unit beyond U+10FFFF, which no rewrite could give back.
    QByteArray utf32("\xFF\xFE\x00\x00", 4);
    // Each ASCII byte followed by three zero bytes is its little-endian 32-bit unit.
    for (char c : QByteArray("[Accesso]\nValore=") + TCrypt::Encripta(QStringLiteral("BROLVIMASTEPUR")).toLatin1() + "\nNota=")
        utf32 += QByteArray(1, c) + QByteArray(3, '\0');
    // The bytes 00 00 11 00 are the little-endian unit 0x110000, followed by the unit for '\n'.
    utf32 += QByteArray("\x00\x00\x11\x00\n\x00\x00\x00", 8);
    QTest::newRow("UTF-32 beyond U+10FFFF") << utf32;
    // The explicit length keeps the embedded NUL bytes.
    QTest::newRow("bytes that are not UTF-8") << QByteArray("\x01\x02\x80\x81garbage\r\n\x00\xFF[\n]=\n", 20);
}

void TstLogin::unreadableStoredValueIsAReadError()
{
    QFETCH(QByteArray, file);
    putFile(file);
    login(QStringLiteral("brolvimastepur"));
    QCOMPARE(m_messages->texts(), QStringList{kReadError});
    // Read errors use the Custom type, while a wrong password is a Warning.
    QCOMPARE(m_messages->lastType(), Messages::Type::Custom);
    // On a read error the typed text is kept, unlike after a wrong password.
    QCOMPARE(frmPassword->txtPassword()->text(), QStringLiteral("brolvimastepur"));
    QVERIFY(frmPassword->isVisible());
    QCOMPARE(fileBytes(), file);

    // The same value while changing: the change's own message, fields kept.
    click<QPushButton>(frmPassword, "btnCambiaPassword");
    m_messages->clear();
    change(QStringLiteral("brolvimastepur"), QStringLiteral("nuova"), QStringLiteral("nuova"));
    QCOMPARE(m_messages->texts(), QStringList{kChangeError});
    QVERIFY(frmCambiaPassword->isVisible());
    QCOMPARE(find<EditBox>(frmCambiaPassword, "txtPasswordNew")->text(), QStringLiteral("nuova"));
    QCOMPARE(fileBytes(), file);
}

void TstLogin::returnCyclesTheChangeFields()
{
    click<QPushButton>(frmPassword, "btnCambiaPassword");
    QVERIFY(frmCambiaPassword->isVisible());
    QVERIFY(!frmPassword->isVisible());
    // Keyboard focus goes only to the active window, so the focus checks wait for it.
    QVERIFY(QTest::qWaitForWindowActive(frmCambiaPassword));
    auto *oldPw = find<EditBox>(frmCambiaPassword, "txtPasswordOld");
    auto *newPw = find<EditBox>(frmCambiaPassword, "txtPasswordNew");
    auto *conf = find<EditBox>(frmCambiaPassword, "txtConferma");
    auto *ok = find<QPushButton>(frmCambiaPassword, "cmdOK");
    QVERIFY(oldPw->hasFocus());
    // The yellow frame is shown only around the field that has focus.
    QVERIFY(find<Shape>(frmCambiaPassword, "effPasswordOld")->isVisible());

    // Return only moves on, even with every field filled.
    const QByteArray before = fileBytes();
    QTest::keyClicks(oldPw, QStringLiteral("brolvimastepur"));
    QTest::keyClick(oldPw, Qt::Key_Return);
    QVERIFY(newPw->hasFocus());
    QVERIFY(!find<Shape>(frmCambiaPassword, "effPasswordOld")->isVisible());
    QVERIFY(find<Shape>(frmCambiaPassword, "effPasswordNew")->isVisible());
    QTest::keyClicks(newPw, QStringLiteral("a"));
    // OK stays disabled while the confirmation is empty.
    QVERIFY(!ok->isEnabled());
    QTest::keyClick(newPw, Qt::Key_Return);
    QVERIFY(conf->hasFocus());
    // A confirmation of blanks still counts as empty.
    QTest::keyClicks(conf, QStringLiteral(" "));
    QVERIFY(!ok->isEnabled());
    QTest::keyClicks(conf, QStringLiteral("a"));
    QVERIFY(ok->isEnabled());
    // Return in the last field wraps to the first one and submits nothing.
    QTest::keyClick(conf, Qt::Key_Return);
    QVERIFY(oldPw->hasFocus());
    QVERIFY(m_messages->shown().isEmpty());
    QCOMPARE(fileBytes(), before);
}

void TstLogin::changeRejectsWrongOldAndUnconfirmedNew()
{
    click<QPushButton>(frmPassword, "btnCambiaPassword");
    const QByteArray before = fileBytes();
    change(QStringLiteral("sbagliata"), QStringLiteral("nuova"), QStringLiteral("nuova"));
    QCOMPARE(m_messages->texts(), QStringList{kOldWrong});
    QCOMPARE(m_messages->lastType(), Messages::Type::Custom);
    // A wrong old password empties only the old field and focuses it. The new value is kept.
    QVERIFY(find<EditBox>(frmCambiaPassword, "txtPasswordOld")->text().isEmpty());
    QCOMPARE(frmCambiaPassword->focusWidget(), find<EditBox>(frmCambiaPassword, "txtPasswordOld"));
    QCOMPARE(find<EditBox>(frmCambiaPassword, "txtPasswordNew")->text(), QStringLiteral("nuova"));

    // Differing only in letter case is not a confirmation.
    m_messages->clear();
    change(QStringLiteral("brolvimastepur"), QStringLiteral("nuova"), QStringLiteral("NUOVA"));
    QCOMPARE(m_messages->texts(), QStringList{kNotConfirmed});
    // A failed confirmation keeps the old password, empties both new fields, and focuses the new
    // one.
    QCOMPARE(find<EditBox>(frmCambiaPassword, "txtPasswordOld")->text(), QStringLiteral("brolvimastepur"));
    QVERIFY(find<EditBox>(frmCambiaPassword, "txtPasswordNew")->text().isEmpty());
    QVERIFY(find<EditBox>(frmCambiaPassword, "txtConferma")->text().isEmpty());
    QCOMPARE(frmCambiaPassword->focusWidget(), find<EditBox>(frmCambiaPassword, "txtPasswordNew"));
    QVERIFY(frmCambiaPassword->isVisible());
    QCOMPARE(fileBytes(), before);
}

void TstLogin::changeStoresUpperCaseAndSurvivesARestart()
{
    click<QPushButton>(frmPassword, "btnCambiaPassword");
    // All three fields are trimmed, and the old password matches in any case. The stored value is
    // the encrypted, upper-cased, trimmed new password, written as UTF-8 with a mark and a
    // trailing blank line.
    change(QStringLiteral(" BROLVIMASTEPUR "), QStringLiteral("  nuova chiave "), QStringLiteral("nuova chiave  "));
    QCOMPARE(m_messages->texts(), QStringList{kDone});
    QCOMPARE(m_messages->lastType(), Messages::Type::Custom);
    QCOMPARE(fileBytes(), QByteArray("\xEF\xBB\xBF[Accesso]\nValore=") + TCrypt::Encripta(QStringLiteral("NUOVA CHIAVE")).toLatin1()
                              + "\n\n");
    QVERIFY(!frmCambiaPassword->isVisible());
    QVERIFY(frmPassword->isVisible());
    QVERIFY(frmPassword->txtPassword()->text().isEmpty());

    m_messages->clear();
    // After the restart the file is read again. The old password is refused, and the new one is
    // accepted in lower case.
    restart();
    login(QStringLiteral("brolvimastepur"));
    QCOMPARE(m_messages->texts(), QStringList{kWrong});
    m_messages->clear();
    login(QStringLiteral("nuova chiave"));
    QVERIFY(m_messages->shown().isEmpty());
    QVERIFY(frmAvvio->isVisible());
}

void TstLogin::accentedLettersMustMatchTheirCase()
{
    click<QPushButton>(frmPassword, "btnCambiaPassword");
    // The store accepts "CAFFè" and refuses "CAFFÈ", so upper-casing leaves the accented letter as
    // it was typed.
    const QString pw = QString::fromUtf8("caffè");
    change(QStringLiteral("brolvimastepur"), pw, pw);
    QCOMPARE(m_messages->texts(), QStringList{kDone});
    m_messages->clear();
    login(QString::fromUtf8("CAFFÈ"));
    QCOMPARE(m_messages->texts(), QStringList{kWrong});
    m_messages->clear();
    login(QString::fromUtf8("CAFFè"));
    QVERIFY(m_messages->shown().isEmpty());
    QVERIFY(frmAvvio->isVisible());
}

void TstLogin::changeKeepsTheRestOfTheFile()
{
    // The file has a comment, another section, an upper-case section name, a lower-case key and a
    // lower-case stored value, all with CRLF ends. The old password still matches.
    putFile(QByteArray("; installato\r\n[Installazione]\r\nCartella = C:\\Velmarin\r\n\r\n[ACCESSO]\r\nvalore=")
            + TCrypt::Encripta(QStringLiteral("BROLVIMASTEPUR")).toLower().toLatin1() + "\r\nAltro=1\r\n[Fine]\r\nx\r\n");
    click<QPushButton>(frmPassword, "btnCambiaPassword");
    change(QStringLiteral("brolvimastepur"), QStringLiteral("b"), QStringLiteral("b"));
    QCOMPARE(m_messages->texts(), QStringList{kDone});
    // The rewrite follows IniFile's rules: the comment is dropped, blanks are trimmed, names keep
    // their case, and line ends become LF.
    QCOMPARE(fileBytes(), QByteArray("\xEF\xBB\xBF[Installazione]\nCartella=C:\\Velmarin\n\n[ACCESSO]\nvalore=")
                              + TCrypt::Encripta(QStringLiteral("B")).toLatin1() + "\nAltro=1\n\n[Fine]\nx\n\n");
}

void TstLogin::changeFailureKeepsTheWindowOpen()
{
    // The stored value reads, but no byte can be written: a file size limit of
    // zero stops even a privileged user.
    click<QPushButton>(frmPassword, "btnCambiaPassword");
    const QByteArray shipped = fileBytes();
    // Writing past the limit would otherwise raise SIGXFSZ and end the process. Ignored, the write
    // simply fails.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit none = saved;
    // Only the soft limit is lowered, and the hard limit is kept, so the saved limits can be
    // restored.
    none.rlim_cur = 0;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &none), 0);
    change(QStringLiteral("brolvimastepur"), QStringLiteral("b"), QStringLiteral("b"));
    // The limits are restored right after the change, before any QCOMPARE could return early and
    // leave them in place.
    setrlimit(RLIMIT_FSIZE, &saved);

    QCOMPARE(m_messages->texts(), QStringList{kChangeError});
    QCOMPARE(m_messages->lastType(), Messages::Type::Custom);
    QVERIFY(frmCambiaPassword->isVisible());
    QCOMPARE(find<EditBox>(frmCambiaPassword, "txtPasswordOld")->text(), QStringLiteral("brolvimastepur"));
    QCOMPARE(find<EditBox>(frmCambiaPassword, "txtConferma")->text(), QStringLiteral("b"));
    QCOMPARE(fileBytes(), shipped);
    // A failed write leaves no temporary file beside the original.
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("unins000.dll")});
}

void TstLogin::chiudiReturnsToAnEmptyLogin()
{
    QTest::keyClicks(frmPassword->txtPassword(), QStringLiteral("abc"));
    click<QPushButton>(frmPassword, "btnCambiaPassword");
    QTest::keyClicks(find<EditBox>(frmCambiaPassword, "txtPasswordOld"), QStringLiteral("x"));
    click<QPushButton>(frmCambiaPassword, "cmdEsci");
    QVERIFY(!frmCambiaPassword->isVisible());
    QVERIFY(frmPassword->isVisible());
    QVERIFY(frmPassword->txtPassword()->text().isEmpty());
    // Closing the change window also empties the hidden memory label.
    QVERIFY(frmPassword->lblMemory()->text().isEmpty());
    QCOMPARE(frmPassword->focusWidget(), frmPassword->txtPassword());

    // Opening it again starts with empty fields.
    click<QPushButton>(frmPassword, "btnCambiaPassword");
    QVERIFY(find<EditBox>(frmCambiaPassword, "txtPasswordOld")->text().isEmpty());
    QVERIFY(!find<QPushButton>(frmCambiaPassword, "cmdOK")->isEnabled());
}

namespace {

const QColor kCrimson(0xDC, 0x14, 0x3C);
const QColor kBlack(Qt::black);
constexpr Qt::CursorShape kHand = Qt::PointingHandCursor;

// The header both password windows share, but for its title picture.
const QList<DesignRow> kHeader{
    {"shpSfondo", {8, 8}, {393, 273}},
    {"shpTitolo", {16, 16}, {377, 81}},
    {"imgLogo", {24, 24}, {60, 63}},
};

// Labels in Verdana (unsized where the row gives no size), all shown.
void checkLabels(QWidget *w, const QList<DesignRow> &labels)
{
    // After the layout check, each label must be visible. The row's name is the failure text.
    checkDesign<QLabel>(w, labels);
    for (const DesignRow &l : labels)
        QVERIFY2(find(w, l.name)->isVisible(), qPrintable(l.name));
}

void checkPasswordBox(QWidget *w, const char *name, const QRect &geometry, const char *frame, const QRect &frameGeometry)
{
    // Checks the font row with size 14 together with position and size.
    checkDesign<EditBox>(w, {{name, geometry.topLeft(), geometry.size(), {"Verdana", 14, true}}});
    auto *e = find<EditBox>(w, name);
    QCOMPARE(e->echoMode(), QLineEdit::Password);
    // No length limit: a text far past the toolkit's usual 32767 stays whole.
    e->setText(QString(40000, QLatin1Char('x')));
    QCOMPARE(e->text().size(), 40000);
    // The field is cleared again, so the 40000-character text does not affect later checks.
    e->clear();
    auto *f = find<Shape>(w, frame);
    QCOMPARE(f->geometry(), frameGeometry);
    QCOMPARE(f->fill(), QColor(Qt::yellow));
    // The stroke fades from yellow at the top to white at the bottom.
    const QImage img = f->grab().toImage();
    const QColor top(img.pixel(f->width() / 2, 0));
    const QColor bottom(img.pixel(f->width() / 2, f->height() - 1));
    // The top pixel has full red and green with little blue, which is yellow. The bottom pixel is
    // close to white.
    QVERIFY(top.red() == 0xFF && top.green() == 0xFF && top.blue() < 0x20);
    QVERIFY(bottom.red() == 0xFF && bottom.green() == 0xFF && bottom.blue() > 0xE0);
    QCOMPARE(QColor(img.pixel(f->width() / 2, f->height() / 2)), QColor(Qt::yellow));
}

void checkFrame(QWidget *w, const QSize &client, const QSize &panel)
{
    QCOMPARE(w->size(), client);
    // Equal minimum and maximum sizes make the window fixed-size.
    QCOMPARE(w->minimumSize(), client);
    QCOMPARE(w->maximumSize(), client);
    QVERIFY(!(w->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(w->windowFlags() & Qt::WindowMinMaxButtonsHint));
    auto *pan = find<QWidget>(w, "panContainer");
    QCOMPARE(pan->size(), panel);
    // The panel must be centred. For 434×419 with a 410×392 panel the position is (12, 13). For
    // 434×371 with 410×341 it is (12, 15).
    QCOMPARE(pan->pos(), QPoint((client.width() - panel.width()) / 2, (client.height() - panel.height()) / 2));
}

} // namespace

void TstLogin::loginWindowAsDesigned()
{
    QWidget *w = frmPassword;
    QVERIFY(w->windowTitle().startsWith(QStringLiteral(" Velmarin - ")));
    // The prefix is 12 characters long, so something must follow it.
    QVERIFY(w->windowTitle().size() > 12);
    checkFrame(w, QSize(434, 419), QSize(410, 392));
    checkDesign(w, kHeader);
    checkDesign(w, {
        {"imgTitolo", {96, 25}, {261, 28}},
        {"shpAvviso", {16, 104}, {377, 57}},
        {"shpPadlock", {16, 200}, {57, 46}},
        {"imgPadlock", {26, 208}, {33, 30}},
    });
    // Font size 0 means the row leaves the size unchecked.
    checkLabels(w, {
        {"lblRigo01", {98, 54}, {}, {"Verdana", 0, {}, kBlack}, "E' possibile proteggere l'accesso al programma"},
        {"lblRigo02", {98, 70}, {}, {"Verdana", 0, {}, kBlack}, "con una password di propria scelta."},
        {"lblRigo03", {26, 112}, {}, {"Verdana", 12, {}, kCrimson},
         "Per il primo accesso dopo ogni installazione del software,"},
        {"lblRigo04", {26, 134}, {}, {"Verdana", 12, {}, kCrimson},
         "usare la password \"brolvimastepur\" (senza le virgolette)."},
        {"lblRigo05", {82, 200}, {}, {"Verdana", 12, {}, kBlack}, "Immettere la password e premere OK."},
    });
    checkPasswordBox(w, "txtPassword", QRect(82, 222, 252, 22), "effPassword", QRect(78, 218, 260, 30));
    checkDesign<QPushButton>(w, {
        {"cmdOK", {344, 216}, {49, 33}, {}, "OK", kHand},
        {"cmdEsci", {8, 294}, {161, 33}, {}, "Esci", kHand},
        {"btnCambiaPassword", {240, 294}, {161, 33}, {}, "Cambia Password", kHand},
    });
    QVERIFY(!find<QPushButton>(w, "cmdOK")->isEnabled());
    // The memory label exists but is never shown.
    QVERIFY(!find<QLabel>(w, "lblMemory")->isVisible());
}

void TstLogin::changeWindowAsDesigned()
{
    click<QPushButton>(frmPassword, "btnCambiaPassword");
    QWidget *w = frmCambiaPassword;
    QCOMPARE(w->windowTitle(), QStringLiteral(" Modifica Password"));
    checkFrame(w, QSize(434, 371), QSize(410, 341));
    checkDesign(w, kHeader);
    checkDesign(w, {
        {"imgTitolo", {98, 26}, {216, 26}},
        {"shpChiave", {312, 104}, {81, 169}},
        {"imgChiave", {326, 132}, {54, 114}},
    });
    checkLabels(w, {
        {"lblRigo01", {98, 54}, {}, {"Verdana", 0, {}, kBlack}, "Per cambiare la password, compilare i campi"},
        {"lblRigo02", {98, 70}, {}, {"Verdana", 0, {}, kBlack}, "sottostanti e premere il pulsante OK."},
        {"lblRigo05", {16, 108}, {}, {"Verdana", 0, {}, kBlack}, "Vecchia PW:"},
        {"lblRigo06", {16, 164}, {}, {"Verdana", 0, {}, kBlack}, "Nuova PW:"},
        {"lblRigo07", {16, 220}, {}, {"Verdana", 0, {}, kBlack}, "Conferma nuova PW:"},
    });
    checkPasswordBox(w, "txtPasswordOld", QRect(16, 129, 280, 22), "effPasswordOld", QRect(12, 125, 288, 30));
    checkPasswordBox(w, "txtPasswordNew", QRect(16, 185, 280, 22), "effPasswordNew", QRect(12, 181, 288, 30));
    checkPasswordBox(w, "txtConferma", QRect(16, 241, 280, 22), "effConferma", QRect(12, 237, 288, 30));
    checkDesign<QPushButton>(w, {
        {"cmdEsci", {8, 294}, {161, 33}, {}, "Chiudi", kHand},
        {"cmdOK", {240, 294}, {161, 33}, {}, "OK", kHand},
    });
    QVERIFY(!find<QPushButton>(w, "cmdOK")->isEnabled());
    QVERIFY(!find<QLabel>(w, "lblMemory")->isVisible());

    // Tab order: the three fields, Chiudi, then OK (once enabled).
    QVERIFY(QTest::qWaitForWindowActive(w));
    // A character in each field enables OK, so OK can receive focus in the tab chain.
    for (const char *name : {"txtPasswordOld", "txtPasswordNew", "txtConferma"})
        QTest::keyClicks(find<EditBox>(w, name), QStringLiteral("x"));
    // The last name is the first field again, which checks that Tab wraps around.
    const char *order[] = {"txtPasswordOld", "txtPasswordNew", "txtConferma", "cmdEsci", "cmdOK", "txtPasswordOld"};
    find<EditBox>(w, order[0])->setFocus();
    for (const char *name : order) {
        QCOMPARE(QApplication::focusWidget(), find<QWidget>(w, name));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QVERIFY(m_messages->shown().isEmpty());
}

void TstLogin::loginTabOrderAndFocusFrame()
{
    QVERIFY(QTest::qWaitForWindowActive(frmPassword));
    auto *txt = frmPassword->txtPassword();
    auto *frame = find<Shape>(frmPassword, "effPassword");
    QVERIFY(txt->hasFocus());
    QVERIFY(frame->isVisible());
    QTest::keyClicks(txt, QStringLiteral("x"));
    // The login order is OK, Esci, Cambia Password, then back to the field. The frame is shown
    // exactly when the field has focus.
    const char *order[] = {"cmdOK", "cmdEsci", "btnCambiaPassword", "txtPassword"};
    for (const char *name : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), find<QWidget>(frmPassword, name));
        QCOMPARE(frame->isVisible(), txt->hasFocus());
    }
    QVERIFY(m_messages->shown().isEmpty());
}

void TstLogin::badFileIsAWrongPasswordAndStaysAsItIs_data()
{
    // The encrypted form of the shipped password, placed where the file rules say it cannot be
    // found.
    const QByteArray value = TCrypt::Encripta(QStringLiteral("BROLVIMASTEPUR")).toLatin1();
    QTest::addColumn<QByteArray>("file");
    // The explicit length keeps the embedded NUL byte.
    QTest::newRow("garbage") << QByteArray("\x01\x02\x7F\x1Bgarbage\r\n\x00\x7F[\n]=\n", 20);
    // An empty file holds no entry and counts as a wrong password.
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("no section") << QByteArray("Valore=") + value + "\n";
    QTest::newRow("other section") << QByteArray("[Altro]\nValore=") + value + "\n";
    QTest::newRow("empty value") << QByteArray("[Accesso]\nValore=\n");
    QTest::newRow("no key") << QByteArray("[Accesso]\nChiave=") + value + "\n";
    QTest::newRow("commented out") << QByteArray("[Accesso]\n;Valore=") + value + "\n";
    // UTF-8 text behind a UTF-16 mark reads as something else altogether.
    QTest::newRow("BOM of another encoding") << QByteArray("\xFF\xFE[Accesso]\r\nValore=") + value + "\r\n";
}

void TstLogin::badFileIsAWrongPasswordAndStaysAsItIs()
{
    QFETCH(QByteArray, file);
    putFile(file);
    login(QStringLiteral("brolvimastepur"));
    QCOMPARE(m_messages->texts(), QStringList{kWrong});
    QCOMPARE(m_messages->lastType(), Messages::Type::Warning);
    QVERIFY(frmPassword->isVisible());
    QVERIFY(!frmAvvio->isVisible());

    click<QPushButton>(frmPassword, "btnCambiaPassword");
    m_messages->clear();
    change(QStringLiteral("brolvimastepur"), QStringLiteral("nuova"), QStringLiteral("nuova"));
    QCOMPARE(m_messages->texts(), QStringList{kOldWrong});
    QCOMPARE(m_messages->lastType(), Messages::Type::Custom);
    QCOMPARE(fileBytes(), file);
    // A file that is not understood is neither rewritten nor joined by another file.
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("unins000.dll")});
}

void TstLogin::unreadableFileIsAReadError()
{
    // A folder standing where the file should be cannot be read, whoever runs the test.
    const QString path = m_folder->file(QStringLiteral("unins000.dll"));
    QVERIFY(QFile::remove(path));
    // A folder at the file's path makes reading fail.
    QVERIFY(QDir(m_folder->path()).mkdir(QStringLiteral("unins000.dll")));
    login(QStringLiteral("brolvimastepur"));
    QCOMPARE(m_messages->texts(), QStringList{kReadError});
    QCOMPARE(m_messages->lastType(), Messages::Type::Custom);
    QCOMPARE(frmPassword->txtPassword()->text(), QStringLiteral("brolvimastepur"));
    QVERIFY(frmPassword->isVisible());

    click<QPushButton>(frmPassword, "btnCambiaPassword");
    m_messages->clear();
    change(QStringLiteral("brolvimastepur"), QStringLiteral("nuova"), QStringLiteral("nuova"));
    QCOMPARE(m_messages->texts(), QStringList{kChangeError});
    QVERIFY(frmCambiaPassword->isVisible());
    QVERIFY(QFileInfo(path).isDir());
    // The change writes nothing into the folder that blocks the path.
    QVERIFY(QDir(path).isEmpty());
}

void TstLogin::passwordsDoNotStayInTheMemoryLabels()
{
    // The hidden labels, readable by any accessibility client, whenever a
    // message is up and after every attempt.
    const auto memories = [] {
        // Reads the login window's and the change window's memory labels, in that order.
        return QStringList{frmPassword->lblMemory()->text(), find<QLabel>(frmCambiaPassword, QStringLiteral("lblMemory"))->text()};
    };
    // Wraps the message recorder. It notes both labels at the moment each message is shown, then
    // forwards the request so the recorder still logs the text and gives the answer.
    struct Watch : Messages::Presenter
    {
        Messages::Presenter *answers = nullptr;
        std::function<QStringList()> memories;
        QStringList held;
        Messages::Button present(const Messages::Request &request) override
        {
            held += memories();
            return answers->present(request);
        }
    } watch;
    watch.answers = m_messages.get();
    watch.memories = memories;
    Messages::setPresenter(&watch);
    // The guard gives the presenter role back to the recorder even if a check returns early.
    const auto restore = qScopeGuard([this] { Messages::setPresenter(m_messages.get()); });
    const QStringList empty{QString(), QString()};

    login(QStringLiteral("sbagliata"));
    QCOMPARE(memories(), empty);
    click<QPushButton>(frmPassword, QStringLiteral("btnCambiaPassword"));
    change(QStringLiteral("sbagliata"), QStringLiteral("nuova"), QStringLiteral("nuova"));
    QCOMPARE(memories(), empty);
    change(QStringLiteral("brolvimastepur"), QStringLiteral("nuova"), QStringLiteral("NUOVA"));
    QCOMPARE(memories(), empty);
    change(QStringLiteral("brolvimastepur"), QStringLiteral("nuova"), QStringLiteral("nuova"));
    QCOMPARE(memories(), empty);
    // The new password logs in, and no message is shown.
    login(QStringLiteral("nuova"));
    QCOMPARE(memories(), empty);

    QVERIFY(frmAvvio->isVisible());
    QCOMPARE(m_messages->texts(), (QStringList{kWrong, kOldWrong, kNotConfirmed, kDone}));
    // Four messages with two labels each give eight empty strings.
    QCOMPARE(watch.held, QStringList(8, QString()));
}

QTEST_MAIN(TstLogin)
#include "tst_login.moc"
