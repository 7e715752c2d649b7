// links: vplatform
#include "platform/AppPaths.h"
#include "platform/Application.h"
#include "platform/EditBox.h"
#include "platform/Form.h"
#include "platform/Handler.h"
#include "platform/FormatSettings.h"
#include "platform/ImageBox.h"
#include "platform/Images.h"
#include "platform/Messages.h"
#include "platform/ReplacingFile.h"
#include "platform/testing/ScriptedMessages.h"
#include "tests/support/TestImages.h"
#include "tests/support/WindowTest.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <optional>
#include <stdexcept>

#include <csignal>
#include <sys/resource.h>

namespace {

// A system locale whose settings differ from the program's: decimal point ".",
// date separator ".", 24-hour time. Set before anything reads the locale.
const bool kLocaleForced = [] {
    // Runs during static initialization, before main builds the Application, so that locale reads
    // see de_CH; formatSettingsProgramDefaults checks the flag.
    qputenv("LC_ALL", "de_CH.UTF-8");
    return true;
}();

// Receives posted events; throws for the ones marked to fail.
class Thrower : public QObject
{
public:
    // Two distinct custom event types above QEvent::User, one for each outcome.
    static constexpr QEvent::Type Fail = QEvent::Type(QEvent::User + 1);
    static constexpr QEvent::Type Ok = QEvent::Type(QEvent::User + 2);
    int handled = 0;

    // The exception leaves event() in the middle of delivery. exceptionInHandlerIsReported expects
    // the Application to report it and keep delivering later events.
    bool event(QEvent *e) override
    {
        if (e->type() == Fail)
            throw std::runtime_error("Disco pieno");
        if (e->type() == Ok) {
            ++handled;
            return true;
        }
        return QObject::event(e);
    }
};

// While it lives, no file grows past `bytes`: writes beyond fail as on a full
// disk, root's included. The signal such a write raises is ignored, so the
// write just reports the failure.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // SIGXFSZ is ignored and the old action is saved in m_signal, so an over-limit write
        // returns an error instead of ending the process.
        struct sigaction ignore = {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGXFSZ, &ignore, &m_signal);
        getrlimit(RLIMIT_FSIZE, &m_limit);
        // Only the soft limit changes, capped at the hard limit, which cannot be raised. With an
        // unlimited hard limit, bytes = 100000 gives a soft limit of 100000.
        const rlimit limit{std::min(bytes, m_limit.rlim_max), m_limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // Puts back the saved limit and then the saved signal action.
        setrlimit(RLIMIT_FSIZE, &m_limit);
        sigaction(SIGXFSZ, &m_signal, nullptr);
    }
    // Not copyable, since each copy would restore the saved state again.
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_limit = {};
    struct sigaction m_signal = {};
};

// Smooth stretching moves colours only a little.
constexpr int kTight = 8;

// A window with good handlers and one of each kind that binding by name
// cannot connect.
class FaultyWindow : public Form
{
    Q_OBJECT
public:
    // The three controls are created before bindHandlers, because binding matches handler names
    // against existing controls.
    FaultyWindow()
    {
        (new ImageBox(this, QStringLiteral("imgLogo"), {0, 0, 20, 20}))->setClickable(true);
        new EditBox(this, QStringLiteral("txtNome"), {0, 30, 100, 22});
        auto *ok = new QPushButton(QStringLiteral("OK"), this);
        ok->setObjectName(QStringLiteral("btnOK"));
        ok->setGeometry(0, 60, 60, 24);
        bindHandlers();
    }

    // Handler runs in call order, with the key code for txtNomeKeyUp(int).
    QStringList ran;

public slots:
    void btnOKClick() { ran << QStringLiteral("btnOKClick"); }
    void txtNomeKeyUp(int key) { ran << QStringLiteral("txtNomeKeyUp %1").arg(key); }
    void txtNomeChange() { ran << QStringLiteral("txtNomeChange"); }
    void imgLogoClick() { ran << QStringLiteral("imgLogoClick"); }
    // The window's own event, wired by the window itself.
    void FormMouseMove() {}
    // The handler of a control this design leaves out.
    void imgGommaClick() {}

