// links: vplatform
#include "platform/IniFile.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A UTF-8 byte order mark. Every rewrite of a UTF-8 source starts with it, even when the source
// had none.
const QByteArray kUtf8Bom("\xEF\xBB\xBF");
// The entry the files below hold, as the password file does.
const QString kSection = QStringLiteral("Accesso");
// Section and key lookups ignore case, as the "names without case" row shows.
const QString kKey = QStringLiteral("Valore");

// Encodes text in the given encoding and puts bom in front. An empty bom gives bare text, because
// the encoder writes no mark of its own with default flags.
QByteArray utf16(const QString &text, QStringConverter::Encoding e, const QByteArray &bom)
{
    QStringEncoder encode(e);
    return bom + QByteArray(encode(text));
}

// UTF-32 units as given, each in the byte order of the mark.
QByteArray utf32(std::initializer_list<quint32> units, bool bigEndian)
{
    // The lengths are given explicitly because the marks contain NUL bytes, and the const char*
    // constructor would stop at the first one.
    QByteArray out = bigEndian ? QByteArray("\x00\x00\xFE\xFF", 4) : QByteArray("\xFF\xFE\x00\x00", 4);
    for (quint32 u : units)
        for (int i = 0; i < 4; ++i)
            out += char((u >> (8 * (bigEndian ? 3 - i : i))) & 0xFF);
    return out;
}

// Builds a file from the mark, then the encoded text, then raw extra units. The extras can be
// values no encoder would emit.
QByteArray utf32(const QString &text, bool bigEndian, std::initializer_list<quint32> extra = {})
{
    QByteArray out = utf32({}, bigEndian);
    QStringEncoder encode(bigEndian ? QStringConverter::Utf32BE : QStringConverter::Utf32LE);
    out += QByteArray(encode(text));
    // mid(4) drops the second mark that the extra units' call adds, so only one mark begins the
    // file.
    return out + utf32(extra, bigEndian).mid(4);
}

} // namespace

class TstIni : public QObject
{
    Q_OBJECT
private slots:
    // Each test gets a new temporary folder. Replacing the pointer destroys the previous
    // QTemporaryDir, which deletes its folder.
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }

    void reading_data();
    void reading();
    void rewriting_data();
    void rewriting();
    void missingFileReadsEmptyAndIsNotCreated();
    void unreadableFileThrows();
    void undecodableFileThrows_data();
    void undecodableFileThrows();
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
        // A missing or unreadable file reads as an empty array.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TstIni::reading_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("expected"); // "Valore" of "Accesso"
    // The mark and the trailing blank line do not hide the entry.
    QTest::newRow("as written") << QByteArray("\xEF\xBB\xBF[Accesso]\nValore=B3\n\n") << "B3";
    QTest::newRow("no BOM, CRLF") << QByteArray("[Accesso]\r\nValore=B3\r\n") << "B3";
    QTest::newRow("trimmed around") << QByteArray("  [Accesso]  \n\t Valore  =  B3 \t\n") << "B3";
    QTest::newRow("names without case") << QByteArray("[ACCESSO]\nvalore=B3\n") << "B3";
    // A line starting with ';' is skipped, so the later key is found.
    QTest::newRow("comment is not a key") << QByteArray("[Accesso]\n;Valore=00\nValore=B3\n") << "B3";
    // When a key repeats, the first value wins.
    QTest::newRow("first of two keys") << QByteArray("[Accesso]\nValore=B3\nValore=00\n") << "B3";
    // Only the first '=' splits a line, so the rest stays in the value.
    QTest::newRow("value holds =") << QByteArray("[Accesso]\nValore=B3=00\n") << "B3=00";
    QTest::newRow("line without =") << QByteArray("[Accesso]\nValore\nValore=B3\n") << "B3";
    // A key before any section belongs to no section. The empty section that follows holds
    // nothing.
    QTest::newRow("before any section") << QByteArray("Valore=00\n[Accesso]\n") << "";
    QTest::newRow("other section") << QByteArray("[Altro]\nValore=00\n") << "";
    QTest::newRow("empty value") << QByteArray("[Accesso]\nValore=\n") << "";
    QTest::newRow("no section at all") << QByteArray("Valore=B3\n") << "";
    // The explicit length keeps the embedded NUL. The array holds only the first 15 bytes.
    QTest::newRow("garbage") << QByteArray("\x01\x02\x7F\x1B\x00garbage[\n]=\n", 15) << "";
    // A header without its closing bracket is not a section, so the key below it is not found.
    QTest::newRow("unclosed section") << QByteArray("[Accesso\nValore=B3\n") << "";
    QTest::newRow("UTF-16 LE")
        << utf16(QStringLiteral("[Accesso]\r\nValore=B3\r\n"), QStringConverter::Utf16LE, "\xFF\xFE") << "B3";
    QTest::newRow("UTF-16 BE")
        << utf16(QStringLiteral("[Accesso]\r\nValore=B3\r\n"), QStringConverter::Utf16BE, "\xFE\xFF") << "B3";
    QTest::newRow("UTF-32 LE") << utf32(QStringLiteral("[Accesso]\r\nValore=B3\r\n"), false) << "B3";
    // The key is found after an accented letter and a character beyond 16 bits, which is one
    // 32-bit unit here.
    QTest::newRow("UTF-32 BE") << utf32(QString::fromUtf8("[Accesso]\nNota=caffè \U0001F600\nValore=B3\n"), true) << "B3";
    // Without a mark the bytes are read as UTF-8. The interleaved NULs are valid UTF-8, so nothing
    // is thrown, but no section name matches.
    QTest::newRow("UTF-16 text without BOM reads as UTF-8")
        << utf16(QStringLiteral("[Accesso]\nValore=B3\n"), QStringConverter::Utf16LE, QByteArray()) << "";
}

