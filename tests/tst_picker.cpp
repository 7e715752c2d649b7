/*
 * Tests the picker that copies an archive card into one slot of a label composer. Each test writes
 * a small archive and opens a composer of some size. It then opens the picker modally through a
 * slot's import button, searches, and double-clicks a result line. Finally it checks the slot's 17
 * text labels, its picture and the composer's position label. The helpers make cards whose every
 * field names itself and its card, so a misplaced field fails a comparison, and they mark a slot
 * with old content so cancels and failures can be shown to leave it untouched. Around each test,
 * init builds the application's windows after the fixture's setUp, and cleanup destroys them
 * before tearDown.
 */
#include "app/Startup.h"
#include "archive/ArchiveFiles.h"
#include "archive/CardSearch.h"
#include "archive/TScheda.h"
#include "archive/TfrmArchivioDati.h"
#include "platform/ImageBox.h"
#include "platform/Images.h"
#include "platform/ListBox.h"
#include "platform/report/Report.h"
#include "platform/testing/FakeReportOutput.h"
#include "sheets/LabelSize.h"
#include "sheets/TfrmEtichette.h"
#include "sheets/TfrmImportaEtichette.h"
#include "tests/support/SearchWindowDriver.h"
#include "tests/support/TestImages.h"
#include "tests/support/WindowTest.h"
#include "tests/support/WindowTestFixture.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTest>

#include <functional>
#include <memory>

using namespace SearchWindowDriver;
using F = TScheda::Field;

namespace {

// The fields of a slot's 17 texts, in the order of SlotNames::Label::texts().
const F kSlotFields[] = {F::Nome,     F::Titolo01, F::Titolo02, F::Titolo03, F::Titolo04, F::Titolo05,
                         F::Titolo06, F::Titolo07, F::Titolo08, F::Valore01, F::Valore02, F::Valore03,
                         F::Valore04, F::Valore05, F::Valore06, F::Valore07, F::Valore08};

// Every field of the card says which field of which card it is, but the note.
TScheda fullCard(const QString &name, const QString &tag)
{
    TScheda s;
    // Each field gets the text "<TScheda::name of the field> <tag>", so every field of every card
    // is distinct; the loop relies on F(f) covering 0 to FieldCount - 1.
    for (int f = 0; f < TScheda::FieldCount; ++f)
        s.setText(F(f), QStringLiteral("%1 %2").arg(TScheda::name(F(f)), tag));
    // Nome and Note are overwritten after the loop: the name is what the picker's search finds,
    // and the note carries the word "nota" that fillsTheSlot looks for to show the note never
    // reaches a slot.
    s.setText(F::Nome, name);
    s.setText(F::Note, QStringLiteral("nota riservata ") + tag);
    return s;
}

// Collects the slot's texts in slotLabels order; comparisons against textsOf only hold if that
// order matches kSlotFields.
QStringList slotTexts(TfrmEtichette *c, QChar letter)
{
    QStringList out;
    for (QLabel *l : c->slotLabels(letter))
        out << l->text();
    return out;
}

// Builds the 17 texts a slot should show for this card, one per entry of kSlotFields.
QStringList textsOf(const TScheda &card)
{
    QStringList out;
    for (F f : kSlotFields)
        out << card.text(f);
    return out;
}

// A slot holding something else before the pick.
void fillWithOld(TfrmEtichette *c, QChar letter)
{
    // Marks the slot and the composer's position label with values no pick produces, so holdsOld
    // can tell whether anything was written.
    for (QLabel *l : c->slotLabels(letter))
        l->setText(QStringLiteral("vecchio"));
    c->slotPicture(letter)->setBitmap(solid(30, 30, Qt::green));
    // The position label belongs to the whole composer, not to the slot, so any pick into any slot
    // changes it.
    c->lblPosizione()->setText(QStringLiteral("77"));
}

bool holdsOld(TfrmEtichette *c, QChar letter)
{
    // True only if all three marks survive: every text, the exact green 30 by 30 bitmap, and the
    // position "77".
    return slotTexts(c, letter) == QStringList(17, QStringLiteral("vecchio"))
        && c->slotPicture(letter)->bitmap() == solid(30, 30, Qt::green) && c->lblPosizione()->text() == "77";
}

QString importButton(QChar letter)
{
    // Pads the slot number to two digits, so slot number 3 gives "btnEtichetta03".
    return QStringLiteral("btnEtichetta%1").arg(LabelSizeInfo::slotNumber(letter), 2, 10, QLatin1Char('0'));
}

// The archive of the picks: Acqua (no photo), Vino (red photo), Olio (blue photo).
QList<TScheda> pickCards()
{
    // A card's position in this list plus one is its record number, which is also the key of its
    // photo file.
    return {fullCard("Acqua", "uno"), fullCard("Vino", "due"), fullCard("Olio", "tre")};
}

void writePickCards()
{
    writeArchive(pickCards());
    // Only records 2 and 3 get photo files, so Acqua exercises the no-photo placeholder.
    QVERIFY(Images::save(solid(366, 274, Qt::red), ArchiveFiles::photoFile("2")));
    QVERIFY(Images::save(solid(366, 274, Qt::blue), ArchiveFiles::photoFile("3")));
}

} // namespace