    void btnFooClick() {}                     // no control btnFoo
    void imgLogoChange() {}                   // an image has no Change
    void txtNomeKeyDown(const QString &) {}   // the key comes as an int
    void txtNomeKeyUp() { ran << QStringLiteral("txtNomeKeyUp"); } // txtNomeKeyUp(int) is the handler

protected:
    // imgGomma counts as deliberately absent, so imgGommaClick is not among the reported handlers.
    bool leftOutByDesign(const QString &control) const override { return control == QLatin1String("imgGomma"); }
};

// Counts the show handler's runs.
class ShowCounter : public Form
{
public:
    // Counts calls of FormShow, the override below.
    int shows = 0;

protected:
    void FormShow() override { ++shows; }
};

} // namespace

class TstPlatform : public QObject
{
    Q_OBJECT

private slots:
    void init();

    // Format settings.
    void formatSettingsProgramDefaults();
    void dateAndTimeToStr();

    // Executable folder.
    void exeFolderOverride();

    // Messages.
    void messageForms();
    void questionOnlyNoAbandons_data();
    void questionOnlyNoAbandons();
    void realNoticeBox();
    void realQuestionBox();
    void realPlainBox();

    // Windows.
    void handlersLeftUnconnectedAreReported();
    void formShowRunsOncePerShowingByTheProgram();

    // Default error report.
    void exceptionInHandlerIsReported();
    void exceptionInClickHandlerIsReported();

    // Whole-file replacement.
    void replacingFileKeepsTheEarlierFileOnFailure_data();
    void replacingFileKeepsTheEarlierFileOnFailure();

    // Images.
    void resizeBitmapStretchesIndependently();
    void resizeBitmapIsSmooth();
    void resizeBitmapKeepsTransparency();
    void imageBoxCopies();
    void loadAndSave();
    void fitRectKeepsProportions();
};

void TstPlatform::init()
{
    // Each test starts from the system values, so program defaults applied in one test do not
    // carry into the next.
    FormatSettings::resetToSystem();
}

void TstPlatform::formatSettingsProgramDefaults()
{
    // The expected starting values are those of the forced de_CH locale.
    QVERIFY(kLocaleForced);
    // Starting point: the system's own values.
    QCOMPARE(FormatSettings::decimalSeparator(), QChar(u'.'));
    QCOMPARE(FormatSettings::shortDateFormat(), QStringLiteral("dd.mm.yy"));
    QCOMPARE(FormatSettings::dateSeparator(), QChar(u'.'));
    // The time values are captured before the defaults are applied, to prove afterwards that they
    // did not change.
    const QChar timeSep = FormatSettings::timeSeparator();
    const QString longTime = FormatSettings::longTimeFormat();

    // The program defaults change only the short date format, to dd/mm/yyyy, and the decimal
    // separator, to ",".
    FormatSettings::applyProgramDefaults();
    QCOMPARE(FormatSettings::shortDateFormat(), QStringLiteral("dd/mm/yyyy"));
    QCOMPARE(FormatSettings::decimalSeparator(), QChar(u','));
    // Nothing else changes.
    QCOMPARE(FormatSettings::dateSeparator(), QChar(u'.'));
    QCOMPARE(FormatSettings::timeSeparator(), timeSep);
    QCOMPARE(FormatSettings::longTimeFormat(), longTime);

    // Applying them again (each opening of a per-use window) changes nothing.
    FormatSettings::applyProgramDefaults();
    QCOMPARE(FormatSettings::shortDateFormat(), QStringLiteral("dd/mm/yyyy"));
    QCOMPARE(FormatSettings::decimalSeparator(), QChar(u','));
}