void TstIni::reading()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, expected);
    put(file);
    // No default is passed, so a missing entry must come back as an empty string.
    QCOMPARE(IniFile(path()).readString(kSection, kKey), expected);
}

void TstIni::rewriting_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("as written")
        << QByteArray("\xEF\xBB\xBF[Accesso]\nValore=B3\n\n") << kUtf8Bom + "[Accesso]\nValore=NEW\n\n";
    // Lines before the first section, comments and blank lines are dropped. Blanks around keys and
    // values are trimmed. The keyless "solo" line is kept. Names keep their case. Line ends become
    // LF, and every section ends with a blank line.
    QTest::newRow("order kept, comments and blanks dropped")
        << QByteArray("; head\r\nstray=1\r\n[Primo]\r\n a = 1 \r\n\r\n; note\r\nsolo\r\n[accesso]\r\nAltro=x\r\n"
                      "VALORE=B3\r\n[Ultimo]\r\nz=9\r\n")
        << kUtf8Bom + "[Primo]\na=1\nsolo\n\n[accesso]\nAltro=x\nVALORE=NEW\n\n[Ultimo]\nz=9\n\n";
    // A missing key is appended at the end of its own section, before the next header.
    QTest::newRow("missing key is added to its section")
        << QByteArray("[Accesso]\nAltro=x\n[Dopo]\n") << kUtf8Bom + "[Accesso]\nAltro=x\nValore=NEW\n\n[Dopo]\n\n";
    // A missing section is appended after all the others.
    QTest::newRow("missing section is added at the end")
        << QByteArray("[Altro]\nk=v\n") << kUtf8Bom + "[Altro]\nk=v\n\n[Accesso]\nValore=NEW\n\n";
    // A UTF-16 source is written back in UTF-16 with its own mark and no UTF-8 mark.
    QTest::newRow("UTF-16 LE keeps its encoding")
        << utf16(QStringLiteral("[Accesso]\r\nValore=B3\r\n"), QStringConverter::Utf16LE, "\xFF\xFE")
        << utf16(QStringLiteral("[Accesso]\nValore=NEW\n\n"), QStringConverter::Utf16LE, "\xFF\xFE");
    QTest::newRow("UTF-16 BE keeps its encoding")
        << utf16(QStringLiteral("[Accesso]\nValore=B3\n"), QStringConverter::Utf16BE, "\xFE\xFF")
        << utf16(QStringLiteral("[Accesso]\nValore=NEW\n\n"), QStringConverter::Utf16BE, "\xFE\xFF");
    // U+10FFFF and U+1F600 must come back as the same single units.
    QTest::newRow("UTF-32 BE keeps its encoding and what lies beyond 16 bits")
        << utf32(QString::fromUtf8("[Accesso]\nNota=\U0010FFFF\U0001F600\nValore=B3\n"), true)
        << utf32(QString::fromUtf8("[Accesso]\nNota=\U0010FFFF\U0001F600\nValore=NEW\n\n"), true);
}

