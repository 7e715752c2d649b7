// links: vplatform
#include "platform/Clock.h"
#include "platform/FileDialog.h"
#include "platform/Messages.h"
#include "platform/testing/FixedClock.h"
#include "platform/testing/ScriptedFileDialogs.h"
#include "platform/testing/ScriptedMessages.h"
#include "tests/support/WindowTest.h"

#include <QApplication>
#include <QDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <functional>

using Messages::Button;
using Messages::Type;

namespace {

// Both texts are compared exactly, so they also appear word for word in the problem strings
// checked below.
const QString kSaved = QStringLiteral("Scheda salvata.");
const QString kAsk = QStringLiteral("Sovrascrivere?");

// A message as the windows show them.
Button show(Type type, const QString &text)
{
    // Confirmations go through Messages::question and turn its bool into Yes or No; any other type
    // goes to Messages::notice and reports Ok, so every call yields a button, as it would for a
    // window.
    if (type == Type::Confirmation)
        return Messages::question(text) ? Button::Yes : Button::No;
    Messages::notice(type, text);
    return Button::Ok;
}

QString runDialog()
{
    // Runs an Open dialog named dlgFile with a fixed title and returns the chosen name, or an
    // empty string when execute() returns false; that name and title are what the file-dialog
    // double reports.
    FileDialog d(FileDialog::Kind::Open, nullptr, QStringLiteral("dlgFile"));
    d.title = QStringLiteral("Scegliere una foto.");
    return d.execute() ? d.fileName : QString();
}

} // namespace

// Tests that leave something behind, run in a child process by TstDoubles: each
// must fail at the destruction of its double (or, for a modal window, at once),
// except the last.
class LeftBehind : public QObject
{
    Q_OBJECT
private slots:
    // Shown without an expect() and never read, so the double reports it when it is destroyed.
    void unreadMessage()
    {
        ScriptedMessages messages;
        show(Type::Information, kSaved);
    }
    // An answer is queued, but no confirmation ever consumes it.
    void unusedAnswer()
    {
        ScriptedMessages messages;
        messages.answer(Button::No);
    }
    // A prepared choice that no dialog run takes.
    void unusedChoice()
    {
        ScriptedFileDialogs dialogs;
        dialogs.choices << QStringLiteral("/tmp/foto.jpg");
    }
    // The dialog runs with no prepared choice, and seen() is never called.
    void unforeseenDialog()
    {
        ScriptedFileDialogs dialogs;
        runDialog();
    }
    void modalWindowLeftOpen()
    {
        QDialog dialog;
        // The check function leaves the dialog open, so withModal fails this test at once rather
        // than at a destructor.
        withModal<QDialog>([&] { dialog.exec(); }, [](QDialog *) {});
    }
    // The one passing case: the expected message is consumed, the warning is read through
    // lastText(), and the dialog run is read through seen().
    void everythingForeseen()
    {
        ScriptedMessages messages;
        ScriptedFileDialogs dialogs;
        messages.expect(Type::Information, kSaved);
        show(Type::Information, kSaved);
        show(Type::Warning, kAsk);
        QCOMPARE(messages.lastText(), kAsk);
        runDialog();
        QCOMPARE(dialogs.seen().size(), 1);
    }
};

class TstDoubles : public QObject
{
    Q_OBJECT
private slots:
    void messageProblems_data();
    void messageProblems();
    void preparedAnswersInOrder();
    void fileDialogProblems_data();
    void fileDialogProblems();
    void destructionFailsTheTest();
    void fixedClockInstallsAndRemovesItself();
};