void TstPlatform::dateAndTimeToStr()
{
    FormatSettings::applyProgramDefaults();
    // The "/" of the short date format stands for the system's date separator.
    QCOMPARE(FormatSettings::dateToStr(QDate(2024, 3, 5)), QStringLiteral("05.03.2024"));
    // With the format dd/mm/yyyy and the system separator ".", 31 December 1999 prints as
    // "31.12.1999".
    QCOMPARE(FormatSettings::dateToStr(QDate(1999, 12, 31)), QStringLiteral("31.12.1999"));
    QCOMPARE(FormatSettings::timeSeparator(), QChar(u':'));
    QCOMPARE(FormatSettings::timeToStr(QTime(13, 5, 9)), QStringLiteral("13:05:09"));
    QCOMPARE(FormatSettings::timeToStr(QTime(0, 0, 0)), QStringLiteral("00:00:00"));
    QCOMPARE(FormatSettings::dateTimeToStr(QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9))),
             QStringLiteral("05.03.2024 07:08:09"));

    // Runtime patterns: "m" after an hour is minutes, "n" always is.
    const QDateTime dt(QDate(2024, 3, 5), QTime(14, 7, 2));
    // "d/m/yy hh:mm" on 5 March 2024 14:07:02 gives 5, "." for "/", month 3, 24, hour 14 and,
    // after the hour, minutes 07: "5.3.24 14:07".
    QCOMPARE(FormatSettings::formatDateTime(QStringLiteral("d/m/yy hh:mm"), dt), QStringLiteral("5.3.24 14:07"));
    // Here "mm" before any hour is the month (03), while "nn" is always minutes (07).
    QCOMPARE(FormatSettings::formatDateTime(QStringLiteral("yyyymmdd_hhnnss"), dt), QStringLiteral("20240305_140702"));
    // "am/pm" switches to a 12-hour clock, so hour 14 prints as 2 followed by "pm".
    QCOMPARE(FormatSettings::formatDateTime(QStringLiteral("h:nn am/pm"), dt), QStringLiteral("2:07 pm"));
}

void TstPlatform::exeFolderOverride()
{
    // exeFolder always ends in "/": an override with or without the slash gives the same result,
    // and an empty override restores the real folder.
    const QString real = QCoreApplication::applicationDirPath() + u'/';
    QCOMPARE(AppPaths::exeFolder(), real);
    QTemporaryDir dir;
    AppPaths::overrideExeFolder(dir.path());
    QCOMPARE(AppPaths::exeFolder(), dir.path() + u'/');
    AppPaths::overrideExeFolder(dir.path() + u'/');
    QCOMPARE(AppPaths::exeFolder(), dir.path() + u'/');
    AppPaths::overrideExeFolder(QString());
    QCOMPARE(AppPaths::exeFolder(), real);
}

void TstPlatform::messageForms()
{
    using namespace Messages;
    // ScriptedMessages records each message instead of showing a box, answering with the scripted
    // Cancel.
    ScriptedMessages msgs;
    msgs.answer(Button::Cancel);
    // The text, with its odd line breaks, must be recorded unchanged.
    notice(Type::Error, QStringLiteral("Attenzione: uno.\n\r\n\rdue."));
    warning(QStringLiteral("w"));
    information(QStringLiteral("i"));
    showMessage(QStringLiteral("m"));
    QCOMPARE(msgs.shown().size(), 4);

    // notice, warning and information all offer OK and Cancel with OK as the default; showMessage
    // is Custom with OK only.
    const QList<Button> okCancel{Button::Ok, Button::Cancel};
    QCOMPARE(msgs.shown()[0].type, Type::Error);
    QCOMPARE(msgs.shown()[0].text, QStringLiteral("Attenzione: uno.\n\r\n\rdue."));
    QCOMPARE(msgs.shown()[0].buttons, okCancel);
    QCOMPARE(msgs.shown()[0].defaultButton, Button::Ok);
    QCOMPARE(msgs.shown()[1].type, Type::Warning);
    QCOMPARE(msgs.shown()[1].buttons, okCancel);
    QCOMPARE(msgs.shown()[2].type, Type::Information);
    QCOMPARE(msgs.shown()[2].buttons, okCancel);

    QCOMPARE(msgs.shown()[3].type, Type::Custom);
    QCOMPARE(msgs.shown()[3].text, QStringLiteral("m"));
    QCOMPARE(msgs.shown()[3].buttons, QList<Button>{Button::Ok});
    QCOMPARE(msgs.shown()[3].defaultButton, Button::Ok);
}

