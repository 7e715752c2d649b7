// links: vplatform
#include "sheets/LabelSize.h"
#include "sheets/SlotNames.h"

#include <QTest>

class TstSheets : public QObject
{
    Q_OBJECT

private slots:
    void sizes();
    void slotNames();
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
}

void TstSheets::slotNames()
{
    // A slot's controls, named as the sheet templates name their objects, in filling order.
    const SlotNames::Label slot = SlotNames::Label::slot(u'C');
    QCOMPARE(slot.letter(), QChar(u'C'));
    QCOMPARE(slot.picture(), QStringLiteral("imgProdotto_C"));
    const QStringList texts = slot.texts();
    QCOMPARE(texts.size(), 17);
    QCOMPARE(texts.mid(0, 3), (QStringList{"titNome_C", "titTitolo01_C", "titTitolo02_C"}));
    QCOMPARE(texts.mid(8, 3), (QStringList{"titTitolo08_C", "titValore01_C", "titValore02_C"}));
    QCOMPARE(texts.last(), QStringLiteral("titValore08_C"));
    // A size's label on the card sampler.
    const SlotNames::Label sampler = SlotNames::Label::sampler(u'P');
    QCOMPARE(sampler.picture(), QStringLiteral("imgFoto_P"));
    QCOMPARE(sampler.name(), QStringLiteral("txtNome_P"));
    QCOMPARE(sampler.title(8), QStringLiteral("txtTitolo08_P"));
    QCOMPARE(sampler.value(1), QStringLiteral("txtValore01_P"));
    // The numbered controls of a slot.
    QCOMPARE(SlotNames::numbered("btnEtichetta", 3), QStringLiteral("btnEtichetta03"));
    QCOMPARE(SlotNames::numbered("icoGomma", 12), QStringLiteral("icoGomma12"));
}

void TstSheets::slotKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("slot"); // size letter and slot letter, empty for none
    // All 25 keys, in table order.
    const char *const keys[][2] = {
        {"etichette_g_a", "GA"}, {"etichette_g_b", "GB"}, {"etichette_g_c", "GC"}, {"etichette_g_d", "GD"},
        {"etichette_m_a", "MA"}, {"etichette_m_b", "MB"}, {"etichette_m_c", "MC"}, {"etichette_m_d", "MD"},
        {"etichette_m_e", "ME"}, {"etichette_m_f", "MF"}, {"etichette_m_g", "MG"}, {"etichette_m_h", "MH"},
        {"etichette_m_i", "MI"}, {"etichette_p_a", "PA"}, {"etichette_p_b", "PB"}, {"etichette_p_c", "PC"},
        {"etichette_p_d", "PD"}, {"etichette_p_e", "PE"}, {"etichette_p_f", "PF"}, {"etichette_p_g", "PG"},
        {"etichette_p_h", "PH"}, {"etichette_p_i", "PI"}, {"etichette_p_j", "PJ"}, {"etichette_p_k", "PK"},
        {"etichette_p_l", "PL"},
    };
    for (const auto &[key, slot] : keys)
        QTest::newRow(key) << QString::fromLatin1(key) << QString::fromLatin1(slot);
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
