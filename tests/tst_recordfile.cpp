/*
 * Tests the fixed-size card archive: the TScheda record layout and text encoding, the RecordFile
 * class that reads and writes whole records by position, and the CardFile wrapper that numbers
 * cards from 1 and scans them in blocks. Each file test builds a file with the RecordFixtures
 * helpers inside a TestFolder, opens a RecordFile or CardFile on ArchiveFiles::recordFile(), then
 * checks both the API results and the raw bytes left on disk. RecordFile positions count records
 * from 0 and advance by one after each read or write. CardFile numbers count cards from 1.
 */
#include "archive/ArchiveFiles.h"
#include "archive/CardFile.h"
#include "archive/TScheda.h"
#include "platform/RecordFile.h"
#include "platform/testing/TestFolder.h"
#include "tests/support/RecordFixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <limits>
#include <type_traits>
#include <vector>

namespace {

// Bytes in one card record; every file offset here is a multiple of it, so a file of 3 cards is
// 2874 bytes.
constexpr int R = TScheda::Size;

// Converts a 1-based card number to RecordFile's 0-based position, so card 3 is position 2, byte
// 1916. It throws RecordFileError through read when the card is not a whole record in the file.
TScheda readCard(RecordFile &file, qint64 k)
{
    TScheda s;
    file.seek(k - 1);
    file.read(s.bytes());
    return s;
}

} // namespace

// Each private slot runs as one test; a slot ending in _data supplies the rows for the slot of the
// same name, which QFETCH reads once per row.
class TstRecordFile : public QObject
{
    Q_OBJECT

private slots:
    void recordLayout();
    void textToField_data();
    void textToField();
    void fieldBytesAfterText();
    void damagedLengthByte();

    void missingFileIsCreatedEmpty();
    void partialTailIsNotACard();
    void overwriteTouchesOnlyItsBytes();
    void writeBeyondTheEnd();
    void writeBeyondAPartialTail();
    void readAllInFileOrder();
    void positionBeyondAnyOffset_data();
    void positionBeyondAnyOffset();
    void cannotOpen_data();
    void cannotOpen();

    void everyCardInFileOrder_data();
    void everyCardInFileOrder();
    void cardsKeptPastTheScan();
    void cardFileWritesByNumber();
    void cardNumbers_data();
    void cardNumbers();
};

void TstRecordFile::recordLayout()
{
    // Each field is a length byte at offset followed by width bytes of text, so the next field
    // starts at offset + 1 + width: Nome at 0 with width 50 puts Note at 51.
    struct F { TScheda::Field f; const char *name; int offset; int width; };
    const F table[] = {
        {TScheda::Nome, "Nome", 0, 50},         {TScheda::Note, "Note", 51, 250},
        {TScheda::Titolo01, "Titolo01", 302, 50}, {TScheda::Titolo02, "Titolo02", 353, 50},
        {TScheda::Titolo03, "Titolo03", 404, 50}, {TScheda::Titolo04, "Titolo04", 455, 50},
        {TScheda::Titolo05, "Titolo05", 506, 50}, {TScheda::Titolo06, "Titolo06", 557, 50},
        {TScheda::Titolo07, "Titolo07", 608, 50}, {TScheda::Titolo08, "Titolo08", 659, 50},
        {TScheda::Valore01, "Valore01", 710, 30}, {TScheda::Valore02, "Valore02", 741, 30},
        {TScheda::Valore03, "Valore03", 772, 30}, {TScheda::Valore04, "Valore04", 803, 30},
        {TScheda::Valore05, "Valore05", 834, 30}, {TScheda::Valore06, "Valore06", 865, 30},
        {TScheda::Valore07, "Valore07", 896, 30}, {TScheda::Valore08, "Valore08", 927, 30},
    };
    QCOMPARE(TScheda::Size, 958);
    for (const F &e : table) {
        QCOMPARE(TScheda::name(e.f), QString::fromLatin1(e.name));
        QCOMPARE(TScheda::offset(e.f), e.offset);
        QCOMPARE(TScheda::width(e.f), e.width);
    }
    // The last field ends at 927 + 1 + 30 = 958, so the record has no spare bytes after Valore08.
    QCOMPARE(TScheda::offset(TScheda::Valore08) + 1 + TScheda::width(TScheda::Valore08), 958);

    // Each text lands in its own field, length byte first.
    const TScheda s = card(7);
    QCOMPARE(s.bytes().size(), 958);
    for (const F &e : table) {
        // The card(7) fixture stores "<field name> 7" in every field except Nome, which holds
        // "Scheda 7" and is checked after the loop.
        const QByteArray expected = QByteArray(e.name) + " 7";
        if (e.f == TScheda::Nome)
            continue;
        QCOMPARE(int(quint8(s.bytes().at(e.offset))), int(expected.size()));
        QCOMPARE(s.bytes().mid(e.offset + 1, expected.size()), expected);
    }
    // Length byte 8 followed by the eight characters of "Scheda 7".
    QCOMPARE(s.bytes().mid(0, 9), QByteArray("\x08Scheda 7"));
}

