// links: velmarin
#include "app/TCrypt.h"

#include <QRegularExpression>
#include <QTest>

class TstCrypt : public QObject
{
    Q_OBJECT
private slots:
    void encipherKnownAnswers_data();
    void encipherKnownAnswers();
    void everyByteRoundTrips();
    void decipherEdgeCases_data();
    void decipherEdgeCases();
    void nonHexPairRaisesBeforeAnything_data();
    void nonHexPairRaisesBeforeAnything();
};

// Each row is checked both ways, plain to hex and hex back to plain, so a row also fixes what
// deciphering must return; an empty string maps to an empty string.
void TstCrypt::encipherKnownAnswers_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("hex");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("one letter") << "A" << "B3";
    QTest::newRow("initial password") << "BROLVIMASTEPUR" << "B09F245C96044B49F121BD67C4D4";
    // The two accented rows differ only in one letter's case, and their hex differs only in the
    // last pair, so each character's own code feeds the cipher.
    QTest::newRow("lower-case accent") << QString::fromUtf8("CAFFè") << "B14693846B";
    QTest::newRow("upper-case accent") << QString::fromUtf8("CAFFÈ") << "B14693844B";
    QTest::newRow("blank inside") << "a b" << "93788D";
}

void TstCrypt::encipherKnownAnswers()
{
    QFETCH(QString, plain);
    QFETCH(QString, hex);
    QCOMPARE(TCrypt::Encripta(plain), hex);
    QCOMPARE(TCrypt::Desencripta(hex), plain);
}

void TstCrypt::everyByteRoundTrips()
{
    // Each character code at every position, so the feedback sees every cipher byte.
    QString all;
    // Codes 0 to 255 in order, one character each: 256 characters, so the hex must hold 512
    // digits.
    for (int c = 0; c < 256; ++c)
        all.append(QChar(static_cast<char16_t>(c)));
    const QString hex = TCrypt::Encripta(all);
    QCOMPARE(hex.size(), 2 * all.size());
    // Enciphering writes only upper-case hex digits, while the next checks show that deciphering
    // also takes lower case.
    QVERIFY(!hex.contains(QRegularExpression(QStringLiteral("[^0-9A-F]"))));
    QCOMPARE(TCrypt::Desencripta(hex), all);
    QCOMPARE(TCrypt::Desencripta(hex.toLower()), all);

    // Longer than 255 characters: enciphered whole and back.
    const QString longText = QString(300, QLatin1Char('Z'));
    QCOMPARE(TCrypt::Desencripta(TCrypt::Encripta(longText)), longText);

    // Beyond U+00FF only the low byte is kept.
    QCOMPARE(TCrypt::Encripta(QString(QChar(0x20AC))), TCrypt::Encripta(QString(QChar(0xAC))));
}

void TstCrypt::decipherEdgeCases_data()
{
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("plain");
    QTest::newRow("lower-case digits") << "b041a21b817155f37c1740d37687" << "BROLVIMASTEPUR";
    QTest::newRow("mixed case digits") << "B041a21B817155F37C1740D37687" << "BROLVIMASTEPUR";
    // A trailing odd digit is dropped unread, even when it is no hex digit at all, so a lone digit
    // deciphers to empty text.
    QTest::newRow("odd last digit ignored") << "B09F245C96044B49F121BD67C4D4F" << "BROLVIMASTEPUR";
    QTest::newRow("odd non-hex last digit ignored") << "B3z" << "A";
    QTest::newRow("single digit") << "B" << "";
    QTest::newRow("empty") << "" << "";
}

void TstCrypt::decipherEdgeCases()
{
    QFETCH(QString, hex);
    QFETCH(QString, plain);
    QCOMPARE(TCrypt::Desencripta(hex), plain);
}

void TstCrypt::nonHexPairRaisesBeforeAnything_data()
{
    QTest::addColumn<QString>("hex");
    QTest::newRow("letter past F") << "B041G21B";
    QTest::newRow("blank in a pair") << "B0 1";
    QTest::newRow("sign") << "+1";
    QTest::newRow("prefix") << "0xB041";
    // The bad pair comes after valid ones, so the error is raised even when the earlier pairs
    // would decipher.
    QTest::newRow("last pair") << "B041A2Z1";
    QTest::newRow("accented digit") << QString::fromUtf8("B0è1");
}

void TstCrypt::nonHexPairRaisesBeforeAnything()
{
    QFETCH(QString, hex);
    // Every row holds a non-hex character inside a complete pair, and deciphering must throw
    // EConvertError rather than return any text.
    QVERIFY_THROWS_EXCEPTION(EConvertError, TCrypt::Desencripta(hex));
}

QTEST_GUILESS_MAIN(TstCrypt)
#include "tst_crypt.moc"