void TstIni::rewriting()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, expected);
    put(file);
    IniFile ini(path());
    ini.writeString(kSection, kKey, QStringLiteral("NEW"));
    // updateFile reports success as a bool.
    QVERIFY(ini.updateFile());
    QCOMPARE(bytes(), expected);
    // Nothing else is left beside it.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("unins000.dll")});
}

void TstIni::missingFileReadsEmptyAndIsNotCreated()
{
    {
        IniFile ini(path());
        // The block scope ends the object's life before the check, so even its destruction must
        // not create the file.
        QCOMPARE(ini.readString(kSection, kKey, QStringLiteral("def")), QStringLiteral("def"));
    }
    QVERIFY(!QFile::exists(path()));
}

void TstIni::unreadableFileThrows()
{
    // A folder where the file should be cannot be read, whoever runs the test.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("unins000.dll")));
    // Braces build a temporary. With parentheses the statement would parse as a function
    // declaration and nothing would be constructed.
    QVERIFY_THROWS_EXCEPTION(IniFileError, IniFile{path()});
}

void TstIni::undecodableFileThrows_data()
{
    // Each holds a readable entry beside bytes that are not text in the file's
    // encoding: read anyway, a rewrite would change them.
    const QString head = QStringLiteral("[Accesso]\nValore=B3\nNota=");
    QTest::addColumn<QByteArray>("file");
    // 0x110000 is one past the last Unicode code point.
    QTest::newRow("UTF-32 LE beyond U+10FFFF") << utf32(head, false, {0x110000, '\n'});
    QTest::newRow("UTF-32 BE far beyond U+10FFFF") << utf32(head, true, {0xFFFFFFFF, '\n'});
    // Qt's decoder turns this one into a well-formed surrogate pair.
    QTest::newRow("UTF-32 LE that wraps into a pair") << utf32(head, false, {0x4010000, '\n'});
    QTest::newRow("UTF-32 surrogate") << utf32(head, false, {0xD800, '\n'});
    // Two extra bytes leave half a 32-bit unit at the end.
    QTest::newRow("UTF-32 partial unit at the end") << utf32(head, true, {'\n'}) + QByteArray("\x00\x00", 2);
    QTest::newRow("UTF-16 lone surrogate")
        << utf16(head + QChar(0xDC00) + QLatin1Char('\n'), QStringConverter::Utf16LE, "\xFF\xFE");
    // One extra byte leaves half a 16-bit unit at the end.
    QTest::newRow("UTF-16 odd byte at the end")
        << utf16(head + QLatin1Char('\n'), QStringConverter::Utf16BE, "\xFE\xFF") + QByteArray("\x00", 1);
    QTest::newRow("UTF-8 stray bytes") << QByteArray("\x01\x02\xFF\xFE\x80garbage[\n]=\n", 15);
    // A lone Windows-1252 byte between ASCII bytes is not a valid UTF-8 sequence.
    QTest::newRow("UTF-8 Windows-1252 letter") << head.toLatin1() + "caff\xE8\n";
    // A UTF-8 lead byte with no continuation byte after it ends the file.
    QTest::newRow("UTF-8 cut sequence at the end") << head.toLatin1() + "caff\xC3";
}

void TstIni::undecodableFileThrows()
{
    QFETCH(QByteArray, file);
    put(file);
    QVERIFY_THROWS_EXCEPTION(IniFileError, IniFile{path()});
    // A load that throws leaves the file's bytes exactly as they were.
    QCOMPARE(bytes(), file);
}

void TstIni::unwritableTargetFailsCleanly()
{
    // A file in a folder that does not exist cannot be written.
    IniFile missing(m_dir->filePath(QStringLiteral("nessuna/unins000.dll")));
    missing.writeString(kSection, kKey, QStringLiteral("NEW"));
    // Failure is reported by the return value. An exception here would fail the test.
    QVERIFY(!missing.updateFile());

    // A folder standing where the file goes cannot be replaced, and nothing
    // half-written is left beside it.
    put("[Accesso]\nValore=B3\n");
    IniFile ini(path());
    // The file is removed after it was read, so the object still holds the loaded entry when the
    // folder takes its place.
    QVERIFY(QFile::remove(path()));
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("unins000.dll/x")));
    ini.writeString(kSection, kKey, QStringLiteral("NEW"));
    QVERIFY(!ini.updateFile());
    QVERIFY(QFileInfo(path()).isDir());
    QVERIFY(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

QTEST_GUILESS_MAIN(TstIni)
#include "tst_ini.moc"