void TstRecordFile::textToField_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("readBack");

    // Sixty characters whose last twenty differ from the rest, so a cut at 50 can be seen: it
    // keeps forty N and "0123456789".
    const QString sixty = QStringLiteral("N").repeated(40) + QStringLiteral("0123456789ABCDEFGHIJ");
    const QString threeHundred = QStringLiteral("abcdefghij").repeated(30);
    // Thirty-one characters; the trailing X is the one a width of 30 must drop.
    const QString thirtyOne = QStringLiteral("123456789012345678901234567890X");

    QTest::newRow("trimmed") << int(TScheda::Nome) << QStringLiteral("  Vino rosso  ") << QByteArray("Vino rosso")
                             << QStringLiteral("Vino rosso");
    QTest::newRow("controls trimmed") << int(TScheda::Titolo03) << QStringLiteral("\tPeso\r\n")
                                      << QByteArray("Peso") << QStringLiteral("Peso");
    QTest::newRow("name cut to 50") << int(TScheda::Nome) << sixty << sixty.left(50).toLatin1() << sixty.left(50);
    QTest::newRow("note cut to 250") << int(TScheda::Note) << threeHundred << threeHundred.left(250).toLatin1()
                                     << threeHundred.left(250);
    QTest::newRow("value cut to 30") << int(TScheda::Valore08) << thirtyOne << thirtyOne.left(30).toLatin1()
                                     << thirtyOne.left(30);
    QTest::newRow("exactly 30") << int(TScheda::Valore01) << thirtyOne.left(30) << thirtyOne.left(30).toLatin1()
                                << thirtyOne.left(30);
    // Trimmed before cutting: the blanks in front do not use up the width.
    QTest::newRow("trim then cut") << int(TScheda::Valore02) << (QStringLiteral("    ") + thirtyOne)
                                   << thirtyOne.left(30).toLatin1() << thirtyOne.left(30);
    // Text is stored one byte per character: è becomes 0xE8 and € becomes 0x80, and both read back
    // unchanged.
    QTest::newRow("Caffè") << int(TScheda::Nome) << QStringLiteral("Caffè") << QByteArray("Caff\xE8")
                           << QStringLiteral("Caffè");
    QTest::newRow("euro") << int(TScheda::Valore05) << QStringLiteral("€ 2,40") << QByteArray("\x80 2,40")
                          << QStringLiteral("€ 2,40");
    // A character with no single-byte form is stored as '?', so the read-back text differs from
    // what was typed.
    QTest::newRow("Chinese") << int(TScheda::Titolo01) << QStringLiteral("茶 verde") << QByteArray("? verde")
                             << QStringLiteral("? verde");
    // Empty text and blank-only text both store a length byte of 0 and no text bytes.
    QTest::newRow("empty") << int(TScheda::Note) << QString() << QByteArray() << QString();
    QTest::newRow("blanks only") << int(TScheda::Nome) << QStringLiteral("   ") << QByteArray() << QString();
}