void TstDoubles::messageProblems_data()
{
    // Each row is a script run against a fresh double, together with the exact list that
    // takeProblems() must return afterwards.
    QTest::addColumn<std::function<void(ScriptedMessages &)>>("script");
    QTest::addColumn<QStringList>("problems");
    using S = std::function<void(ScriptedMessages &)>;
    const QString unread = QStringLiteral("shown, never expected nor read: Information \"Scheda salvata.\"");

    QTest::newRow("nothing") << S([](ScriptedMessages &) {}) << QStringList();
    QTest::newRow("shown, not read") << S([](ScriptedMessages &) { show(Type::Information, kSaved); })
                                     << QStringList{unread};
    QTest::newRow("shown, then read") << S([](ScriptedMessages &m) {
        show(Type::Information, kSaved);
        m.texts();
    }) << QStringList();
    // A read covers only the messages shown before it, so calling lastType() first leaves the
    // later message unread.
    QTest::newRow("read counts only what came before") << S([](ScriptedMessages &m) {
        m.lastType();
        show(Type::Information, kSaved);
    }) << QStringList{unread};
    // clear() drops the messages without counting as a read.
    QTest::newRow("cleared, never read") << S([](ScriptedMessages &m) {
        show(Type::Information, kSaved);
        m.clear();
    }) << QStringList{unread};
    QTest::newRow("expected") << S([](ScriptedMessages &m) {
        m.expect(Type::Information, kSaved);
        show(Type::Information, kSaved);
    }) << QStringList();
    QTest::newRow("expected, never shown")
        << S([](ScriptedMessages &m) { m.expect(Type::Warning, kAsk); })
        << QStringList{QStringLiteral("expected, never shown: Warning \"Sovrascrivere?\"")};
    // A mismatch is a single problem naming both sides, and the shown message is not reported
    // again as unread.
    QTest::newRow("expected with another text") << S([](ScriptedMessages &m) {
        m.expect(Type::Information, kAsk);
        show(Type::Information, kSaved);
    }) << QStringList{QStringLiteral("expected Information \"Sovrascrivere?\", shown Information \"Scheda salvata.\"")};
    QTest::newRow("expected of another type") << S([](ScriptedMessages &m) {
        m.expect(Type::Warning, kSaved);
        show(Type::Information, kSaved);
    }) << QStringList{QStringLiteral("expected Warning \"Scheda salvata.\", shown Information \"Scheda salvata.\"")};
    QTest::newRow("answer used") << S([](ScriptedMessages &m) {
        m.answer(Button::No);
        show(Type::Confirmation, kAsk);
    }) << QStringList();
    QTest::newRow("answer never used") << S([](ScriptedMessages &m) { m.answer(Button::No); })
                                       << QStringList{QStringLiteral("answer never used: No")};
}

void TstDoubles::messageProblems()
{
    QFETCH(std::function<void(ScriptedMessages &)>, script);
    QFETCH(QStringList, problems);
    ScriptedMessages messages;
    script(messages);
    QCOMPARE(messages.takeProblems(), problems);
    QCOMPARE(messages.takeProblems(), QStringList()); // handed over: nothing left to report
}

// Prepared answers are used in the order messages are shown: the first expect carries No, the
// queued Yes serves the second message, and the last expect has no answer of its own.
void TstDoubles::preparedAnswersInOrder()
{
    ScriptedMessages messages;
    messages.expect(Type::Confirmation, kAsk, Button::No);
    messages.answer(Button::Yes);
    messages.expect(Type::Confirmation, kAsk);
    QCOMPARE(show(Type::Confirmation, kAsk), Button::No);
    QCOMPARE(show(Type::Confirmation, kAsk), Button::Yes);
    // Without an answer of its own the message gets its default button.
    QCOMPARE(show(Type::Confirmation, kAsk), Button::Yes);
    // All three expectations and the one queued answer were used up.
    QCOMPARE(messages.takeProblems(), QStringList());
}

