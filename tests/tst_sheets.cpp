// links: vplatform
#include "sheets/LabelSize.h"

#include <QTest>

class TstSheets : public QObject
{
    Q_OBJECT

private slots:
    void sizes();
    void slotKeys_data();
    void slotKeys();
};

void TstSheets::sizes()
{
    QStringList rows;
    for (const LabelSizeInfo &s : kLabelSizes)
        rows << QStringLiteral("%1 %2 %3 %4 %5 %6").arg(s.sizeLetter()).arg(s.sizeWord()).arg(s.slotCount)
                    .arg(s.slotLetters(), QString::fromLatin1(s.routeWord), QString::fromLatin1(s.countWord));
    QCOMPARE(rows, (QStringList{"G grande 4 ABCD grandi quattro", "M medio 9 ABCDEFGHI medie nove",
                                "P piccolo 12 ABCDEFGHIJKL piccole dodici"}));
    QCOMPARE(labelSize(LabelSize::M).templateName, "Etichette formato medio");
    QCOMPARE(labelSize(LabelSize::P).composerCaption, " Velmarin - Etichette formato piccolo");
    QCOMPARE(LabelSizeInfo::slotNumber(u'L'), 12);
    QCOMPARE(kMaxSlots, 12);
    // A slot's controls, named as the templates name their objects, in filling order.
    QCOMPARE(slotPictureName(u'C'), QStringLiteral("imgProdotto_C"));
    const QStringList texts = slotTextNames(u'C');
    QCOMPARE(texts.size(), 17);
    QCOMPARE(texts.mid(0, 3), (QStringList{"titNome_C", "titTitolo01_C", "titTitolo02_C"}));
    QCOMPARE(texts.mid(8, 3), (QStringList{"titTitolo08_C", "titValore01_C", "titValore02_C"}));
    QCOMPARE(texts.last(), QStringLiteral("titValore08_C"));
}

void TstSheets::slotKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("slot"); // size letter and slot letter, empty for none
    // All 25 keys, in table order.
    for (const LabelSizeInfo &s : kLabelSizes) {
        for (QChar letter : s.slotLetters()) {
            const QString key = s.slotKey(letter);
            QTest::newRow(qPrintable(key)) << key << QString(s.sizeLetter()) + letter;
        }
    }
    QTest::newRow("upper case") << QStringLiteral("ETICHETTE_G_A") << QString();
    QTest::newRow("inner blank") << QStringLiteral("etichette_ m_c") << QString();
    QTest::newRow("blank at the end") << QStringLiteral("etichette_p_l ") << QString();
    QTest::newRow("no such slot") << QStringLiteral("etichette_g_e") << QString();
    QTest::newRow("archive tag") << QStringLiteral("archiviodati") << QString();
    QTest::newRow("design text") << QStringLiteral("lblMemory") << QString();
}

void TstSheets::slotKeys()
{
    QFETCH(QString, key);
    QFETCH(QString, slot);
    const std::optional<LabelSlot> found = slotForKey(key);
    QCOMPARE(found.has_value(), !slot.isEmpty());
    if (found)
        QCOMPARE(QString(labelSize(found->size).sizeLetter()) + found->letter, slot);
}

QTEST_APPLESS_MAIN(TstSheets)
#include "tst_sheets.moc"