void TstRecordFile::textToField()
{
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(QByteArray, stored);
    QFETCH(QString, readBack);
    const auto f = TScheda::Field(field);

    // Starts from a fully filled card so that a write spilling into a neighbouring field would
    // change bytes that the checks below compare.
    TScheda s = card(1);
    const QByteArray before = s.bytes();
    s.setText(f, typed);
    const int off = TScheda::offset(f);
    // The length byte holds the stored size, not the field width; for "trimmed" it is 10.
    QCOMPARE(int(quint8(s.bytes().at(off))), int(stored.size()));
    QCOMPARE(s.bytes().mid(off + 1, stored.size()), stored);
    QCOMPARE(s.text(f), readBack);
    QCOMPARE(s.bytes().size(), R);
    // No other field changes.
    QCOMPARE(s.bytes().left(off), before.left(off));
    // First byte after the field. Bytes inside the field beyond the text are not compared, since
    // the field may still hold bytes from earlier text.
    const int end = off + 1 + TScheda::width(f);
    QCOMPARE(s.bytes().mid(end), before.mid(end));
}

void TstRecordFile::fieldBytesAfterText()
{
    // A record of zero bytes is a card of eighteen empty texts.
    TScheda zero;
    // A default-constructed card is R zero bytes, and a zero length byte reads as empty text.
    QCOMPARE(zero.bytes(), QByteArray(R, '\0'));
    for (int f = 0; f < TScheda::FieldCount; ++f)
        QCOMPARE(zero.text(TScheda::Field(f)), QString());

    // The bytes after the text are not part of the value.
    TScheda s;
    s.setText(TScheda::Nome, QStringLiteral("Formaggio stagionato"));
    // The shorter text overwrites the longer one; only the new length byte 4 decides what is read,
    // whatever bytes of the old text remain after it.
    s.setText(TScheda::Nome, QStringLiteral("Pane"));
    QCOMPARE(s.text(TScheda::Nome), QStringLiteral("Pane"));
    QCOMPARE(s.bytes().at(0), char(4));

    // Readers trim, also text that some other writer stored untrimmed.
    TScheda raw;
    // Puts length byte 5 and the text " ab \x01" into Titolo02 directly, bypassing setText and its
    // trimming.
    raw.bytes().replace(TScheda::offset(TScheda::Titolo02), 6, QByteArray("\x05 ab \x01"));
    // rawText returns the stored bytes as they are; text additionally trims blanks and control
    // characters.
    QCOMPARE(raw.rawText(TScheda::Titolo02), QStringLiteral(" ab \x01"));
    QCOMPARE(raw.text(TScheda::Titolo02), QStringLiteral("ab"));
}

void TstRecordFile::damagedLengthByte()
{
    // A damaged record never reads past its field.
    TScheda s;
    // Every length byte now reads 255, more than any field width, even Note's 250.
    s.bytes().fill('\xFF');
    for (int f = 0; f < TScheda::FieldCount; ++f) {
        const auto field = TScheda::Field(f);
        QVERIFY(s.rawText(field).size() <= TScheda::width(field));
    }
    // The length is clamped to the field width: 30 for Valore08 rather than 255.
    QCOMPARE(s.rawText(TScheda::Valore08).size(), 30);
}

void TstRecordFile::missingFileIsCreatedEmpty()
{
    TestFolder dir;
    // The archive path resolves inside the folder the TestFolder provides, so the test never
    // touches a real archive.
    const QString path = ArchiveFiles::recordFile();
    QCOMPARE(path, dir.file(QStringLiteral("Etichette.pro")));
    QVERIFY(!QFile::exists(path));
    {
        // A reader creates it too.
        RecordFile file(path, R);
        // Opening a missing file creates it empty, even when it is only read.
        file.open();
        QCOMPARE(file.count(), 0);
        QVERIFY(file.atEnd());
        TScheda s;
        // Reading at position 0 of an empty file has no whole record, so it throws instead of
        // returning zero bytes.
        QVERIFY_THROWS_EXCEPTION(RecordFileError, file.read(s.bytes()));
        file.close();
    }
    QVERIFY(QFile::exists(path));
    QCOMPARE(QFileInfo(path).size(), 0);

    // An empty existing file is an empty archive.
    RecordFile again(path, R);
    again.open();
    QCOMPARE(again.count(), 0);
}

