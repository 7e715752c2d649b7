/*
 * Checks how SystemOpener prepares an argument for the desktop opener. The table rows pass the
 * same string to unquote() and to arguments(), and the two must agree: one enclosing pair of
 * double quotes is removed, and a string that does not both start and end with a quote is passed
 * on unchanged. The second test puts an executable script, named after SystemOpener::program(),
 * first on PATH. It then clicks the web link of a TfrmGuida window and reads back the argument
 * count and arguments that the script logged.
 */
#include "app/TfrmGuida.h"
#include "platform/SystemOpener.h"
#include "platform/TextLink.h"
#include "tests/support/WindowTest.h"
#include "tests/support/WindowTestFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TstOpener : public QObject, protected WindowTestFixture
{
    Q_OBJECT
private slots:
    // Qt Test calls init before each test function and cleanup after it, so each test gets a fresh
    // fixture with its own m_folder.
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void unquote_data();
    void unquote();
    void desktopOpenerGetsThePathWhole();
};

void TstOpener::unquote_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("handed");
    QTest::newRow("bare web address") << "https://www.velmarin.example" << "https://www.velmarin.example";
    QTest::newRow("quoted path with blanks") << "\"/home/a b/Guida.pdf\"" << "/home/a b/Guida.pdf";
    QTest::newRow("quoted mail link")
        << "\"mailto:info@velmarin.example?subject=Software Velmarin&body=Salve, x:\""
        << "mailto:info@velmarin.example?subject=Software Velmarin&body=Salve, x:";
    // Only the outer pair is removed, so a quote inside the path stays in the result.
    QTest::newRow("quote inside kept") << "\"/a\"b/Guida.pdf\"" << "/a\"b/Guida.pdf";
    // A lone quote is both the first and the last character but is not a pair, so it is handed on
    // unchanged.
    QTest::newRow("one quote alone") << "\"" << "\"";
    QTest::newRow("opening quote only") << "\"/a b" << "\"/a b";
}

void TstOpener::unquote()
{
    QFETCH(QString, argument);
    QFETCH(QString, handed);
    QCOMPARE(SystemOpener::unquote(argument), handed);
    // arguments() must give exactly one element, so a path with blanks is never split into several
    // arguments.
    QCOMPARE(SystemOpener::arguments(argument), QStringList{handed});
}

// The real opener, with a stand-in desktop opener on PATH that records what it
// gets: a folder name that a shell would split, expand or run arrives whole.
void TstOpener::desktopOpenerGetsThePathWhole()
{
    QTemporaryDir bin;
    const QString log = bin.filePath(QStringLiteral("args.log"));
    const QString script = bin.filePath(SystemOpener::program());
    {
        QFile f(script);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The script writes the argument count and then each argument on its own line into a .part
        // file, and renames the file at the end. The wait below therefore sees the log only once
        // it is complete.
        f.write("#!/bin/sh\n"
                "printf '%s\\n' \"$#\" > \"" + log.toUtf8() + ".part\"\n"
                "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"" + log.toUtf8() + ".part\"; done\n"
                "mv \"" + log.toUtf8() + ".part\" \"" + log.toUtf8() + "\"\n");
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const QByteArray oldPath = qgetenv("PATH");
    // With the temporary folder first on PATH, this script is found before any other program of
    // the same name. The old PATH is put back once the log has appeared.
    qputenv("PATH", bin.path().toUtf8() + ':' + oldPath);

    const TestFolder &folder = *m_folder;
    const QString nasty = QStringLiteral("Dati utente $HOME `touch pwned` \"x\";touch pwned2");
    QVERIFY(QDir(folder.path()).mkdir(nasty));
    // The folder ends with a slash, so the expected argument is this string followed directly by
    // Guida.pdf.
    const QString exe = folder.path() + QLatin1Char('/') + nasty + QLatin1Char('/');
    AppPaths::overrideExeFolder(exe);

    TfrmGuida guida;
    guida.show();
    click<TextLink>(&guida, "lnkWeb");
    // The opener may return before the script has run, so this polls for up to 10 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(log), 10000);
    qputenv("PATH", oldPath);

    QFile f(log);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The log must hold a count of "1" and then the full path, unchanged.
    QCOMPARE(lines, (QStringList{QStringLiteral("1"), exe + QStringLiteral("Guida.pdf")}));
    QVERIFY(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    // No new file in the fixture folder and no marker file in the working directory means that
    // nothing inside the folder name was run as a command.
    QVERIFY(!QFile::exists(QStringLiteral("pwned")) && !QFile::exists(QStringLiteral("pwned2")));
}

QTEST_MAIN(TstOpener)
#include "tst_opener.moc"