void TstPlatform::questionOnlyNoAbandons_data()
{
    QTest::addColumn<Messages::Button>("answer");
    QTest::addColumn<bool>("goesOn");
    QTest::newRow("Yes") << Messages::Button::Yes << true;
    QTest::newRow("No") << Messages::Button::No << false;
    // Anything that is not No (a presenter closing otherwise) goes on.
    QTest::newRow("Ok") << Messages::Button::Ok << true;
    QTest::newRow("Cancel") << Messages::Button::Cancel << true;
}

void TstPlatform::questionOnlyNoAbandons()
{
    QFETCH(Messages::Button, answer);
    QFETCH(bool, goesOn);
    ScriptedMessages msgs;
    msgs.answer(answer);
    // question returns false only for No, so even Ok and Cancel, which the Yes/No box never
    // offers, count as going on.
    QCOMPARE(Messages::question(QStringLiteral("Procedere?")), goesOn);
    QCOMPARE(msgs.shown().size(), 1);
    QCOMPARE(msgs.shown()[0].type, Messages::Type::Confirmation);
    QCOMPARE(msgs.shown()[0].buttons, (QList<Messages::Button>{Messages::Button::Yes, Messages::Button::No}));
    QCOMPARE(msgs.shown()[0].defaultButton, Messages::Button::Yes);
}

void TstPlatform::realNoticeBox()
{
    // withModal runs the warning, then inspects the real QMessageBox while it is modal.
    withModal<QMessageBox>([] { Messages::warning(QStringLiteral("Attenzione: qualcosa.")); }, [](QMessageBox *box) {
        QCOMPARE(box->text(), QStringLiteral("Attenzione: qualcosa."));
        QCOMPARE(box->icon(), QMessageBox::Warning);
        QCOMPARE(box->buttons().size(), 2);
        QVERIFY(box->button(QMessageBox::Ok));
        QVERIFY(box->button(QMessageBox::Cancel));
        // Clicking Cancel must still end the modal box, with no result checked.
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::Ok));
        // Cancel is accepted like OK: the notice just returns.
        click(box->button(QMessageBox::Cancel));
    });
}

void TstPlatform::realQuestionBox()
{
    // Before each question the answer is preset to the opposite of what is expected, so the check
    // proves question wrote it.
    bool answer = false;
    const auto ask = [&] { answer = Messages::question(QStringLiteral("Procedere?")); };
    withModal<QMessageBox>(ask, [](QMessageBox *box) {
        QCOMPARE(box->icon(), QMessageBox::Question);
        QCOMPARE(box->buttons().size(), 2);
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::Yes));
        // Return takes the default button.
        QTest::keyClick(box, Qt::Key_Return);
    });
    QVERIFY(answer);

    answer = true;
    withModal<QMessageBox>(ask, [](QMessageBox *box) { click(box->button(QMessageBox::No)); });
    QVERIFY(!answer);

    // Escape is No.
    answer = true;
    withModal<QMessageBox>(ask, [](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Escape); });
    QVERIFY(!answer);
}

void TstPlatform::realPlainBox()
{
    withModal<QMessageBox>([] { Messages::showMessage(QStringLiteral("Solo testo")); }, [](QMessageBox *box) {
        QCOMPARE(box->text(), QStringLiteral("Solo testo"));
        QCOMPARE(box->icon(), QMessageBox::NoIcon);
        QCOMPARE(box->buttons().size(), 1);
        QVERIFY(box->button(QMessageBox::Ok));
        click(box->button(QMessageBox::Ok));
    });
}