void TstRecordFile::partialTailIsNotACard()
{
    TestFolder dir;
    const QString path = ArchiveFiles::recordFile();
    const QByteArray tail(100, 'x');
    // A file of 3 × 958 + 100 = 2974 bytes: count is the number of whole records, 2974 / 958 = 3,
    // and the last 100 bytes are ignored.
    writeAll(path, cards(3) + tail);
    QCOMPARE(QFileInfo(path).size(), 958 * 3 + 100);

    RecordFile file(path, R);
    file.open();
    QCOMPARE(file.count(), 3);
    QCOMPARE(readCard(file, 3).text(TScheda::Nome), QStringLiteral("Scheda 3"));
    QVERIFY(file.atEnd());
    // The partial record is never read.
    QVERIFY_THROWS_EXCEPTION(RecordFileError, readCard(file, 4));

    // Append: card 4 over the partial tail.
    file.seek(file.count());
    file.write(card(4).bytes());
    QCOMPARE(file.position(), 4);
    QCOMPARE(file.count(), 4);
    file.close();

    const QByteArray bytes = readAll(path);
    QCOMPARE(bytes.size(), 3832);
    QCOMPARE(bytes.mid(2874), card(4).bytes());
    QCOMPARE(bytes.left(2874), cards(3));
}

void TstRecordFile::overwriteTouchesOnlyItsBytes()
{
    TestFolder dir;
    const QString path = ArchiveFiles::recordFile();
    const QByteArray before = cards(5);
    writeAll(path, before);

    TScheda s = card(2);
    s.setText(TScheda::Nome, QStringLiteral("Olio"));
    s.setText(TScheda::Valore08, QStringLiteral("€ 9,90"));
    {
        RecordFile file(path, R);
        file.open();
        // Position 1 is card 2, so the write covers bytes 958 to 1915 only.
        file.seek(1);
        file.write(s.bytes());
        // After a write the position is one past the record written, which equals that card's
        // 1-based number.
        QCOMPARE(file.position(), 2); // the overwritten card's number
        file.close();
    }
    const QByteArray after = readAll(path);
    QCOMPARE(after.size(), before.size());
    QCOMPARE(after.left(958), before.left(958));
    QCOMPARE(after.mid(958, 958), s.bytes());
    QCOMPARE(after.mid(1916), before.mid(1916));
    QVERIFY(after.mid(958, 958) != before.mid(958, 958));

    RecordFile file(path, R);
    file.open();
    const TScheda back = readCard(file, 2);
    QCOMPARE(back.text(TScheda::Nome), QStringLiteral("Olio"));
    QCOMPARE(back.text(TScheda::Valore08), QStringLiteral("€ 9,90"));
    // Reading also advances the position by one record.
    QCOMPARE(file.position(), 2);
}

void TstRecordFile::writeBeyondTheEnd()
{
    TestFolder dir;
    const QString path = ArchiveFiles::recordFile();
    writeAll(path, cards(2));
    RecordFile file(path, R);
    file.open();
    // Writing past the end fills the gap: records 3 to 5 become zero bytes, and the file grows to
    // 6 × 958 = 5748 bytes.
    file.seek(5); // card 6
    file.write(card(6).bytes());
    QCOMPARE(file.position(), 6);
    QCOMPARE(file.count(), 6);
    for (int k = 3; k <= 5; ++k) {
        const TScheda s = readCard(file, k);
        QCOMPARE(s.bytes(), QByteArray(R, '\0'));
        QCOMPARE(s.text(TScheda::Nome), QString());
    }
    QCOMPARE(readCard(file, 6).text(TScheda::Nome), QStringLiteral("Scheda 6"));
    QCOMPARE(readCard(file, 2).text(TScheda::Nome), QStringLiteral("Scheda 2"));
    file.close();
    QCOMPARE(QFileInfo(path).size(), 6 * 958);

    // Also into a file that was removed from outside: created, then padded.
    QVERIFY(QFile::remove(path));
    RecordFile fresh(path, R);
    fresh.open();
    // Position 2 of a new empty file: records 1 and 2 are written as zeros before card 3.
    fresh.seek(2);
    fresh.write(card(3).bytes());
    fresh.close();
    const QByteArray bytes = readAll(path);
    QCOMPARE(bytes.size(), 3 * 958);
    QCOMPARE(bytes.left(2 * 958), QByteArray(2 * 958, '\0'));
}