class TstPicker : public QObject, protected WindowTestFixture
{
    Q_OBJECT

private:
    // Opens the picker with the slot's import button and runs `action` in it.
    void withPicker(TfrmEtichette *c, QChar letter, const std::function<void(TfrmImportaEtichette *)> &action)
    {
        // The click on the slot's button opens the picker modally, and `action` runs while it is
        // up. Afterwards no picker may remain as a child of the composer.
        withModal<TfrmImportaEtichette>([c, letter] { click(c, importButton(letter)); }, action);
        QVERIFY(!c->findChild<TfrmImportaEtichette *>()); // destroyed after use
    }
    // Picks the card of that name into the slot, through the picker.
    void pick(TfrmEtichette *c, QChar letter, const QString &name)
    {
        withPicker(c, letter, [name](TfrmImportaEtichette *p) {
            type(p, QStringLiteral("txtNome"), name);
            search(p);
            QCOMPARE(p->lstRecords()->count(), 1);
            doubleClickLine(*p, 0);
        });
    }
    TfrmEtichette *shownComposer(LabelSize size)
    {
        TfrmEtichette *c = composer(size);
        c->show();
        return c;
    }

private slots:
    void initTestCase()
    {
        // Without this, closing a picker or composer, the last visible window, could make Qt quit
        // the application mid-run.
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void init()
    {
        // The fixture is set up before the windows are created, and cleanup tears down in the
        // reverse order.
        setUp();
        Startup::createWindows();
    }
    void cleanup()
    {
        Startup::destroyWindows();
        tearDown();
    }

    void theSearchWindowUnderItsOwnCaption()
    {
        // The program-wide picker exists but stays hidden; the one opened from the composer is a
        // separate child of the composer.
        QVERIFY(frmImportaEtichette);
        QCOMPARE(frmImportaEtichette->objectName(), QStringLiteral("frmImportaEtichette"));
        QVERIFY(frmImportaEtichette->isHidden());
        TfrmEtichette *c = shownComposer(LabelSize::M);
        withPicker(c, u'C', [c](TfrmImportaEtichette *p) {
            QCOMPARE(p->parentWidget(), static_cast<QWidget *>(c));
            QCOMPARE(p->windowModality(), Qt::ApplicationModal);
            QCOMPARE(p->windowTitle(), QStringLiteral(" Importa etichette da Archivio Foto e Dati"));
            // The picker's memory label holds the routing key built from the composer size and the
            // slot letter, here medium and C.
            QCOMPARE(p->lblMemory()->text(), QStringLiteral("etichette_m_c"));
            QCOMPARE(p->size(), QSize(862, 560));
            QCOMPARE(labelText(p, "lblRigo03"),
                     QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic."));
            QCOMPARE(p->focusWidget(), find(p, "txtNome"));
            // Every handler of the picker's design must have been connected by name.
            QVERIFY(p->unboundHandlers().isEmpty());
            click(p, QStringLiteral("btnAnnulla"));
        });
    }

    void fillsTheSlot_data()
    {
        // The size is carried as an int and cast back to LabelSize in the test; an invalid photo
        // colour means the placeholder picture is expected.
        QTest::addColumn<int>("size");
        QTest::addColumn<QChar>("letter");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("number");
        QTest::addColumn<QColor>("photo"); // invalid: the placeholder
        QTest::newRow("large A, with photo") << int(LabelSize::G) << QChar(u'A') << "Vino" << 2 << QColor(Qt::red);
        QTest::newRow("large D, without photo") << int(LabelSize::G) << QChar(u'D') << "Acqua" << 1 << QColor();
        QTest::newRow("medium I, with photo") << int(LabelSize::M) << QChar(u'I') << "Olio" << 3 << QColor(Qt::blue);
        QTest::newRow("small L, without photo") << int(LabelSize::P) << QChar(u'L') << "Acqua" << 1 << QColor();
    }
    void fillsTheSlot()
    {
        QFETCH(int, size);
        QFETCH(QChar, letter);
        QFETCH(QString, name);
        QFETCH(int, number);
        QFETCH(QColor, photo);
        writePickCards();
        TfrmEtichette *c = shownComposer(LabelSize(size));
        fillWithOld(c, letter);
        pick(c, letter, name);

        // The number is the 1-based record position, hence at(number - 1).
        const TScheda card = pickCards().at(number - 1);
        QCOMPARE(slotTexts(c, letter), textsOf(card));
        QVERIFY(!slotTexts(c, letter).join(u' ').contains(QStringLiteral("nota"))); // the note stays out
        QCOMPARE(c->lblPosizione()->text(), QString::number(number));
        // Photos are compared by mean difference, since a saved photo need not come back
        // bit-exact; with no photo, the slot must show the composer's blank image.
        if (photo.isValid())
            QVERIFY(meanAbsDiff(c->slotPicture(letter)->bitmap(), solid(366, 274, photo)) < 8);
        else
            QCOMPARE(c->slotPicture(letter)->bitmap(), c->imgBianco()->bitmap());
        // Nothing else moved: the other composers, the other slots, the archive window.
        for (const LabelSizeInfo &s : kLabelSizes) {
            // Fresh windows from init have empty slot texts, so every slot except the one picked
            // into must still hold 17 empty strings, across all composers.
            for (QChar other : s.slotLetters()) {
                if (s.size != LabelSize(size) || other != letter)
                    QCOMPARE(slotTexts(composer(s.size), other), QStringList(17, QString()));
            }
        }
        // The pick never routes to the archive window, whose position label stays empty.
        QCOMPARE(frmArchivioDati->lblPosizione()->text(), QString());
        QVERIFY(m_messages->shown().isEmpty());
    }

    void emptyFieldsEmptyTheLabels()
    {
        // A card with only Nome and Valore08 set shows that empty fields also overwrite the old
        // "vecchio" texts instead of leaving them.
        writeArchive({makeCard({{F::Nome, "Sale"}, {F::Valore08, "1 kg"}})});
        TfrmEtichette *c = shownComposer(LabelSize::P);
        fillWithOld(c, u'B');
        pick(c, u'B', "Sale");
        QStringList expected(17, QString());
        // Index 0 is Nome and index 16 is Valore08, the first and last entries of kSlotFields.
        expected[0] = QStringLiteral("Sale");
        expected[16] = QStringLiteral("1 kg");
        QCOMPARE(slotTexts(c, u'B'), expected);
    }

    void twoEqualLinesLeaveTheLaterCard()
    {
        TScheda first = fullCard("Vino", "due");
        TScheda later = fullCard("Vino", "due");
        later.setText(F::Titolo05, QStringLiteral("Vitigno")); // not in the line
        later.setText(F::Valore07, QStringLiteral("Nebbiolo"));
        writeArchive({fullCard("Acqua", "uno"), first, fullCard("Olio", "tre"), later});
        QVERIFY(Images::save(solid(366, 274, Qt::red), ArchiveFiles::photoFile("2")));
        QVERIFY(Images::save(solid(366, 274, Qt::blue), ArchiveFiles::photoFile("4")));
        TfrmEtichette *c = shownComposer(LabelSize::G);
        withPicker(c, u'B', [](TfrmImportaEtichette *p) {
            // Searching for lowercase "vino" still finds both "Vino" cards, so the test expects a
            // case-insensitive search.
            type(p, QStringLiteral("txtNome"), QStringLiteral("vino"));
            search(p);
            QCOMPARE(p->lstRecords()->count(), 2);
            QCOMPARE(p->lstRecords()->item(0), p->lstRecords()->item(1));
            doubleClickLine(*p, 0);
        });
        QCOMPARE(slotTexts(c, u'B'), textsOf(later));
        QCOMPARE(c->lblPosizione()->text(), QStringLiteral("4"));
        QVERIFY(meanAbsDiff(c->slotPicture(u'B')->bitmap(), solid(366, 274, Qt::blue)) < 8);
    }

    // Two picks into different slots: the composer's single position label keeps only the number
    // of the last pick (Acqua, record 1).
    void lblPosizioneHoldsTheLastPick()
    {
        writePickCards();
        TfrmEtichette *c = shownComposer(LabelSize::M);
        pick(c, u'A', "Olio");
        pick(c, u'C', "Acqua");
        QCOMPARE(c->lblPosizione()->text(), QStringLiteral("1"));
        QCOMPARE(slotTexts(c, u'A'), textsOf(pickCards().at(2)));
        QVERIFY(meanAbsDiff(c->slotPicture(u'A')->bitmap(), solid(366, 274, Qt::blue)) < 8);
        QCOMPARE(slotTexts(c, u'C'), textsOf(pickCards().at(0)));
    }

    void routingLabels_data()
    {
        // The routing key in lblMemory decides where a pick goes. Here only "etichette_p_b", with
        // outer blanks trimmed, may fill slot B of the small composer; capitals, an inner blank or
        // any other key fill nothing.
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("fills"); // slot P-B
        QTest::newRow("design text") << "lblMemory" << false;
        QTest::newRow("the search window's tag") << "archiviodati" << false;
        QTest::newRow("capitals") << "ETICHETTE_P_B" << false;
        QTest::newRow("inner blank") << "etichette_p_ b" << false;
        QTest::newRow("slot beyond the sheet") << "etichette_g_e" << false;
        QTest::newRow("blanks around the key") << "  etichette_p_b " << true;
    }
    void routingLabels()
    {
        QFETCH(QString, route);
        QFETCH(bool, fills);
        writePickCards();
        TfrmEtichette *c = shownComposer(LabelSize::P);
        fillWithOld(c, u'B');
        // The archive window's position is preset to "5" so that any routing to it would show.
        frmArchivioDati->lblPosizione()->setText(QStringLiteral("5"));
        // The picker is built directly, not through a button, so that any routing text can be
        // placed in lblMemory before it is shown.
        auto picker = std::make_unique<TfrmImportaEtichette>(c);
        picker->lblMemory()->setText(route);
        picker->show();
        search(picker.get());
        // Finds Vino's line by the text ResultLine::of gives for that card, so the row index does
        // not depend on the order of the results.
        doubleClickLine(*picker, picker->lstRecords()->items().indexOf(ResultLine::of(pickCards().at(1))));
        // The picker hides after the double click whether or not the key routed anywhere.
        QVERIFY(!picker->isVisible());
        QCOMPARE(holdsOld(c, u'B'), !fills);
        if (fills)
            QCOMPARE(slotTexts(c, u'B'), textsOf(pickCards().at(1)));
        for (const LabelSizeInfo &s : kLabelSizes) {
            if (s.size != LabelSize::P)
                QCOMPARE(composer(s.size)->lblPosizione()->text(), QString());
        }
        // Never the archive window.
        QCOMPARE(frmArchivioDati->lblPosizione()->text(), QStringLiteral("5"));
        // Nor may a pick load a card into the archive window's fields.
        QCOMPARE(frmArchivioDati->edit(F::Nome)->text(), QString());
        QVERIFY(m_messages->shown().isEmpty());
    }

    void closeButtonsChangeNothing_data()
    {
        // btnAnnulla closes from the criteria; btnChiudi closes from the results even with a line
        // selected. Neither may transfer a card.
        QTest::addColumn<bool>("afterSearch");
        QTest::newRow("Chiudi of the criteria") << false;
        QTest::newRow("Chiudi of the results") << true;
    }
    void closeButtonsChangeNothing()
    {
        QFETCH(bool, afterSearch);
        writePickCards();
        TfrmEtichette *c = shownComposer(LabelSize::G);
        fillWithOld(c, u'C');
        withPicker(c, u'C', [afterSearch](TfrmImportaEtichette *p) {
            if (afterSearch) {
                search(p);
                p->lstRecords()->setSelectedIndex(0);
            }
            click(p, afterSearch ? QStringLiteral("btnChiudi") : QStringLiteral("btnAnnulla"));
        });
        QVERIFY(holdsOld(c, u'C'));
        QVERIFY(m_messages->shown().isEmpty());
    }

    void failuresCloseSilently_data()
    {
        // One failure double-clicks where there is no line. The other selects a line and then
        // makes the record file unreadable before the double click.
        QTest::addColumn<QString>("failure");
        QTest::newRow("no line selected") << "selection";
        QTest::newRow("record file gone unreadable") << "file";
    }
    void failuresCloseSilently()
    {
        QFETCH(QString, failure);
        writePickCards();
        TfrmEtichette *c = shownComposer(LabelSize::M);
        fillWithOld(c, u'E');
        const QString folder = m_folder->path();
        withPicker(c, u'E', [failure, folder](TfrmImportaEtichette *p) {
            search(p);
            ListBox *lst = p->lstRecords();
            // 5 pixels above the bottom of the viewport, assumed to be below the three result
            // lines.
            QPoint at(20, lst->viewport()->height() - 5); // below the three lines
            if (failure == QLatin1String("file")) {
                at = lst->visualRect(lst->model()->index(0, 0)).center();
                QTest::mouseClick(lst->viewport(), Qt::LeftButton, {}, at);
                // The record file is removed and a folder named Etichette.pro is made in the test
                // folder, so reading the card back fails.
                QVERIFY(QFile::remove(ArchiveFiles::recordFile()));
                QVERIFY(QDir(folder).mkdir(QStringLiteral("Etichette.pro")));
            }
            QTest::mouseDClick(lst->viewport(), Qt::LeftButton, {}, at);
        });
        QVERIFY(holdsOld(c, u'E'));
        QVERIFY(m_messages->shown().isEmpty());
    }

    void summaryPrintIsTheSearchWindows()
    {
        // The fake output captures what the picker prints, so pages and calls can be inspected
        // without a printer.
        FakeReportOutput output;
        writePickCards();
        TfrmEtichette *c = shownComposer(LabelSize::P);
        QStringList listed;
        withPicker(c, u'A', [&listed](TfrmImportaEtichette *p) {
            search(p);
            listed = p->lstRecords()->items();
            click(p, QStringLiteral("btnStampa"));
            // Printing leaves the picker open.
            QVERIFY(p->isVisible());
            QCOMPARE(p->frxReport().findMemo("txtTitolo")->text(), QStringLiteral("Riepilogo etichette in archivio"));
            // Expected band height for the three listed lines: 3 × 12.822 + 10 = 48.466 units.
            QVERIFY(qAbs(p->frxReport().findBand("MasterData")->heightUnits() - (3 * 12.822 + 10)) < 1e-6);
            click(p, QStringLiteral("btnChiudi"));
        });
        QCOMPARE(output.printCount(), 1);
        QCOMPARE(output.calls().front().reportName, QStringLiteral("Riepilogo dati"));
        QStringList printed;
        // Gathers the lines of every txtRiepilogo memo on every page; together they must equal the
        // picker's result list, in order.
        for (const auto &page : output.lastPages()) {
            for (const auto &o : page.objects) {
                if (o->name() == QLatin1String("txtRiepilogo"))
                    printed << static_cast<const ReportMemo &>(*o).lines();
            }
        }
        QCOMPARE(printed, listed);
    }

    void photoLoader_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("loads");
        // The position label holds the photo number: blanks around it are ignored, while a missing
        // file, a file that is not a picture or an empty number all leave the blank image.
        QTest::newRow("photo of the card") << "12" << true;
        QTest::newRow("number with blanks") << " 12 " << true;
        QTest::newRow("no such photo") << "13" << false;
        QTest::newRow("not a picture") << "14" << false;
        QTest::newRow("no number") << "" << false;
    }
    void photoLoader()
    {
        QFETCH(QString, number);
        QFETCH(bool, loads);
        QVERIFY(Images::save(solid(366, 274, Qt::red), ArchiveFiles::photoFile("12")));
        // Photo "14" exists but holds text, not an image.
        writeAll(ArchiveFiles::photoFile("14"), "not a picture");
        TfrmEtichette *c = composer(LabelSize::M);
        c->slotPicture(u'F')->setBitmap(solid(30, 30, Qt::green));
        // The number is placed directly in the position label, where subApriFoto reads it for slot
        // F.
        c->lblPosizione()->setText(number);
        subApriFoto(*c, u'F');
        if (loads)
            QVERIFY(meanAbsDiff(c->slotPicture(u'F')->bitmap(), solid(366, 274, Qt::red)) < 8);
        else
            QCOMPARE(c->slotPicture(u'F')->bitmap(), c->imgBianco()->bitmap());
        // Loading the photo leaves the label's text as it was, including the blanks.
        QCOMPARE(c->lblPosizione()->text(), number);
        QVERIFY(m_messages->shown().isEmpty());
    }
};

QTEST_MAIN(TstPicker)
#include "tst_picker.moc"