// The four entries are reported in this order, one for each binding rule: a missing control, an
// event the control lacks, parameters that cannot be passed, and a duplicate handler.
void TstPlatform::handlersLeftUnconnectedAreReported()
{
    ScriptedMessages msgs;
    FaultyWindow w;
    const QStringList reported{QStringLiteral("btnFooClick(): no control btnFoo"),
                               QStringLiteral("imgLogoChange(): imgLogo raises no Change"),
                               QStringLiteral("txtNomeKeyDown(QString): parameters the binder does not pass"),
                               QStringLiteral("txtNomeKeyUp(): a second handler of the same event")};
    // Reports go to unboundHandlers, not to messages, which stay empty below.
    QCOMPARE(w.unboundHandlers(), reported);

    // The good ones are connected, the key handed over.
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("btnOK")), Qt::LeftButton);
    QTest::mouseClick(w.findChild<ImageBox *>(QStringLiteral("imgLogo")), Qt::LeftButton);
    // One key press on txtNome runs txtNomeChange and then txtNomeKeyUp(int) with the key code;
    // the parameterless txtNomeKeyUp never runs.
    QTest::keyClick(w.findChild<EditBox *>(QStringLiteral("txtNome")), Qt::Key_A);
    const QStringList ran{QStringLiteral("btnOKClick"), QStringLiteral("imgLogoClick"), QStringLiteral("txtNomeChange"),
                          QStringLiteral("txtNomeKeyUp %1").arg(int(Qt::Key_A))};
    QCOMPARE(w.ran, ran);
    QVERIFY(msgs.shown().isEmpty());
}

void TstPlatform::formShowRunsOncePerShowingByTheProgram()
{
    ShowCounter w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.shows, 1);

    // Restored from the task bar, the window shows again as it was left.
    w.showMinimized();
    QCoreApplication::processEvents();
    w.showNormal();
    QCoreApplication::processEvents();
    QVERIFY(w.isVisible());
    QCOMPARE(w.shows, 1);

    // Hiding and showing again counts. So does showModal, whose loop ends through the zero-delay
    // close queued before it.
    w.hide();
    w.show();
    QCOMPARE(w.shows, 2);
    w.hide();
    QTimer::singleShot(0, &w, [&w] { w.close(); });
    w.showModal();
    QCOMPARE(w.shows, 3);
}

void TstPlatform::exceptionInHandlerIsReported()
{
    ScriptedMessages msgs;
    Thrower t;
    // Fail is posted before Ok, and one processEvents delivers both.
    QCoreApplication::postEvent(&t, new QEvent(Thrower::Fail));
    QCoreApplication::postEvent(&t, new QEvent(Thrower::Ok));
    QCoreApplication::processEvents();
    // The exception's message is shown once, as a Custom message with OK only.
    QCOMPARE(msgs.shown().size(), 1);
    QCOMPARE(msgs.shown()[0].type, Messages::Type::Custom);
    QCOMPARE(msgs.shown()[0].text, QStringLiteral("Disco pieno"));
    QCOMPARE(msgs.shown()[0].buttons, QList<Messages::Button>{Messages::Button::Ok});
    // The application goes on: the next event is delivered.
    QCOMPARE(t.handled, 1);
}

void TstPlatform::exceptionInClickHandlerIsReported()
{
    ScriptedMessages msgs;
    QWidget w;
    auto *b = new QPushButton(QStringLiteral("x"), &w);
    int clicks = 0;
    // Handler::connect wraps the lambda: the exception of the first click is reported, and the
    // second click runs normally without another message.
    Handler::connect(b, &QPushButton::clicked, &w, [&] {
        if (++clicks == 1)
            throw std::runtime_error("Attenzione: errore nel gestore.");
    });
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(msgs.texts(), QStringList{QStringLiteral("Attenzione: errore nel gestore.")});
    QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(clicks, 2);
    QCOMPARE(msgs.shown().size(), 1);
}

