// links: vplatform
#include "platform/IniFile.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF");

QByteArray utf16(const QString &text, QStringConverter::Encoding e, const QByteArray &bom)
{
    QStringEncoder encode(e);
    return bom + QByteArray(encode(text));
}

} // namespace

class TstIni : public QObject
{
    Q_OBJECT
private slots:
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }

    void reading_data();
    void reading();
    void rewriting_data();
    void rewriting();
    void missingFileReadsEmptyAndIsNotCreated();
    void unreadableFileThrows();
    void unwritableTargetFailsCleanly();

private:
    QString path() const { return m_dir->filePath(QStringLiteral("unins000.dll")); }
    void put(const QByteArray &bytes) const
    {
        QFile f(path());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray bytes() const
    {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TstIni::reading_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("expected"); // "Valore" of "Accesso"
    QTest::newRow("as written") << QByteArray("\xEF\xBB\xBF[Accesso]\nValore=B3\n\n") << "B3";
    QTest::newRow("no BOM, CRLF") << QByteArray("[Accesso]\r\nValore=B3\r\n") << "B3";
    QTest::newRow("trimmed around") << QByteArray("  [Accesso]  \n\t Valore  =  B3 \t\n") << "B3";
    QTest::newRow("names without case") << QByteArray("[ACCESSO]\nvalore=B3\n") << "B3";
    QTest::newRow("comment is not a key") << QByteArray("[Accesso]\n;Valore=00\nValore=B3\n") << "B3";
    QTest::newRow("first of two keys") << QByteArray("[Accesso]\nValore=B3\nValore=00\n") << "B3";
    QTest::newRow("value holds =") << QByteArray("[Accesso]\nValore=B3=00\n") << "B3=00";
    QTest::newRow("line without =") << QByteArray("[Accesso]\nValore\nValore=B3\n") << "B3";
    QTest::newRow("before any section") << QByteArray("Valore=00\n[Accesso]\n") << "";
    QTest::newRow("other section") << QByteArray("[Altro]\nValore=00\n") << "";
    QTest::newRow("empty value") << QByteArray("[Accesso]\nValore=\n") << "";
    QTest::newRow("no section at all") << QByteArray("Valore=B3\n") << "";
    QTest::newRow("garbage") << QByteArray("\x01\x02\xFF\xFE\x80garbage[\n]=\n", 15) << "";
    QTest::newRow("unclosed section") << QByteArray("[Accesso\nValore=B3\n") << "";
    QTest::newRow("UTF-16 LE")
        << utf16(QStringLiteral("[Accesso]\r\nValore=B3\r\n"), QStringConverter::Utf16LE, "\xFF\xFE") << "B3";
    QTest::newRow("UTF-16 BE")
        << utf16(QStringLiteral("[Accesso]\r\nValore=B3\r\n"), QStringConverter::Utf16BE, "\xFE\xFF") << "B3";
    QTest::newRow("UTF-16 text without BOM reads as UTF-8")
        << utf16(QStringLiteral("[Accesso]\nValore=B3\n"), QStringConverter::Utf16LE, QByteArray()) << "";
}

void TstIni::reading()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, expected);
    put(file);
    QCOMPARE(IniFile(path()).readString(QStringLiteral("Accesso"), QStringLiteral("Valore")), expected);
}

void TstIni::rewriting_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("as written")
        << QByteArray("\xEF\xBB\xBF[Accesso]\nValore=B3\n\n") << kUtf8Bom + "[Accesso]\nValore=NEW\n\n";
    QTest::newRow("order kept, comments and blanks dropped")
        << QByteArray("; head\r\nstray=1\r\n[Primo]\r\n a = 1 \r\n\r\n; note\r\nsolo\r\n[accesso]\r\nAltro=x\r\n"
                      "VALORE=B3\r\n[Ultimo]\r\nz=9\r\n")
        << kUtf8Bom + "[Primo]\na=1\nsolo\n\n[accesso]\nAltro=x\nVALORE=NEW\n\n[Ultimo]\nz=9\n\n";
    QTest::newRow("missing key is added to its section")
        << QByteArray("[Accesso]\nAltro=x\n[Dopo]\n") << kUtf8Bom + "[Accesso]\nAltro=x\nValore=NEW\n\n[Dopo]\n\n";
    QTest::newRow("missing section is added at the end")
        << QByteArray("[Altro]\nk=v\n") << kUtf8Bom + "[Altro]\nk=v\n\n[Accesso]\nValore=NEW\n\n";
    QTest::newRow("UTF-16 LE keeps its encoding")
        << utf16(QStringLiteral("[Accesso]\r\nValore=B3\r\n"), QStringConverter::Utf16LE, "\xFF\xFE")
        << utf16(QStringLiteral("[Accesso]\nValore=NEW\n\n"), QStringConverter::Utf16LE, "\xFF\xFE");
    QTest::newRow("UTF-16 BE keeps its encoding")
        << utf16(QStringLiteral("[Accesso]\nValore=B3\n"), QStringConverter::Utf16BE, "\xFE\xFF")
        << utf16(QStringLiteral("[Accesso]\nValore=NEW\n\n"), QStringConverter::Utf16BE, "\xFE\xFF");
}

void TstIni::rewriting()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, expected);
    put(file);
    IniFile ini(path());
    ini.writeString(QStringLiteral("Accesso"), QStringLiteral("Valore"), QStringLiteral("NEW"));
    QVERIFY(ini.updateFile());
    QCOMPARE(bytes(), expected);
    // Nothing else is left beside it.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("unins000.dll")});
}

void TstIni::missingFileReadsEmptyAndIsNotCreated()
{
    {
        IniFile ini(path());
        QCOMPARE(ini.readString(QStringLiteral("Accesso"), QStringLiteral("Valore"), QStringLiteral("def")),
                 QStringLiteral("def"));
    }
    QVERIFY(!QFile::exists(path()));
}

void TstIni::unreadableFileThrows()
{
    // A folder where the file should be cannot be read, whoever runs the test.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("unins000.dll")));
    QVERIFY_THROWS_EXCEPTION(IniFileError, IniFile{path()});
}

void TstIni::unwritableTargetFailsCleanly()
{
    // A file in a folder that does not exist cannot be written.
    IniFile missing(m_dir->filePath(QStringLiteral("nessuna/unins000.dll")));
    missing.writeString(QStringLiteral("Accesso"), QStringLiteral("Valore"), QStringLiteral("NEW"));
    QVERIFY(!missing.updateFile());

    // A folder standing where the file goes cannot be replaced, and nothing
    // half-written is left beside it.
    put("[Accesso]\nValore=B3\n");
    IniFile ini(path());
    QVERIFY(QFile::remove(path()));
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("unins000.dll/x")));
    ini.writeString(QStringLiteral("Accesso"), QStringLiteral("Valore"), QStringLiteral("NEW"));
    QVERIFY(!ini.updateFile());
    QVERIFY(QFileInfo(path()).isDir());
    QVERIFY(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

QTEST_GUILESS_MAIN(TstIni)
#include "tst_ini.moc"