void TstRecordFile::writeBeyondAPartialTail()
{
    // The records in between are zero bytes, also where the partial tail lay.
    TestFolder dir;
    const QString path = ArchiveFiles::recordFile();
    // Two cards followed by a 100-byte partial record of 'x'.
    writeAll(path, cards(2) + QByteArray(100, 'x'));
    RecordFile file(path, R);
    file.open();
    file.seek(4); // card 5
    file.write(card(5).bytes());
    QCOMPARE(file.count(), 5);
    for (int k = 3; k <= 4; ++k)
        QCOMPARE(readCard(file, k).bytes(), QByteArray(R, '\0'));
    file.close();
    const QByteArray bytes = readAll(path);
    QCOMPARE(bytes.size(), 5 * R);
    QCOMPARE(bytes.left(2 * R), cards(2));
    // The gap records are all zeros, including the bytes where the 'x' tail lay; none of the tail
    // survives.
    QCOMPARE(bytes.mid(2 * R, 2 * R), QByteArray(2 * R, '\0'));
    QCOMPARE(bytes.mid(4 * R), card(5).bytes());
}

void TstRecordFile::readAllInFileOrder()
{
    TestFolder dir;
    const QString path = ArchiveFiles::recordFile();
    // 957 bytes is one short of a record, so the loop below stops after the fourth card.
    writeAll(path, cards(4) + QByteArray(957, '\x01'));
    RecordFile file(path, R);
    file.open();
    QCOMPARE(file.position(), 0);
    QStringList names;
    while (!file.atEnd()) {
        TScheda s;
        file.read(s.bytes());
        names << s.text(TScheda::Nome);
        // Each read moves the position forward by one, so after n reads it is n.
        QCOMPARE(file.position(), names.size());
    }
    QCOMPARE(names, (QStringList{QStringLiteral("Scheda 1"), QStringLiteral("Scheda 2"), QStringLiteral("Scheda 3"),
                                 QStringLiteral("Scheda 4")}));
    // A negative position is rejected at seek time, unlike the too-large positions tested later.
    QVERIFY_THROWS_EXCEPTION(RecordFileError, file.seek(-1));
    // Reopening starts again at 0.
    file.close();
    // Reopening the same object is allowed and resets the position to 0.
    file.open();
    QCOMPARE(file.position(), 0);
    QCOMPARE(file.count(), 4);
}

void TstRecordFile::positionBeyondAnyOffset_data()
{
    QTest::addColumn<qint64>("position");
    // 479 is odd, so it has an inverse modulo 2^63: at that position times 958
    // the 64-bit product wraps around to byte 2 of the file.
    quint64 inverse = 479;
    // Newton steps for the inverse modulo 2^64: 479 is its own inverse modulo 8, and each step
    // doubles the correct low bits, 3 → 6 → … → 192, so six steps are enough.
    for (int i = 0; i < 6; ++i)
        inverse *= 2 - 479 * inverse;
    // Keeping the low 63 bits makes the position non-negative; it is still an inverse modulo 2^63,
    // so 958 times it is 2 modulo 2^64.
    const qint64 wrapsToByte2 = qint64(inverse & 0x7FFFFFFFFFFFFFFFULL);
    QCOMPARE(quint64(wrapsToByte2) * 958, quint64(2));
    QTest::newRow("product wraps into the file") << wrapsToByte2;
    // The largest position; its byte offset cannot be represented at all.
    QTest::newRow("largest position") << std::numeric_limits<qint64>::max();
    // max / 958 × 958 still fits in qint64, but that offset plus one record of 958 bytes does not.
    QTest::newRow("record would end past the largest offset") << std::numeric_limits<qint64>::max() / R;
}