void TstPlatform::replacingFileKeepsTheEarlierFileOnFailure_data()
{
    // Three pieces of 70000 bytes total 210000. With room 100000 the first piece fits and the
    // second fails part way (failingWrite 1); with room 140001 two pieces fit and the third fails
    // (failingWrite 2). In the last row, three 100-byte pieces stay buffered, so only the commit's
    // flush hits the 10-byte room.
    QTest::addColumn<int>("pieceSize");
    QTest::addColumn<int>("pieces");
    QTest::addColumn<int>("room");      // bytes the disk takes; -1: no limit
    QTest::addColumn<int>("failingWrite"); // the first write that fails; -1: none
    // Pieces larger than the file's own buffer go to the disk as they are written;
    // small ones wait in the buffer for the last flush.
    QTest::newRow("replaced") << 70000 << 3 << -1 << -1;
    QTest::newRow("the first write fails") << 70000 << 3 << 0 << 0;
    QTest::newRow("a later write fails part way") << 70000 << 3 << 100000 << 1;
    QTest::newRow("the last one fails") << 70000 << 3 << 140001 << 2;
    QTest::newRow("only the flush fails") << 100 << 3 << 10 << -1;
}

void TstPlatform::replacingFileKeepsTheEarlierFileOnFailure()
{
    QFETCH(int, pieceSize);
    QFETCH(int, pieces);
    QFETCH(int, room);
    QFETCH(int, failingWrite);

    QTemporaryDir dir;
    // The target's name is arbitrary inside the temporary folder.
    const QString target = dir.filePath(QStringLiteral("unins000.dll"));
    QByteArray earlier;
    // 50000 bytes cycling through letters a to w: content that no row's digit pieces reproduce.
    for (int i = 0; i < 50000; ++i)
        earlier += char('a' + i % 23);
    {
        QFile f(target);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(earlier), earlier.size());
    }

    QByteArray written;
    QList<bool> writes;
    bool committed = false;
    {
        ReplacingFile file(target);
        QVERIFY(file.open());
        std::optional<FileSizeLimit> limit;
        // The limit applies only after open and lasts to the end of the block. Being declared
        // after the file, it is released before the ReplacingFile is destroyed.
        if (room >= 0)
            limit.emplace(rlim_t(room));
        for (int i = 0; i < pieces; ++i) {
            const QByteArray piece(pieceSize, char('0' + i));
            written += piece;
            writes += file.write(piece);
        }
        committed = file.commit();
    }
    // Once a write has failed, the later ones are dropped.
    QList<bool> expectedWrites;
    // Every write before failingWrite succeeds and all later ones report false; failingWrite 1
    // gives true, false, false, and -1 gives all true.
    for (int i = 0; i < pieces; ++i)
        expectedWrites += failingWrite < 0 || i < failingWrite;
    QCOMPARE(writes, expectedWrites);
    // Every row with a limit fails the commit, including the row where only the flush fails.
    const bool fails = room >= 0;
    QCOMPARE(committed, !fails);
    QFile f(target);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // On failure the earlier content must survive whole; on success the file holds exactly the
    // pieces written.
    QCOMPARE(f.readAll(), fails ? earlier : written);
    // No new file left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("unins000.dll")});
}

