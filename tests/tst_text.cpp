// links: vplatform
#include "platform/Text.h"

#include <QTest>

// Checks trimming, case folding of ASCII letters only, and conversion between QString and
// Windows-1252 bytes.
class TstText : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs trim() once per row added here; column types must match the QFETCH types in
    // trim().
    void trim_data();
    void trim();
    void asciiCase();
    void cp1252Encode_data();
    void cp1252Encode();
    void cp1252HighRange();
    void cp1252RoundTrip();
};

void TstText::trim_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("blanks both ends") << QStringLiteral("  Vino rosso  ") << QStringLiteral("Vino rosso");
    QTest::newRow("inner blanks kept") << QStringLiteral("a  b") << QStringLiteral("a  b");
    // Every code from 1 to 32 counts as blank at the ends, not just space, tab and newlines, so
    // only x remains.
    QTest::newRow("controls") << QStringLiteral("\t\r\n\x01x\x1f\x20") << QStringLiteral("x");
    QTest::newRow("only blanks") << QStringLiteral(" \t \n ") << QString();
    QTest::newRow("empty") << QString() << QString();
    // Code 33 and above are kept, also non-ASCII spaces (no-break space is 160).
    QTest::newRow("bang kept") << QStringLiteral("!x!") << QStringLiteral("!x!");
    QTest::newRow("nbsp kept") << QStringLiteral("\u00A0x\u00A0") << QStringLiteral("\u00A0x\u00A0");
    // DEL (127) survives although it is a control character, so trimming goes by code value, not
    // by character class.
    QTest::newRow("DEL kept") << QStringLiteral("\x7fx") << QStringLiteral("\x7fx");
}

void TstText::trim()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(Text::trim(in), out);
}

void TstText::asciiCase()
{
    // Only a-z / A-Z change; accented letters and other scripts stay as they are.
    QCOMPARE(Text::upperAscii(QStringLiteral("caffè àbc-xyz 09 ß")), QStringLiteral("CAFFè àBC-XYZ 09 ß"));
    QCOMPARE(Text::lowerAscii(QStringLiteral("CAFFÈ ÀBC-XYZ 09 Σ")), QStringLiteral("caffÈ Àbc-xyz 09 Σ"));
    QCOMPARE(Text::upperAscii(QStringLiteral("@[`{")), QStringLiteral("@[`{"));
    QCOMPARE(Text::lowerAscii(QStringLiteral("@[`{")), QStringLiteral("@[`{"));
    // Bytes of the code page fold as their characters do (0xC8 is È, 0xE8 è).
    for (int b = 0; b < 256; ++b) {
        const QString one{QChar(char16_t(b))};
        // For each byte, the char overload must match the QString overload: 0x61 becomes 0x41 in
        // both, while 0xE8 stays 0xE8. The uchar casts avoid sign problems for bytes 128 to 255.
        QCOMPARE(uchar(Text::upperAscii(char(b))), uchar(Text::upperAscii(one).at(0).unicode()));
        QCOMPARE(uchar(Text::lowerAscii(char(b))), uchar(Text::lowerAscii(one).at(0).unicode()));
    }
}

void TstText::cp1252Encode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("Caffè") << QStringLiteral("Caffè") << QByteArray("Caff\xE8");
    QTest::newRow("euro") << QStringLiteral("€") << QByteArray("\x80");
    QTest::newRow("price") << QStringLiteral("€ 3,50") << QByteArray("\x80 3,50");
    QTest::newRow("Latin-1 range") << QStringLiteral("\u00A0ÿ°") << QByteArray("\xA0\xFF\xB0");
    QTest::newRow("Chinese") << QStringLiteral("茶") << QByteArray("?");
    // The emoji is two UTF-16 units yet yields one '?', so encoding works on code points.
    QTest::newRow("outside the BMP is one ?") << QStringLiteral("a😀b") << QByteArray("a?b");
    QTest::newRow("Greek") << QStringLiteral("Ωx") << QByteArray("?x");
    QTest::newRow("empty") << QString() << QByteArray();
}

void TstText::cp1252Encode()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(Text::toCp1252(text), bytes);
}

void TstText::cp1252HighRange()
{
    // 0x80..0x9F as Windows-1252 defines them.
    const char16_t expected[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    for (int i = 0; i < 32; ++i) {
        // Only bytes decoding to a character above U+00FF are checked here; cp1252RoundTrip covers
        // the rest.
        if (expected[i] < 0x100)
            continue; // one of the five bytes the code page leaves undefined
        const QByteArray b(1, char(0x80 + i));
        const QString decoded = Text::fromCp1252(b);
        QCOMPARE(decoded.size(), 1);
        QCOMPARE(decoded.at(0).unicode(), expected[i]);
    }
    // The characters are in byte order, so each maps to the byte at the same position; the euro
    // sign is checked in the encode rows.
    QCOMPARE(Text::toCp1252(QStringLiteral("‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ")),
             QByteArray("\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8E\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9A\x9B\x9C\x9E\x9F"));
}

void TstText::cp1252RoundTrip()
{
    // Every byte reads back to itself, the five the code page leaves undefined too.
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = Text::fromCp1252(all);
    // One character per byte, so 256 bytes decode to 256 characters.
    QCOMPARE(text.size(), all.size());
    QCOMPARE(Text::toCp1252(text), all);
    QCOMPARE(Text::fromCp1252(QByteArray("Caff\xE8 \x80")), QStringLiteral("Caffè €"));
    // Other C1 controls have no byte of their own.
    QCOMPARE(Text::toCp1252(QStringLiteral("\u0080\u0081\u0085\u009F")), QByteArray("?\x81??"));
}

QTEST_APPLESS_MAIN(TstText)
#include "tst_text.moc"