void TstRecordFile::positionBeyondAnyOffset()
{
    QFETCH(qint64, position);
    TestFolder dir;
    const QString path = ArchiveFiles::recordFile();
    writeAll(path, cards(3));
    RecordFile file(path, R);
    file.open();
    // seek accepts these positions; the failure comes only when a read or write computes the byte
    // offset.
    file.seek(position);
    QVERIFY_THROWS_EXCEPTION(RecordFileError, file.write(card(9).bytes()));
    TScheda s;
    QVERIFY_THROWS_EXCEPTION(RecordFileError, file.read(s.bytes()));
    // A failed read or write leaves the position where it was.
    QCOMPARE(file.position(), position);
    file.close();
    // No failed write may change the file, even when the wrapped offset would land inside it.
    QCOMPARE(readAll(path), cards(3));
}

void TstRecordFile::cannotOpen_data()
{
    QTest::addColumn<QString>("how");
    // Both rows make the path impossible to open as a file: a folder already has that name, or the
    // parent path is a regular file.
    QTest::newRow("folder where the file should be") << QStringLiteral("folder");
    QTest::newRow("parent is a file") << QStringLiteral("parent");
}

void TstRecordFile::cannotOpen()
{
    QFETCH(QString, how);
    TestFolder dir;
    QString path = dir.file(QStringLiteral("Etichette.pro"));
    if (how == QLatin1String("folder")) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Etichette.pro")));
    } else {
        writeAll(dir.file(QStringLiteral("notafolder")), QByteArray("abc"));
        path = dir.file(QStringLiteral("notafolder/Etichette.pro"));
    }
    // Snapshot of the folder, hidden entries included, to prove that the failed open created
    // nothing.
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    RecordFile file(path, R);
    QVERIFY_THROWS_EXCEPTION(RecordFileError, file.open());
    QVERIFY(!file.isOpen());
    // Once open has failed, every operation that needs the file throws RecordFileError instead of
    // acting on a closed file.
    QVERIFY_THROWS_EXCEPTION(RecordFileError, file.count());
    TScheda s;
    QVERIFY_THROWS_EXCEPTION(RecordFileError, file.read(s.bytes()));
    QVERIFY_THROWS_EXCEPTION(RecordFileError, file.write(s.bytes()));
    // close on a file that never opened must not throw.
    file.close(); // harmless

    // Nothing was created or changed.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
    if (how == QLatin1String("folder"))
        QVERIFY(QFileInfo(path).isDir());
    else
        QCOMPARE(readAll(dir.file(QStringLiteral("notafolder"))), QByteArray("abc"));
}

void TstRecordFile::everyCardInFileOrder_data()
{
    // Around the block the file is read in, and with a partial record at the end.
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("tail");
    // The counts 1024 and 1025 put the last card at, and one card past, the 1024-record size that
    // cardsKeptPastTheScan uses for a block.
    QTest::newRow("empty") << 0 << 0;
    QTest::newRow("one card and a partial one") << 1 << 957;
    QTest::newRow("one block") << 1024 << 0;
    QTest::newRow("one block and one card") << 1025 << 10;
    QTest::newRow("several blocks") << 2500 << 0;
}

void TstRecordFile::everyCardInFileOrder()
{
    QFETCH(int, count);
    QFETCH(int, tail);
    TestFolder dir;
    writeAll(ArchiveFiles::recordFile(), cards(count) + QByteArray(tail, 'x'));

    CardFile file;
    file.open();
    // Like RecordFile, CardFile counts only whole records, so the 'x' tail adds nothing.
    QCOMPARE(file.count(), count);
    TScheda buffer;
    qint64 seen = 0;
    // The callback gets a view into the scan's block together with the card's 1-based number;
    // TScheda(c) copies the view into a card of its own before comparing.
    file.forEach([&](const TScheda::View &c, qint64 number) {
        QCOMPARE(number, seen + 1);
        QCOMPARE(TScheda(c).bytes(), card(int(number)).bytes());
        ++seen;
    });
    QCOMPARE(seen, count);
    // Reading card k, and past the last one.
    if (count > 0) {
        // CardFile::read takes the 1-based card number, not RecordFile's 0-based position.
        file.read(count, buffer);
        QCOMPARE(buffer.text(TScheda::Nome), QStringLiteral("Scheda %1").arg(count));
    }
    // One past the last card throws, including card 1 of an empty file and the slot of a partial
    // tail.
    QVERIFY_THROWS_EXCEPTION(RecordFileError, file.read(count + 1, buffer));
}