void TstPlatform::resizeBitmapStretchesIndependently()
{
    // A 40 by 20 source of four coloured quadrants, twice as wide as high.
    QImage src(40, 20, QImage::Format_RGB32);
    // Quadrants: red top left, blue top right, green bottom left, yellow bottom right.
    src.fill(Qt::red);
    for (int y = 0; y < 20; ++y)
        for (int x = 20; x < 40; ++x)
            src.setPixel(x, y, qRgb(0, 0, 255));
    for (int y = 10; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            src.setPixel(x, y, x < 20 ? qRgb(0, 255, 0) : qRgb(255, 255, 0));

    // 40 by 20 to 366 by 274 scales x by 9.15 and y by 13.7, so the boundaries land at about x 183
    // and y 137.
    const QImage out = Images::resizeBitmap(src, 366, 274);
    QCOMPARE(out.size(), QSize(366, 274));
    // Each quadrant fills its quarter: no crop, no bands, proportions not kept.
    QVERIFY(near(out.pixel(2, 2), qRgb(255, 0, 0), kTight));
    QVERIFY(near(out.pixel(363, 2), qRgb(0, 0, 255), kTight));
    QVERIFY(near(out.pixel(2, 271), qRgb(0, 255, 0), kTight));
    QVERIFY(near(out.pixel(363, 271), qRgb(255, 255, 0), kTight));
    // (170, 130) lies just before both boundaries, so it is red, and (196, 144) just past them, so
    // it is yellow: each axis is stretched on its own.
    QVERIFY(near(out.pixel(170, 130), qRgb(255, 0, 0), kTight));
    QVERIFY(near(out.pixel(196, 144), qRgb(255, 255, 0), kTight));

    // Shrinking works the same way.
    const QImage small = Images::resizeBitmap(src, 4, 40);
    // Shrinking to 4 by 40 scales x by 0.1 and y by 2, yet the corners keep their quadrant
    // colours.
    QCOMPARE(small.size(), QSize(4, 40));
    QVERIFY(near(small.pixel(0, 0), qRgb(255, 0, 0), kTight));
    QVERIFY(near(small.pixel(3, 39), qRgb(255, 255, 0), kTight));
}

void TstPlatform::resizeBitmapIsSmooth()
{
    QImage src(2, 1, QImage::Format_RGB32);
    src.setPixel(0, 0, qRgb(0, 0, 0));
    src.setPixel(1, 0, qRgb(255, 255, 255));
    const QImage out = Images::resizeBitmap(src, 100, 1);
    // Nearest-pixel stretching would give only black and white.
    int between = 0;
    // Of 100 pixels between a black and a white source pixel, at least 10 must be grey between 20
    // and 235.
    for (int x = 0; x < 100; ++x) {
        const int g = qGray(out.pixel(x, 0));
        if (g > 20 && g < 235)
            ++between;
    }
    QVERIFY2(between >= 10, qPrintable(QString::number(between)));
}

void TstPlatform::resizeBitmapKeepsTransparency()
{
    // The new picture starts fully transparent: nothing drawn, nothing shows.
    const QImage empty = Images::resizeBitmap(QImage(), 30, 20);
    // A null source gives a picture of the requested size with alpha 0 at every pixel.
    QCOMPARE(empty.size(), QSize(30, 20));
    QVERIFY(empty.hasAlphaChannel());
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
            QCOMPARE(qAlpha(empty.pixel(x, y)), 0);

    // A half-transparent source stays half-transparent (not laid on black or white).
    QImage src(10, 10, QImage::Format_ARGB32);
    // Alpha 128 must survive within 2 and the colour within 4 of red; conversion to ARGB32 makes
    // pixel() return unpremultiplied values.
    src.fill(qRgba(255, 0, 0, 128));
    const QImage out = Images::resizeBitmap(src, 20, 20).convertToFormat(QImage::Format_ARGB32);
    const QRgb p = out.pixel(10, 10);
    QVERIFY2(qAbs(qAlpha(p) - 128) <= 2, qPrintable(QString::number(qAlpha(p))));
    QVERIFY2(near(p, qRgb(255, 0, 0), 4), qPrintable(QColor(p).name()));
}

void TstPlatform::imageBoxCopies()
{
    QWidget parent;
    ImageBox a(&parent, QStringLiteral("a"), {0, 0, 10, 10});
    ImageBox b(&parent, QStringLiteral("b"), {0, 0, 10, 10});
    QImage pic(8, 8, QImage::Format_RGB32);
    // Changing pic after setBitmap must not reach a, so the box keeps its own copy.
    pic.fill(Qt::green);
    a.setBitmap(pic);
    pic.fill(Qt::red);
    QCOMPARE(a.bitmap().pixel(0, 0), qRgb(0, 255, 0));

    b.assign(a);
    QCOMPARE(b.bitmap(), a.bitmap());
    // assign gives b equal pixels in a separate buffer, so replacing a's bitmap later leaves b
    // green.
    QVERIFY(b.bitmap().constBits() != a.bitmap().constBits());
    a.setBitmap(pic);
    QCOMPARE(b.bitmap().pixel(0, 0), qRgb(0, 255, 0));
}

void TstPlatform::loadAndSave()
{
    QTemporaryDir dir;
    QImage pic(64, 48, QImage::Format_RGB32);
    pic.fill(QColor(40, 120, 200));
    const QString jpg = dir.filePath(QStringLiteral("a.jpg"));
    QVERIFY(Images::save(pic, jpg));
    QFile f(jpg);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The file starts with the JPEG signature because save picks the format from the ".jpg"
    // extension.
    QVERIFY(f.read(3) == QByteArray("\xFF\xD8\xFF")); // JPEG, chosen by the extension
    f.close();
    QImage back;
    QVERIFY(Images::load(jpg, back));
    QCOMPARE(back.size(), QSize(64, 48));
    // JPEG is lossy, hence the mean-difference tolerance of 6.
    QVERIFY(meanAbsDiff(back, pic) < 6);

    // A bitmap file loads at its own pixel size.
    const QString bmp = dir.filePath(QStringLiteral("b.bmp"));
    // The BMP round trip is exact once the original is converted to the loaded format.
    QVERIFY(pic.save(bmp));
    QVERIFY(Images::load(bmp, back));
    QCOMPARE(back, pic.convertToFormat(back.format()));

    // Failures leave the target untouched.
    const QImage before = back;
    // Neither a missing file nor a file of text changes `back`.
    QVERIFY(!Images::load(dir.filePath(QStringLiteral("missing.jpg")), back));
    QFile junk(dir.filePath(QStringLiteral("junk.jpg")));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("this is not a picture");
    junk.close();
    QVERIFY(!Images::load(junk.fileName(), back));
    QCOMPARE(back, before);

    ImageBox box(nullptr, QStringLiteral("box"), {0, 0, 10, 10});
    box.setBitmap(pic);
    // A failed loadFromFile leaves the box's picture as it was.
    QVERIFY(!box.loadFromFile(junk.fileName()));
    QCOMPARE(box.bitmap(), pic);

    // Writing where it cannot be written: a folder in the way, a file as parent.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.jpg")));
    // Saving fails onto an existing folder, which stays a folder; under a path whose parent is a
    // file; and for a null image.
    QVERIFY(!Images::save(pic, dir.filePath(QStringLiteral("folder.jpg"))));
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("folder.jpg"))).isDir());
    QVERIFY(!Images::save(pic, dir.filePath(QStringLiteral("a.jpg/x.jpg"))));
    QVERIFY(!Images::save(QImage(), dir.filePath(QStringLiteral("null.jpg"))));
}