void TstDoubles::fileDialogProblems_data()
{
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<int>("runs");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QStringList>("problems");
    const QString unforeseen =
        QStringLiteral("run without a prepared choice, never read: dlgFile \"Scegliere una foto.\"");
    QTest::newRow("nothing") << QStringList() << 0 << false << QStringList();
    QTest::newRow("choice used") << QStringList{"/a.jpg"} << 1 << false << QStringList();
    // A null choice makes the run return an empty string, as a cancel would, and it still counts
    // as used.
    QTest::newRow("cancel prepared") << QStringList{QString()} << 1 << false << QStringList();
    // Two choices and one run: only the second choice is left over.
    QTest::newRow("choice never used") << QStringList{"/a.jpg", "/b.jpg"} << 1 << false
                                       << QStringList{QStringLiteral("choice never used: \"/b.jpg\"")};
    QTest::newRow("run unforeseen") << QStringList() << 1 << false << QStringList{unforeseen};
    // Reading seen() accounts for the unforeseen run, so nothing is reported.
    QTest::newRow("run unforeseen, then read") << QStringList() << 1 << true << QStringList();
}

void TstDoubles::fileDialogProblems()
{
    QFETCH(QStringList, choices);
    QFETCH(int, runs);
    QFETCH(bool, read);
    QFETCH(QStringList, problems);
    ScriptedFileDialogs dialogs;
    dialogs.choices = choices;
    for (int i = 0; i < runs; ++i)
        QCOMPARE(runDialog(), i < choices.size() ? choices.at(i) : QString());
    if (read)
        QCOMPARE(dialogs.seen().size(), runs);
    QCOMPARE(dialogs.takeProblems(), problems);
    QCOMPARE(dialogs.takeProblems(), QStringList());
}

// Each double fails the test that leaves something behind, naming it, and
// only that test; a modal window left open is closed, failing the test.
void TstDoubles::destructionFailsTheTest()
{
    QProcess child;
    // The same executable is rerun with --left-behind, so the LeftBehind failures happen in a
    // child process and only its output and exit code are checked here.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--left-behind")});
    QVERIFY(child.waitForFinished(60000));
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 5); // the number of failed tests
    // Each pair is a test name and its failure message, matched as a full testlib FAIL line; the
    // unforeseen dialog's message ends at dlgFile, so it matches as a prefix of the reported text.
    const std::pair<const char *, const char *> failures[] = {
        {"unreadMessage", "Scripted messages: shown, never expected nor read: Information \"Scheda salvata.\""},
        {"unusedAnswer", "Scripted messages: answer never used: No"},
        {"unusedChoice", "Scripted file dialogs: choice never used: \"/tmp/foto.jpg\""},
        {"unforeseenDialog", "Scripted file dialogs: run without a prepared choice, never read: dlgFile"},
        {"modalWindowLeftOpen", "the modal QDialog was left open"},
    };
    for (const auto &[test, message] : failures) {
        const QString line =
            QStringLiteral("FAIL!  : LeftBehind::%1() %2").arg(QLatin1String(test), QString::fromUtf8(message));
        QVERIFY2(out.contains(line), qPrintable(out));
    }
    // The last LeftBehind test must pass, which shows the doubles fail only the tests that left
    // something behind.
    QVERIFY2(out.contains(QStringLiteral("PASS   : LeftBehind::everythingForeseen()")), qPrintable(out));
}

void TstDoubles::fixedClockInstallsAndRemovesItself()
{
    // Inside the scope, Clock::now() stays fixed even after a 20 ms wait; once the FixedClock is
    // destroyed, it is back within 60 seconds of real time.
    const QDateTime moment(QDate(2024, 3, 5), QTime(9, 41, 7));
    {
        FixedClock clock(moment);
        QCOMPARE(Clock::now(), moment);
        QTest::qWait(20);
        QCOMPARE(Clock::now(), moment);
    }
    QVERIFY(qAbs(Clock::now().secsTo(QDateTime::currentDateTime())) < 60);
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Passing a count of 1 hands QTest only the program name, so the --left-behind flag is never
    // parsed as a test option.
    if (argc > 1 && qstrcmp(argv[1], "--left-behind") == 0) {
        LeftBehind t;
        return QTest::qExec(&t, 1, argv);
    }
    TstDoubles t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_doubles.moc"