void TstRecordFile::cardsKeptPastTheScan()
{
    // Copies taken during the scan are cards of their own: they read right
    // after later blocks have been read over the first one and the block is
    // gone, its memory handed out again.
    TestFolder dir;
    writeAll(ArchiveFiles::recordFile(), cards(1500));
    // The first card, the last of the first 1024-card block, the first of the second block, and
    // the last card.
    const QList<int> wanted = {1, 1024, 1025, 1500};
    std::vector<TScheda> kept;
    {
        CardFile file;
        file.open();
        file.forEach([&](const TScheda::View &c, qint64 number) {
            if (wanted.contains(int(number)))
                kept.emplace_back(c);
        });
    }
    // Allocated after the CardFile and its blocks are destroyed, so the freed block memory is
    // likely reused and overwritten with 'x'.
    const QByteArray reused(1024 * R, 'x'); // where the block lay, most likely
    QCOMPARE(int(kept.size()), int(wanted.size()));
    for (qsizetype i = 0; i < wanted.size(); ++i) {
        QCOMPARE(kept[size_t(i)].text(TScheda::Nome), QStringLiteral("Scheda %1").arg(wanted[i]));
        QCOMPARE(kept[size_t(i)].bytes(), card(wanted[i]).bytes());
    }
    // Reading reused keeps the allocation in use until the kept cards have been checked.
    QCOMPARE(reused.at(0), 'x');
    // A view itself cannot be kept.
    static_assert(!std::is_copy_constructible_v<TScheda::View>);
    static_assert(!std::is_copy_assignable_v<TScheda::View>);
}

void TstRecordFile::cardFileWritesByNumber()
{
    TestFolder dir;
    writeAll(ArchiveFiles::recordFile(), cards(3) + QByteArray(100, 'x'));
    {
        CardFile file;
        file.open();
        // CardFile::write returns the card number it wrote; writing card 2 overwrites it in place.
        QCOMPARE(file.write(2, card(7)), 2);                 // overwrite keeps the number
        // count() + 1 is card 4, which is written over the 100-byte tail.
        QCOMPARE(file.write(file.count() + 1, card(8)), 4); // append over the partial tail
    } // closed when it goes
    // The file is exactly four whole cards, so none of the tail remains.
    QCOMPARE(readAll(ArchiveFiles::recordFile()), card(1).bytes() + card(7).bytes() + card(3).bytes() + card(8).bytes());

    // A file that cannot be opened stays as it is.
    QVERIFY(QFile::remove(ArchiveFiles::recordFile()));
    // A folder takes the file's place, so opening must fail.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Etichette.pro")));
    CardFile folder;
    QVERIFY_THROWS_EXCEPTION(RecordFileError, folder.open());
    // The failed open neither removes nor replaces the folder.
    QVERIFY(QFileInfo(ArchiveFiles::recordFile()).isDir());
}

void TstRecordFile::cardNumbers_data()
{
    QTest::addColumn<QString>("text");
    // CardFile::number returns an optional; an empty result is compared as 0 through value_or.
    QTest::addColumn<qint64>("number"); // 0: not a card number
    QTest::newRow("plain") << QStringLiteral("12") << qint64(12);
    QTest::newRow("blanks around") << QStringLiteral(" 7 ") << qint64(7);
    QTest::newRow("empty") << QString() << qint64(0);
    QTest::newRow("zero") << QStringLiteral("0") << qint64(0);
    QTest::newRow("negative") << QStringLiteral("-3") << qint64(0);
    QTest::newRow("word") << QStringLiteral("dodici") << qint64(0);
    // Blanks are accepted only around the digits, and only positive values are card numbers.
    QTest::newRow("inner blank") << QStringLiteral("1 2") << qint64(0);
}

void TstRecordFile::cardNumbers()
{
    QFETCH(QString, text);
    QFETCH(qint64, number);
    QCOMPARE(CardFile::number(text).value_or(0), number);
}

// Creates no QApplication; the tests need only QtCore classes and files.
QTEST_APPLESS_MAIN(TstRecordFile)
#include "tst_recordfile.moc"