void TstPlatform::fitRectKeepsProportions()
{
    const QRect box(28, 92, 366, 274);
    // 640 by 360 in 366 by 274 is limited by width: height 366 × 360 / 640 = 205.875, about 206,
    // centred vertically.
    const QRect wide = Images::fitRect(QSize(640, 360), box);
    QCOMPARE(wide.width(), 366);
    QVERIFY(qAbs(wide.height() - 206) <= 1);
    QVERIFY(qAbs(wide.center().y() - box.center().y()) <= 1);
    // 100 by 400 is limited by height: width 274 / 4 = 68.5, about 68, centred horizontally.
    const QRect tall = Images::fitRect(QSize(100, 400), box);
    QCOMPARE(tall.height(), 274);
    QVERIFY(qAbs(tall.width() - 68) <= 1);
    QVERIFY(qAbs(tall.center().x() - box.center().x()) <= 1);
    // 1024 by 768 (4:3) is slightly narrower than the box, so the height of 274 fits and the
    // width, 274 × 4 / 3 ≈ 365.3, lands within 1 of 366.
    const QRect same = Images::fitRect(QSize(1024, 768), box);
    QVERIFY(qAbs(same.width() - 366) <= 1 && same.height() == 274);
}

int main(int argc, char **argv)
{
    // The program's Application is constructed, not a plain QApplication; the tests of exception
    // reporting rely on it. That is why main calls qExec directly.
    Application app(argc, argv);
    TstPlatform t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_platform.moc"
