#include "app/Startup.h"
#include "app/TfrmAvvio.h"
#include "archive/ArchiveFiles.h"
#include "archive/TScheda.h"
#include "archive/TfrmArchivioDati.h"
#include "platform/EditBox.h"
#include "platform/ImageBox.h"
#include "platform/Images.h"
#include "platform/RecordFile.h"
#include "platform/Shape.h"
#include "tests/support/RecordFixtures.h"
#include "tests/support/TestImages.h"
#include "tests/support/WindowTest.h"
#include "tests/support/WindowTestFixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRandomGenerator>
#include <QSignalBlocker>
#include <QTest>

using Messages::Type;

namespace {

// Byte length of one card in the record file. Card k, counting from 1, starts at (k - 1) * R, so
// card 3 starts at 2 * R.
constexpr int R = TScheda::Size;

// Error text expected whenever the record file cannot be reached, whether for a save or for any of
// the four navigation commands.
const QString kAccessError = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
// Information expected when navigation finds no cards, whether the record file is missing or has
// zero bytes.
const QString kEmpty = QStringLiteral("L'archivio non contiene nessuna scheda.");
// Expected after a save made while lblPosizione is empty, which adds the card at the end of the
// file.
const QString kAppended = QStringLiteral("La scheda corrente è stata inserita in archivio.");
// Expected after a save made while lblPosizione holds a number. That card is written over, even
// when the number lies past the end of the file.
const QString kOverwritten = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
// Warning expected for a save whose name box is empty or holds only blanks; nothing is written in
// that case.
const QString kNoName = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome dell'etichetta.");

// Short accessors over the global archive window that init() checks after
// Startup::createWindows(). They are only usable between init() and cleanup().
TfrmArchivioDati *W() { return frmArchivioDati; }
EditBox *edit(TScheda::Field f) { return frmArchivioDati->edit(f); }
// lblPosizione holds the shown card's number as text. An empty label means a new card that is not
// yet in the archive.
QString lbl() { return frmArchivioDati->lblPosizione()->text(); }

// Finds a field's preview label by object name ("tit" plus the field name). It returns null for
// the note, which has no preview label.
QLabel *preview(TScheda::Field f)
{
    return frmArchivioDati->findChild<QLabel *>(QStringLiteral("tit") + TScheda::name(f));
}

// Replaces the record file with count fixture cards, card 1 first. The navigation tests compare
// what the window loads with card(k), the card written at position k.
void writeCards(int count)
{
    writeAll(ArchiveFiles::recordFile(), cards(count));
}

// Reads card k, counting from 1, straight from disk. mid() clips at the end of the data, so a k
// past the end gives a short or empty byte array.
TScheda recordAt(int k)
{
    TScheda s;
    s.bytes() = readAll(ArchiveFiles::recordFile()).mid((k - 1) * R, R);
    return s;
}

// True when the box holds the same bitmap as the hidden imgBianco. That equality is how these
// tests recognise that no photo is shown.
bool showsPlaceholder(ImageBox *box)
{
    return box->bitmap() == frmArchivioDati->imgBianco()->bitmap();
}

// Lists every entry in a folder, hidden ones included, sorted by name, so a test can prove that
// nothing was created or left behind.
QStringList folderEntries(const QString &path)
{
    return QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// Makes the record file unusable: a folder where the file should be, or the
// program's folder moved under a plain file.
void breakArchive(const QString &how, TestFolder &dir)
{
    // A folder called Etichette.pro inside the program's folder. The failure tests expect the
    // access error once it exists, and expect the folder itself to stay empty.
    if (how == QLatin1String("folder")) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Etichette.pro")));
    } else {
        // A one-byte file is made and given as the program's folder. Every path under it then has
        // a file as its parent, so nothing there can be opened or created.
        writeAll(dir.file(QStringLiteral("plainfile")), QByteArray("x"));
        AppPaths::overrideExeFolder(dir.file(QStringLiteral("plainfile")));
    }
}

} // namespace

// Derives from the fixture with protected access, so the tests reach m_folder, m_messages and
// m_dialogs directly. Each private slot is one test, and a slot ending in _data supplies the rows
// for the slot of the same name.
class TstArchive : public QObject, protected WindowTestFixture
{
    Q_OBJECT

private:
    // Shows the archive window and waits until it is active, so that the focus, key and hover
    // checks that follow act on a live window.
    void openArchive()
    {
        frmArchivioDati->show();
        QVERIFY(QTest::qWaitForWindowActive(frmArchivioDati));
    }
    // Writes each field's name plus the suffix into its box, so every box holds a different,
    // recognisable text. For example, the note box with suffix " nuova" gets "Note nuova".
    void fill(const QString &suffix)
    {
        for (int f = 0; f < TScheda::FieldCount; ++f)
            edit(TScheda::Field(f))->setText(TScheda::name(TScheda::Field(f)) + suffix);
    }
    // Collects the texts of all boxes in field order, so a test can compare the whole shown card
    // before and after a command.
    QStringList texts() const
    {
        QStringList out;
        for (int f = 0; f < TScheda::FieldCount; ++f)
            out << edit(TScheda::Field(f))->text();
        return out;
    }

private slots:
    // Runs before each test; the fixture is set up first and the windows are made on top of it.
    void init();
    void cleanup();

    void openingShowsNewCard();
    void maxLengths();
    void layout();
    void tabOrder();

    void saveAppendsThenOverwrites();
    void saveWithoutName_data();
    void saveWithoutName();
    void saveOverwritesLoadedCard();
    void saveBeyondTheEnd();
    void saveFailure_data();
    void saveFailure();

    void navigationInEmptyArchive_data();
    void navigationInEmptyArchive();
    void navigationWithThreeCards_data();
    void navigationWithThreeCards();
    void navigationOnAnEmptiedFile();
    void navigationFailure_data();
    void navigationFailure();
    void navigationShowsCardAndPreview();
    void loadedTextsShowTheirBeginning();
    void navigationLoadsPhotoOrPlaceholder();
    void damagedRecordFile();

    void newCard();
    void duplicate();

    void livePreviewWhileTyping();
    void returnRing_data();
    void returnRing();
    void hints_data();
    void hints();
    void clearingOnlyOverTheBackground();
    void handlerNames();
    void closeReturnsToMainMenu();

    void photoFileAtSaveIsStretched();
    void placeholderPhotoAtSave();
    void transparentPhotoLandsOnWhite_data();
    void transparentPhotoLandsOnWhite();
    void photoSaveFailure();
    void photoNameIgnoresBlanks();
};

// Scripted file dialogs are requested because the photo tests feed file names through
// m_dialogs->choices. No fixed clock is set.
void TstArchive::init()
{
    setUp(FileDialogs);
    // Creates frmArchivioDati and frmAvvio. Both are checked at once, so a failed creation stops
    // the test here instead of crashing later.
    Startup::createWindows();
    QVERIFY(frmArchivioDati);
    QVERIFY(frmAvvio);
}

void TstArchive::cleanup()
{
    Startup::destroyWindows();
    tearDown();
}

// Opens the window from the main menu twice. The second opening must discard everything the first
// left behind: the shown card, the edits, both photos and the focus.
void TstArchive::openingShowsNewCard()
{
    frmAvvio->show();
    // Opening the archive hides the main menu, and the status line starts with the new-card
    // prompt.
    click(frmAvvio, "btnArchivioDati");
    QVERIFY(QTest::qWaitForWindowActive(frmArchivioDati));
    QVERIFY(!frmAvvio->isVisible());
    QCOMPARE(W()->panInfo()->text(), QStringLiteral("Pronto per archiviare una nuova scheda..."));

    // Leave a shown card with edits and a photo behind, then reopen.
    writeCards(2);
    // cmdUltimo loads card 2, the last of the two cards written, so the label reads 2 before the
    // window is left.
    click(W(), "cmdUltimo");
    QCOMPARE(lbl(), QStringLiteral("2"));
    W()->imgFoto()->setBitmap(solid(50, 40, Qt::red));
    W()->imgProdotto()->setBitmap(solid(50, 40, Qt::red));
    edit(TScheda::Note)->setFocus();
    click(W(), "btnEsci");
    QVERIFY(!W()->isVisible());
    // This time the window is reopened through the picture instead of the button, and it must
    // reset the same way.
    click(frmAvvio, "imgArchivioDati");
    QVERIFY(QTest::qWaitForWindowActive(frmArchivioDati));

    // The note box has no preview label, so for the note only the box text is checked.
    for (int f = 0; f < TScheda::FieldCount; ++f) {
        QCOMPARE(edit(TScheda::Field(f))->text(), QString());
        if (f != TScheda::Note)
            QCOMPARE(preview(TScheda::Field(f))->text(), QString());
    }
    QCOMPARE(lbl(), QString());
    QVERIFY(showsPlaceholder(W()->imgFoto()));
    QVERIFY(showsPlaceholder(W()->imgProdotto()));
    // Focus goes back to the name box even though the note box held it when the window was left.
    QCOMPARE(QApplication::focusWidget(), edit(TScheda::Nome));
    QVERIFY(m_messages->shown().isEmpty());
}

// Only the typed-length limits are checked here, so the window does not need to be shown.
void TstArchive::maxLengths()
{
    QCOMPARE(edit(TScheda::Nome)->maxLength(), 50);
    QCOMPARE(edit(TScheda::Note)->maxLength(), 250);
    // Titolo01 and Valore01 are each followed by their seven siblings in TScheda::Field, so adding
    // n from 0 to 7 walks the eight caption/value pairs.
    for (int n = 0; n < 8; ++n) {
        QCOMPARE(edit(TScheda::Field(TScheda::Titolo01 + n))->maxLength(), 50);
        QCOMPARE(edit(TScheda::Field(TScheda::Valore01 + n))->maxLength(), 30);
    }
}

// Checks the design in detail: the title, the panel size, the background gradient, each control's
// box, the shape colours, the fonts and the alignments.
void TstArchive::layout()
{
    openArchive();
    QCOMPARE(W()->windowTitle(), QStringLiteral(" Velmarin - Archivio Foto e Dati"));
    QCOMPARE(W()->container()->size(), QSize(995, 692));
    // Vertical gradient from #FF9DB5CA to white, above and below panContainer on the test screen.
    const QImage shot = W()->grab().toImage();
    // top is half of panContainer's distance from the window's top edge. Requiring top > 0, and
    // requiring the container to end above height - 1 - top, proves there is window background
    // both above and below panContainer, where the two gradient samples are taken.
    const int top = W()->container()->y() / 2, bottom = W()->height() - 1 - top;
    QVERIFY(top > 0 && W()->container()->geometry().bottom() < bottom);
    // Samples are taken at x = 5 on row 0 and on the last row, with a tolerance of 6 passed to
    // near().
    QVERIFY(near(shot.pixel(5, 0), qRgb(0x9D, 0xB5, 0xCA), 6));
    QVERIFY(near(shot.pixel(5, W()->height() - 1), qRgb(255, 255, 255), 6));

    // Each row gives a control's design position and size. imgBianco has exactly the same box as
    // imgFoto.
    QList<DesignRow> boxes{
        {"shpContainer", {8, 8}, {976, 675}}, {"shpNuovo", {16, 16}, {674, 57}},
        {"shpRecord", {696, 16}, {281, 57}}, {"shpSezione01", {16, 80}, {390, 554}},
        {"shpSfondo03", {414, 80}, {562, 554}}, {"shpSfondo02", {420, 86}, {550, 542}},
        {"btnNuovo", {25, 25}, {42, 40}}, {"btnDuplica", {73, 25}, {42, 40}},
        {"btnSalva", {121, 25}, {42, 40}}, {"btnTrova", {169, 25}, {42, 40}},
        {"btnAnteprima", {217, 25}, {157, 40}}, {"btnStampa", {380, 25}, {157, 40}},
        {"btnEsporta", {543, 25}, {42, 40}}, {"btnGuida", {591, 25}, {42, 40}},
        {"btnEsci", {639, 25}, {42, 40}}, {"cmdPrimo", {704, 26}, {37, 39}},
        {"cmdIndietro", {746, 26}, {37, 39}}, {"lblPosizione", {782, 34}, {108, 24}},
        {"cmdAvanti", {891, 26}, {37, 39}}, {"cmdUltimo", {933, 26}, {37, 39}},
        {"shpFoto", {22, 86}, {378, 286}}, {"imgFoto", {28, 92}, {366, 274}},
        {"imgBianco", {28, 92}, {366, 274}}, {"btnCancFoto", {378, 350}, {22, 22}},
        {"btnCaricaFoto", {22, 380}, {157, 40}}, {"btnAcquisisciFoto", {191, 380}, {157, 40}},
        {"btnSalvaFoto", {359, 380}, {42, 40}}, {"shpCampi", {22, 428}, {378, 200}},
        {"shpNome", {426, 92}, {538, 45}}, {"txtNome", {484, 104}, {221, 22}},
        {"txtNote", {760, 104}, {195, 22}}, {"shpSfondo01", {426, 144}, {538, 478}},
        {"icoEtichetta", {520, 160}, {353, 455}}, {"imgProdotto", {578, 202}, {237, 177}},
        {"shpSepara01", {536, 386}, {320, 7}}, {"titNome", {536, 396}, {320, 22}},
        {"shpSepara02", {536, 419}, {320, 7}}, {"shpSepara03", {536, 532}, {320, 7}},
        {"titTitolo06", {536, 542}, {204, 16}}, {"titValore06", {744, 542}, {112, 16}},
        {"titTitolo07", {536, 557}, {204, 16}}, {"titValore07", {744, 557}, {112, 16}},
        {"shpSepara04", {536, 574}, {320, 5}}, {"titTitolo08", {536, 580}, {204, 20}},
        {"titValore08", {744, 580}, {112, 20}}, {"shpInfo", {16, 642}, {961, 32}},
    };
    // Adds the sixteen input boxes, one row every 24 pixels from y 433. It also adds the preview
    // labels of pairs 1 to 5, one row every 20 pixels from y 430; pairs 6 to 8 are listed above
    // with their own heights. For example, n = 3 puts txtTitolo03 at (27, 481).
    for (int n = 1; n <= 8; ++n) {
        // n runs from 1 to 8, so a single leading zero always gives the two-digit names 01 to 08.
        const QString two = QStringLiteral("0%1").arg(n);
        boxes.append({QStringLiteral("txtTitolo") + two, {27, 433 + 24 * (n - 1)}, {214, 22}});
        boxes.append({QStringLiteral("txtValore") + two, {245, 433 + 24 * (n - 1)}, {150, 22}});
        if (n <= 5) {
            boxes.append({QStringLiteral("titTitolo") + two, {536, 430 + 20 * (n - 1)}, {204, 20}});
            boxes.append({QStringLiteral("titValore") + two, {744, 430 + 20 * (n - 1)}, {112, 20}});
        }
    }
    checkDesign(W(), boxes);
    // Every listed control must be a direct child of panContainer rather than sit in a nested
    // frame, so that its design position is in panContainer's coordinates.
    for (const DesignRow &row : std::as_const(boxes))
        QVERIFY2(find(W(), row.name)->parentWidget() == W()->container(), qPrintable(row.name));
    // panInfo's size is not in the table, because its width follows its text, as hints() checks.
    QCOMPARE(W()->panInfo()->pos(), QPoint(22, 650));
    // imgBianco stays hidden; its bitmap is the one that showsPlaceholder() compares against.
    QVERIFY(W()->imgBianco()->isHidden());

    // Every picture used as a button shows the hand cursor.
    for (const char *b : {"btnNuovo", "btnDuplica", "btnSalva", "btnTrova", "btnAnteprima", "btnStampa", "btnEsporta",
                          "btnGuida", "btnEsci", "cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo", "btnCaricaFoto",
                          "btnAcquisisciFoto", "btnSalvaFoto", "btnCancFoto"})
        QCOMPARE(find(W(), b)->cursor().shape(), Qt::PointingHandCursor);

    // Colours of the rectangles.
    struct C { const char *name; QRgb fill; };
    for (const C &c : {C{"shpContainer", 0xFFC8D6E3}, C{"shpNuovo", 0xFF396E9A}, C{"shpRecord", 0xFFFFFFFF},
                       C{"shpSezione01", 0xFFFFFFFF}, C{"shpSfondo03", 0xFFFFFFFF}, C{"shpSfondo02", 0xFFD3E2EE},
                       C{"shpFoto", 0xFFD3E2EE}, C{"shpCampi", 0xFFD3E2EE}, C{"shpNome", 0xFF6DA0D4},
                       C{"shpSfondo01", 0xFFFFFFFF}, C{"shpInfo", 0xFF3030DD}}) {
        // Looked up by name anywhere under the window. A missing shape fails with its name instead
        // of crashing on null.
        auto *shape = W()->findChild<Shape *>(QString::fromLatin1(c.name));
        QVERIFY2(shape, c.name);
        QCOMPARE(shape->fill().rgba(), c.fill);
    }

    // Fonts, alignments and texts.
    checkDesign<QLabel>(W(), {
        {"lblNome", {434, 106}, {}, {"Verdana", 12, false}, "Nome:"},
        {"lblNote", {716, 106}, {}, {"Verdana", 12, false}, "Note:"},
        {"lblPosizione", {}, {}, {"Verdana", 0, true}},
        {"panInfo", {}, {}, {"Tahoma", 12, false, QColor(Qt::white)}},
        {"titNome", {}, {}, {"Arial", 18, true}},
    });
    // Every box uses bold Verdana 12. The preview labels use bold Arial 14, except pairs 6 and 7
    // (n = 5 and 6), which use regular Arial 12. Pair 8 is dark blue instead of black.
    QList<DesignRow> boxFonts, previewFonts;
    for (int f = 0; f < TScheda::FieldCount; ++f)
        boxFonts.append({QStringLiteral("txt") + TScheda::name(TScheda::Field(f)), {}, {}, {"Verdana", 12, true}});
    for (int n = 0; n < 8; ++n) {
        const bool small = n == 5 || n == 6;
        const DesignFont font("Arial", small ? 12 : 14, !small, n == 7 ? QColor(0x00, 0x00, 0x8B) : QColor(Qt::black));
        for (TScheda::Field f : {TScheda::Field(TScheda::Titolo01 + n), TScheda::Field(TScheda::Valore01 + n)})
            previewFonts.append({QStringLiteral("tit") + TScheda::name(f), {}, {}, font});
    }
    checkDesign<EditBox>(W(), boxFonts);
    checkDesign<QLabel>(W(), previewFonts);

    for (int f = 0; f < TScheda::FieldCount; ++f) {
        const bool value = f >= TScheda::Valore01;
        QCOMPARE(edit(TScheda::Field(f))->alignment() & Qt::AlignHorizontal_Mask,
                 value ? Qt::AlignRight : Qt::AlignLeft);
    }
    QCOMPARE(W()->lblPosizione()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(preview(TScheda::Nome)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // Previews never wrap, so a long caption or value stays on its single line.
    for (int n = 0; n < 8; ++n) {
        QLabel *t = preview(TScheda::Field(TScheda::Titolo01 + n));
        QLabel *v = preview(TScheda::Field(TScheda::Valore01 + n));
        QCOMPARE(t->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        QCOMPARE(v->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QVERIFY(!t->wordWrap() && !v->wordWrap());
    }
}

void TstArchive::tabOrder()
{
    // Tab walks txtNome, txtNote, then each caption followed by its value, and wraps round.
    openArchive();
    // The list ends with Nome again, so the last Tab proves the wrap from Valore08 back to the
    // first box.
    QList<TScheda::Field> order{TScheda::Nome, TScheda::Note};
    for (int n = 0; n < 8; ++n)
        order << TScheda::Field(TScheda::Titolo01 + n) << TScheda::Field(TScheda::Valore01 + n);
    order << TScheda::Nome;
    QCOMPARE(QApplication::focusWidget(), edit(TScheda::Nome));
    for (qsizetype i = 1; i < order.size(); ++i) {
        // Tab is sent to whichever widget holds focus at that moment, so each step follows the
        // window's real focus chain.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), edit(order.at(i)));
    }
}

// A first save appends card 8 to seven cards. A second save writes over card 8. Cards 1 to 7 must
// stay byte-identical throughout.
void TstArchive::saveAppendsThenOverwrites()
{
    writeCards(7);
    // The first seven cards are kept as bytes, to prove that neither save touches them.
    const QByteArray seven = readAll(ArchiveFiles::recordFile());
    openArchive();
    fill(QStringLiteral(" nuova"));
    // The name has blanks at both ends. The record stores it trimmed, while the box keeps it as
    // typed.
    edit(TScheda::Nome)->setText(QStringLiteral("  Vino rosso  "));
    edit(TScheda::Valore02)->setText(QStringLiteral("€ 12,50"));
    // Focus is moved away from the name box to check that saving does not move it.
    edit(TScheda::Valore03)->setFocus();

    click(W(), "btnSalva");
    QCOMPARE(m_messages->texts(), QStringList{kAppended});
    QCOMPARE(m_messages->lastType(), Type::Information);
    // The appended card becomes number 8, the card count after the append.
    QCOMPARE(lbl(), QStringLiteral("8"));
    QByteArray bytes = readAll(ArchiveFiles::recordFile());
    QCOMPARE(bytes.size(), 8 * R);
    QCOMPARE(bytes.left(7 * R), seven);
    TScheda s = recordAt(8);
    // Each text is stored as a length byte followed by its characters. Here 0x0A is 10, the length
    // of "Vino rosso" after trimming.
    QCOMPARE(s.bytes().left(11), QByteArray("\x0AVino rosso"));
    QCOMPARE(s.text(TScheda::Note), QStringLiteral("Note nuova"));
    QCOMPARE(s.text(TScheda::Titolo08), QStringLiteral("Titolo08 nuova"));
    // The euro sign is stored as a single byte, so "€ 12,50" counts seven characters. Its length
    // byte is 7, and the first 8 bytes of the field hold it all.
    QCOMPARE(s.bytes().mid(TScheda::offset(TScheda::Valore02), 8), QByteArray("\x07\x80 12,50"));
    // A photo file named after the card number is written together with the record, even though no
    // photo was loaded.
    QVERIFY(QFile::exists(ArchiveFiles::photoFile(QStringLiteral("8"))));
    // The box keeps what was typed; the focus stays where it was.
    QCOMPARE(edit(TScheda::Nome)->text(), QStringLiteral("  Vino rosso  "));
    QCOMPARE(QApplication::focusWidget(), edit(TScheda::Valore03));

    // Saving again overwrites card 8.
    m_messages->clear();
    edit(TScheda::Titolo04)->setText(QStringLiteral("Grado"));
    // lblPosizione now reads 8, so this save writes over card 8 rather than appending a ninth
    // card.
    click(W(), "btnSalva");
    QCOMPARE(m_messages->texts(), QStringList{kOverwritten});
    QCOMPARE(m_messages->lastType(), Type::Information);
    QCOMPARE(lbl(), QStringLiteral("8"));
    bytes = readAll(ArchiveFiles::recordFile());
    QCOMPARE(bytes.size(), 8 * R);
    QCOMPARE(bytes.left(7 * R), seven);
    QCOMPARE(recordAt(8).text(TScheda::Titolo04), QStringLiteral("Grado"));
    // The name saved earlier is still there, trimmed, because the whole card is rewritten from the
    // boxes.
    QCOMPARE(recordAt(8).text(TScheda::Nome), QStringLiteral("Vino rosso"));
}

// Both rows count as having no name, because the name is checked after trimming.
void TstArchive::saveWithoutName_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << QString();
    QTest::newRow("blanks only") << QStringLiteral("    ");
}

void TstArchive::saveWithoutName()
{
    QFETCH(QString, name);
    openArchive();
    fill(QStringLiteral(" x"));
    edit(TScheda::Nome)->setText(name);
    // Focus is placed elsewhere so the test can see the warning move it back to the name box.
    edit(TScheda::Titolo02)->setFocus();
    click(W(), "btnSalva");
    QCOMPARE(m_messages->texts(), QStringList{kNoName});
    QCOMPARE(m_messages->lastType(), Type::Warning);
    QCOMPARE(QApplication::focusWidget(), edit(TScheda::Nome));
    // The label stays empty, since nothing was saved.
    QCOMPARE(lbl(), QString());
    // Nothing was opened: not even an empty archive is left behind.
    QVERIFY(folderEntries(m_folder->path()).isEmpty());
}

// Card 2 is written over by setting lblPosizione directly, without any navigation, together with a
// photo placed in both boxes.
void TstArchive::saveOverwritesLoadedCard()
{
    writeCards(3);
    const QByteArray before = readAll(ArchiveFiles::recordFile());
    openArchive();
    // As the search window does: texts, number and photo written into the window.
    fill(QStringLiteral(" trovata"));
    W()->lblPosizione()->setText(QStringLiteral("2"));
    W()->imgFoto()->setBitmap(solid(80, 60, Qt::blue));
    W()->imgProdotto()->setBitmap(solid(80, 60, Qt::blue));
    click(W(), "btnSalva");
    QCOMPARE(m_messages->texts(), QStringList{kOverwritten});
    const QByteArray after = readAll(ArchiveFiles::recordFile());
    // The file size and cards 1 and 3 must be unchanged byte for byte; only bytes R to 2R - 1 may
    // differ.
    QCOMPARE(after.size(), before.size());
    QCOMPARE(after.left(R), before.left(R));
    QCOMPARE(after.mid(2 * R), before.mid(2 * R));
    QCOMPARE(recordAt(2).text(TScheda::Nome), QStringLiteral("Nome trovata"));
    QImage photo;
    // The 80 by 60 blue picture is saved at 366 by 274, so the centre pixel (183, 137) must be
    // blue.
    QVERIFY(Images::load(ArchiveFiles::photoFile(QStringLiteral("2")), photo));
    QVERIFY(near(photo.pixel(183, 137), qRgb(0, 0, 255)));
}

// Saving card 5 into a two-card file grows the file to five cards, and the gap is filled with zero
// bytes.
void TstArchive::saveBeyondTheEnd()
{
    // The file was shortened from outside while card 5 was shown.
    writeCards(2);
    openArchive();
    fill(QStringLiteral(" cinque"));
    W()->lblPosizione()->setText(QStringLiteral("5"));
    click(W(), "btnSalva");
    QCOMPARE(m_messages->texts(), QStringList{kOverwritten});
    QCOMPARE(lbl(), QStringLiteral("5"));
    const QByteArray bytes = readAll(ArchiveFiles::recordFile());
    QCOMPARE(bytes.size(), 5 * R);
    // Bytes 2R to 4R - 1 are cards 3 and 4, the gap, and they are all zeros.
    QCOMPARE(bytes.mid(2 * R, 2 * R), QByteArray(2 * R, '\0'));
    QCOMPARE(recordAt(5).text(TScheda::Nome), QStringLiteral("Nome cinque"));
}

// Each way of breaking the archive is tried twice: once for a new card, which would append, and
// once for card 2, which would overwrite.
void TstArchive::saveFailure_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("position");
    QTest::newRow("folder, new card") << QStringLiteral("folder") << QString();
    QTest::newRow("folder, card 2") << QStringLiteral("folder") << QStringLiteral("2");
    QTest::newRow("parent is a file, new card") << QStringLiteral("parent") << QString();
    QTest::newRow("parent is a file, card 2") << QStringLiteral("parent") << QStringLiteral("2");
}

// A failed save must leave the window exactly as it was and must write nothing anywhere.
void TstArchive::saveFailure()
{
    QFETCH(QString, how);
    QFETCH(QString, position);
    openArchive();
    // The archive is broken only after the window opens, so the opening itself proceeds normally.
    breakArchive(how, *m_folder);
    // The folder is listed after breaking, so any entry the save adds would show up in the
    // comparison.
    const QStringList entries = folderEntries(m_folder->path());
    fill(QStringLiteral(" x"));
    W()->lblPosizione()->setText(position);
    W()->imgFoto()->setBitmap(solid(40, 30, Qt::green));
    const QStringList typed = texts();

    click(W(), "btnSalva");
    QCOMPARE(m_messages->texts(), QStringList{kAccessError});
    QCOMPARE(m_messages->lastType(), Type::Error);
    QCOMPARE(texts(), typed);
    QCOMPARE(lbl(), position);
    QCOMPARE(W()->imgFoto()->bitmap(), solid(40, 30, Qt::green));
    // No byte written anywhere: no record file, no photo file.
    QCOMPARE(folderEntries(m_folder->path()), entries);
    // The broken target is untouched as well: the folder stays empty, or the plain file keeps its
    // single byte.
    if (how == QLatin1String("folder"))
        QVERIFY(folderEntries(m_folder->file(QStringLiteral("Etichette.pro"))).isEmpty());
    else
        QCOMPARE(readAll(m_folder->file(QStringLiteral("plainfile"))), QByteArray("x"));
}

// Every navigation command is tried twice: once with no record file and once with a zero-byte
// record file.
void TstArchive::navigationInEmptyArchive_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("existing");
    for (const char *c : {"cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo"}) {
        QTest::addRow("%s, no file", c) << QString::fromLatin1(c) << false;
        QTest::addRow("%s, empty file", c) << QString::fromLatin1(c) << true;
    }
}

// In an empty archive, navigation reports that there are no cards and leaves the typed new card
// alone.
void TstArchive::navigationInEmptyArchive()
{
    QFETCH(QString, command);
    QFETCH(bool, existing);
    if (existing)
        writeAll(ArchiveFiles::recordFile(), {});
    openArchive();
    edit(TScheda::Nome)->setText(QStringLiteral("in corso"));
    click(W(), command);
    QCOMPARE(m_messages->texts(), QStringList{kEmpty});
    QCOMPARE(m_messages->lastType(), Type::Information);
    QCOMPARE(lbl(), QString());
    QCOMPARE(edit(TScheda::Nome)->text(), QStringLiteral("in corso"));
    // A missing archive is created empty, by a reader too.
    QVERIFY(QFileInfo(ArchiveFiles::recordFile()).isFile());
    QCOMPARE(QFileInfo(ArchiveFiles::recordFile()).size(), 0);
}

// start is the number put into lblPosizione, empty for a new card. shown is the card expected
// afterwards, empty when the command must do nothing. From a new card, both Avanti and Indietro go
// to card 1. Indietro from card 1 and Avanti from card 3 stay put. Primo and Ultimo reload even
// when already on that card. From 9, past the end, Avanti does nothing.
void TstArchive::navigationWithThreeCards_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("shown"); // empty: nothing happens

    QTest::newRow("new card, next") << QString() << "cmdAvanti" << "1";
    QTest::newRow("new card, previous") << QString() << "cmdIndietro" << "1";
    QTest::newRow("new card, first") << QString() << "cmdPrimo" << "1";
    QTest::newRow("new card, last") << QString() << "cmdUltimo" << "3";
    QTest::newRow("card 1, next") << "1" << "cmdAvanti" << "2";
    QTest::newRow("card 1, previous") << "1" << "cmdIndietro" << "";
    QTest::newRow("card 1, first reloads") << "1" << "cmdPrimo" << "1";
    QTest::newRow("card 2, previous") << "2" << "cmdIndietro" << "1";
    QTest::newRow("card 2, last") << "2" << "cmdUltimo" << "3";
    QTest::newRow("card 3, next") << "3" << "cmdAvanti" << "";
    QTest::newRow("card 3, last reloads") << "3" << "cmdUltimo" << "3";
    QTest::newRow("card 3, previous") << "3" << "cmdIndietro" << "2";
    QTest::newRow("past the end, next") << "9" << "cmdAvanti" << "";
    QTest::newRow("past the end, first") << "9" << "cmdPrimo" << "1";
}

// The unsaved edits are dropped without any question whenever a card is loaded.
void TstArchive::navigationWithThreeCards()
{
    QFETCH(QString, start);
    QFETCH(QString, command);
    QFETCH(QString, shown);
    writeCards(3);
    openArchive();
    // Unsaved edits on the shown card.
    fill(QStringLiteral(" modificato"));
    // The start number is written straight into the label, which is how the window knows the
    // current card.
    W()->lblPosizione()->setText(start);
    const QStringList before = texts();

    click(W(), command);
    QVERIFY(m_messages->shown().isEmpty());
    // When nothing happens, both the number and the edited texts stay exactly as they were.
    if (shown.isEmpty()) {
        QCOMPARE(lbl(), start);
        QCOMPARE(texts(), before);
    } else {
        QCOMPARE(lbl(), shown);
        // The loaded texts must equal those of fixture card k, the card that writeCards() put at
        // position k.
        const TScheda expected = card(shown.toInt());
        for (int f = 0; f < TScheda::FieldCount; ++f)
            QCOMPARE(edit(TScheda::Field(f))->text(), expected.text(TScheda::Field(f)));
    }
}

void TstArchive::navigationOnAnEmptiedFile()
{
    // The file became empty from outside while card 1 was shown: "1" is tested first.
    writeAll(ArchiveFiles::recordFile(), {});
    openArchive();
    // Indietro from card 1 does nothing at all, even on an empty file: no empty-archive message is
    // shown.
    W()->lblPosizione()->setText(QStringLiteral("1"));
    click(W(), "cmdIndietro");
    QVERIFY(m_messages->shown().isEmpty());
    QCOMPARE(lbl(), QStringLiteral("1"));

    // Next card on any card of an empty file forgets the number.
    W()->lblPosizione()->setText(QStringLiteral("2"));
    // Avanti from card 2 of an empty file finds no card, reports the empty archive and clears the
    // number.
    click(W(), "cmdAvanti");
    QCOMPARE(m_messages->texts(), QStringList{kEmpty});
    QCOMPARE(lbl(), QString());
}

// Each broken archive is tried with each command. One extra row uses a healthy three-card file,
// where Indietro from 5 asks for card 4, which does not exist.
void TstArchive::navigationFailure_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("command");
    for (const char *how : {"folder", "parent"}) {
        for (const char *c : {"cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo"})
            QTest::addRow("%s, %s", how, c) << QString::fromLatin1(how) << QString::fromLatin1(c);
    }
    // The read itself fails: card 4 of a file of 3 (shortened from outside).
    QTest::newRow("read past the end") << QStringLiteral("short") << QStringLiteral("cmdIndietro");
}

void TstArchive::navigationFailure()
{
    QFETCH(QString, how);
    QFETCH(QString, command);
    openArchive();
    // For the "short" row the archive is intact with three cards; the position set below makes the
    // read fail.
    if (how == QLatin1String("short"))
        writeCards(3);
    else
        breakArchive(how, *m_folder);
    const QStringList entries = folderEntries(m_folder->path());
    const QByteArray bytes = readAll(ArchiveFiles::recordFile());
    fill(QStringLiteral(" mostrata"));
    // The shown card's number, texts and photo must all survive the failure unchanged.
    W()->lblPosizione()->setText(QStringLiteral("5"));
    W()->imgFoto()->setBitmap(solid(40, 30, Qt::green));
    const QStringList shown = texts();

    click(W(), command);
    QCOMPARE(m_messages->texts(), QStringList{kAccessError});
    QCOMPARE(m_messages->lastType(), Type::Error);
    QCOMPARE(texts(), shown);
    QCOMPARE(lbl(), QStringLiteral("5"));
    QCOMPARE(W()->imgFoto()->bitmap(), solid(40, 30, Qt::green));
    QCOMPARE(folderEntries(m_folder->path()), entries);
    QCOMPARE(readAll(ArchiveFiles::recordFile()), bytes);
}

void TstArchive::navigationShowsCardAndPreview()
{
    TScheda s = card(1);
    // Twelve bytes are written at the name field: the length byte 11, then two spaces, "Caff", one
    // byte for è, a space, one byte for €, and two spaces. That is 2 + 4 + 1 + 1 + 1 + 2 = 11.
    s.bytes().replace(TScheda::offset(TScheda::Nome), 12, QByteArray("\x0B  Caff\xE8 \x80  "));
    writeAll(ArchiveFiles::recordFile(), s.bytes());
    openArchive();
    click(W(), "cmdPrimo");
    // Texts trimmed, decoded from Windows-1252; the preview follows the change.
    QCOMPARE(edit(TScheda::Nome)->text(), QStringLiteral("Caffè €"));
    QCOMPARE(preview(TScheda::Nome)->text(), QStringLiteral("Caffè €"));
    // Every caption and value preview shows the field's text as stored in the card.
    for (int f = TScheda::Titolo01; f < TScheda::FieldCount; ++f)
        QCOMPARE(preview(TScheda::Field(f))->text(), s.text(TScheda::Field(f)));
    QCOMPARE(edit(TScheda::Note)->text(), QStringLiteral("Note 1"));
    QVERIFY(!preview(TScheda::Note)); // the note is not previewed
}

void TstArchive::loadedTextsShowTheirBeginning()
{
    // A card whose every field is full, longer than its box.
    TScheda s;
    for (int f = 0; f < TScheda::FieldCount; ++f) {
        const auto field = TScheda::Field(f);
        // Each field is filled to its full width: "Inizio " is 7 characters and the rest are W. A
        // width of 50, for example, gives 7 + 43 characters.
        s.setText(field, QStringLiteral("Inizio ") + QString(TScheda::width(field) - 7, u'W'));
    }
    writeAll(ArchiveFiles::recordFile(), s.bytes());
    openArchive();
    click(W(), "cmdPrimo");
    for (int f = 0; f < TScheda::FieldCount; ++f) {
        EditBox *e = edit(TScheda::Field(f));
        // The text must be wider than its box; otherwise showing its beginning would prove
        // nothing.
        QVERIFY(e->fontMetrics().horizontalAdvance(e->text()) > e->width());
        // After a load the cursor sits at position 0, which is what keeps the box scrolled to its
        // first character.
        QCOMPARE(e->cursorPosition(), 0);
        // Shown from its first character: the cursor at the start lies at the box's left edge.
        e->grab();
        const QRect cursor = e->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        // The limit of 8 pixels leaves room for the box's frame and margin. On failure, the
        // message names the box and the x found.
        QVERIFY2(cursor.left() < 8, qPrintable(e->objectName() + QLatin1Char(' ') + QString::number(cursor.left())));
    }
    // Typing still moves the cursor along.
    EditBox *nome = edit(TScheda::Nome);
    nome->setFocus();
    // End, two deletions and two letters leave the text ending in W, x, y, with the cursor
    // following the typing to the end.
    QTest::keyClick(nome, Qt::Key_End);
    QTest::keyClick(nome, Qt::Key_Backspace);
    QTest::keyClick(nome, Qt::Key_Backspace);
    QTest::keyClicks(nome, QStringLiteral("xy"));
    QCOMPARE(nome->cursorPosition(), nome->text().size());
    QVERIFY(nome->text().endsWith(QStringLiteral("Wxy")));
}

void TstArchive::navigationLoadsPhotoOrPlaceholder()
{
    writeCards(3);
    // Card 1 gets a real photo, card 2 gets none, and card 3 gets a file that is not an image.
    QVERIFY(Images::save(solid(120, 90, Qt::red), ArchiveFiles::photoFile(QStringLiteral("1"))));
    writeAll(ArchiveFiles::photoFile(QStringLiteral("3")), QByteArray("not a picture at all"));
    openArchive();

    click(W(), "cmdPrimo");
    QCOMPARE(W()->imgFoto()->bitmap().size(), QSize(120, 90)); // the file's own size
    QVERIFY(near(W()->imgFoto()->bitmap().pixel(60, 45), qRgb(255, 0, 0)));
    // Both boxes show the same loaded picture.
    QCOMPARE(W()->imgProdotto()->bitmap(), W()->imgFoto()->bitmap());

    click(W(), "cmdAvanti"); // card 2 has no photo file
    QCOMPARE(lbl(), QStringLiteral("2"));
    QVERIFY(showsPlaceholder(W()->imgFoto()));
    QVERIFY(showsPlaceholder(W()->imgProdotto()));

    // The test goes back to card 1 first, so the placeholder seen for card 3 cannot be a leftover
    // from card 2.
    click(W(), "cmdPrimo");
    click(W(), "cmdUltimo"); // card 3's file is not a picture
    QCOMPARE(lbl(), QStringLiteral("3"));
    QVERIFY(showsPlaceholder(W()->imgFoto()));
    QVERIFY(showsPlaceholder(W()->imgProdotto()));
    // Neither a missing photo nor an unreadable photo is reported, and the unreadable file is left
    // as it was.
    QVERIFY(m_messages->shown().isEmpty());
    QCOMPARE(readAll(ArchiveFiles::photoFile(QStringLiteral("3"))), QByteArray("not a picture at all"));
}

void TstArchive::damagedRecordFile()
{
    // Random bytes, every length byte too large, and a partial record at the end.
    QByteArray junk(4 * R + 500, '\0');
    // A fixed seed makes every run write the same junk.
    QRandomGenerator rng(1234);
    for (char &c : junk)
        c = char(rng.bounded(256));
    // 0xFF is written at the start of every field in each of the four whole cards.
    for (int k = 0; k < 4; ++k)
        for (int f = 0; f < TScheda::FieldCount; ++f)
            junk[k * R + TScheda::offset(TScheda::Field(f))] = char(0xFF);
    writeAll(ArchiveFiles::recordFile(), junk);
    openArchive();

    click(W(), "cmdPrimo");
    // The loop takes five steps over four whole cards plus 500 extra bytes, checking the label
    // before each Avanti. The label reads 1, 2, 3, 4 and then stays at 4, so the tail never counts
    // as a card; k = 5 expects qMin(5, 4) = 4.
    for (int k = 1; k <= 5; ++k) {
        QCOMPARE(lbl(), QString::number(qMin(k, 4)));
        for (int f = 0; f < TScheda::FieldCount; ++f)
            QVERIFY(edit(TScheda::Field(f))->text().size() <= TScheda::width(TScheda::Field(f)));
        click(W(), "cmdAvanti");
    }
    QVERIFY(m_messages->shown().isEmpty());
    click(W(), "cmdIndietro");
    // Indietro from card 4 goes to card 3.
    QCOMPARE(lbl(), QStringLiteral("3"));

    // Saving over it rewrites card 3 only.
    edit(TScheda::Nome)->setText(QStringLiteral("Riparata"));
    click(W(), "btnSalva");
    QCOMPARE(m_messages->texts(), QStringList{kOverwritten});
    const QByteArray after = readAll(ArchiveFiles::recordFile());
    // The size is unchanged, tail included, and only card 3's bytes differ.
    QCOMPARE(after.size(), junk.size());
    QCOMPARE(after.left(2 * R), junk.left(2 * R));
    QCOMPARE(after.mid(3 * R), junk.mid(3 * R));
    QCOMPARE(recordAt(3).text(TScheda::Nome), QStringLiteral("Riparata"));
}

void TstArchive::newCard()
{
    writeCards(2);
    QVERIFY(Images::save(solid(100, 80, Qt::red), ArchiveFiles::photoFile(QStringLiteral("2"))));
    const QByteArray bytes = readAll(ArchiveFiles::recordFile());
    openArchive();
    click(W(), "cmdUltimo");
    // An unsaved change is made on card 2, with focus left in that box.
    edit(TScheda::Valore05)->setText(QStringLiteral("non salvato"));
    edit(TScheda::Valore05)->setFocus();

    click(W(), "btnNuovo");
    for (int f = 0; f < TScheda::FieldCount; ++f)
        QCOMPARE(edit(TScheda::Field(f))->text(), QString());
    QCOMPARE(preview(TScheda::Valore05)->text(), QString());
    QCOMPARE(lbl(), QString());
    QVERIFY(showsPlaceholder(W()->imgFoto()));
    QVERIFY(showsPlaceholder(W()->imgProdotto()));
    QCOMPARE(QApplication::focusWidget(), edit(TScheda::Nome));
    QVERIFY(m_messages->shown().isEmpty());
    // The record file is untouched: the unsaved change is dropped, not saved.
    QCOMPARE(readAll(ArchiveFiles::recordFile()), bytes);

    // It does not touch the archive, so a broken one changes nothing.
    breakArchive(QStringLiteral("parent"), *m_folder);
    click(W(), "btnNuovo");
    QVERIFY(m_messages->shown().isEmpty());
}

void TstArchive::duplicate()
{
    writeCards(3);
    QVERIFY(Images::save(solid(100, 80, Qt::red), ArchiveFiles::photoFile(QStringLiteral("2"))));
    openArchive();

    // A new card cannot be duplicated.
    edit(TScheda::Nome)->setText(QStringLiteral("nuova"));
    // With lblPosizione empty, duplication is refused with a warning and the typed name stays.
    click(W(), "btnDuplica");
    QCOMPARE(m_messages->texts(), QStringList{QStringLiteral(
        "Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è stata inserita in archivio.")});
    QCOMPARE(m_messages->lastType(), Type::Warning);
    QCOMPARE(edit(TScheda::Nome)->text(), QStringLiteral("nuova"));

    // Primo then Avanti reaches card 2, whose photo was saved above.
    click(W(), "cmdPrimo");
    click(W(), "cmdAvanti");
    QCOMPARE(lbl(), QStringLiteral("2"));
    QVERIFY(!showsPlaceholder(W()->imgFoto()));
    const QStringList shown = texts();
    edit(TScheda::Valore04)->setFocus();
    const QByteArray bytes = readAll(ArchiveFiles::recordFile());
    m_messages->clear();

    // Duplication keeps every text but clears the number, which turns the card into a new one. It
    // shows the placeholder instead of the photo and does not touch the record file.
    click(W(), "btnDuplica");
    QCOMPARE(m_messages->texts(), QStringList{QStringLiteral(
        "E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
        "Al termine premere Salva per inserire la scheda in archivio.")});
    QCOMPARE(m_messages->lastType(), Type::Information);
    QCOMPARE(lbl(), QString());
    QCOMPARE(texts(), shown);
    // The name preview still shows card 2's name.
    QCOMPARE(preview(TScheda::Nome)->text(), QStringLiteral("Scheda 2"));
    QVERIFY(showsPlaceholder(W()->imgFoto()));
    QVERIFY(showsPlaceholder(W()->imgProdotto()));
    QCOMPARE(QApplication::focusWidget(), edit(TScheda::Nome));
    QCOMPARE(readAll(ArchiveFiles::recordFile()), bytes);

    // The next save appends a copy with the placeholder as its photo.
    m_messages->clear();
    // With no number set, the save appends the copy as card 4, byte for byte the same as card 2.
    click(W(), "btnSalva");
    QCOMPARE(m_messages->texts(), QStringList{kAppended});
    QCOMPARE(lbl(), QStringLiteral("4"));
    QCOMPARE(recordAt(4).bytes(), recordAt(2).bytes());
    QImage photo;
    QVERIFY(Images::load(ArchiveFiles::photoFile(QStringLiteral("4")), photo));
    // The saved photo is the placeholder stretched to 366 by 274 and laid on white. A mean
    // difference under 6 allows for the lossy JPEG encoding.
    const QImage expected = onWhite(Images::resizeBitmap(W()->imgBianco()->bitmap(), 366, 274));
    QVERIFY(meanAbsDiff(photo, expected) < 6);
}

void TstArchive::livePreviewWhileTyping()
{
    openArchive();
    EditBox *nome = edit(TScheda::Nome);
    QCOMPARE(QApplication::focusWidget(), nome);
    // Each key press updates the preview at once, trimmed, so "  a" shows as "a".
    QTest::keyClicks(nome, QStringLiteral("  a"));
    QCOMPARE(preview(TScheda::Nome)->text(), QStringLiteral("a"));
    QTest::keyClicks(nome, QStringLiteral("bc "));
    QCOMPARE(nome->text(), QStringLiteral("  abc "));
    QCOMPARE(preview(TScheda::Nome)->text(), QStringLiteral("abc"));

    // Every caption and value has its label.
    for (int f = TScheda::Titolo01; f < TScheda::FieldCount; ++f) {
        EditBox *e = edit(TScheda::Field(f));
        e->setFocus();
        // Each field gets " v" plus its value in the enumeration, and its preview shows that text
        // without the leading blank.
        QTest::keyClicks(e, QStringLiteral(" v%1").arg(f));
        QCOMPARE(preview(TScheda::Field(f))->text(), QStringLiteral("v%1").arg(f));
    }
    // Deleting is a change too.
    QTest::keyClick(edit(TScheda::Valore08), Qt::Key_Backspace);
    // Backspace in Valore08 removes the last digit of its number, and the preview follows.
    QCOMPARE(preview(TScheda::Valore08)->text(), QStringLiteral("v%1").arg(int(TScheda::Valore08)).chopped(1));

    click(W(), "btnSalva");
    QCOMPARE(m_messages->texts(), QStringList{kAppended});
    QCOMPARE(recordAt(1).text(TScheda::Nome), QStringLiteral("abc"));
    // The name was saved trimmed, so its length byte is 3 for "abc".
    QCOMPARE(recordAt(1).bytes().at(0), char(3));
    QCOMPARE(recordAt(1).text(TScheda::Titolo05), QStringLiteral("v%1").arg(int(TScheda::Titolo05)));
}

// Return moves focus along the same ring as Tab: name, note, then each caption followed by its
// value, with Valore08 going back to the name.
void TstArchive::returnRing_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("txtNome") << int(TScheda::Nome) << int(TScheda::Note);
    QTest::newRow("txtNote") << int(TScheda::Note) << int(TScheda::Titolo01);
    for (int n = 0; n < 8; ++n) {
        const int t = TScheda::Titolo01 + n, v = TScheda::Valore01 + n;
        QTest::addRow("txtTitolo0%d", n + 1) << t << v;
        // For n < 7 the next box is the caption of the next pair. n = 7 is Valore08, which wraps
        // to Nome.
        QTest::addRow("txtValore0%d", n + 1) << v << (n < 7 ? t + 1 : int(TScheda::Nome));
    }
}

void TstArchive::returnRing()
{
    QFETCH(int, from);
    QFETCH(int, to);
    openArchive();
    EditBox *e = edit(TScheda::Field(from));
    e->setFocus();
    e->setText(QStringLiteral("testo"));
    // Return moves focus on without changing the text in the box.
    QTest::keyClick(e, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), edit(TScheda::Field(to)));
    QCOMPARE(e->text(), QStringLiteral("testo"));
    // Other keys stay in the box.
    QTest::keyClick(edit(TScheda::Field(to)), Qt::Key_A);
    QCOMPARE(QApplication::focusWidget(), edit(TScheda::Field(to)));
}

// Pairs each picture button with the hint it must put in the status line.
void TstArchive::hints_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("hint");
    const std::pair<const char *, const char *> rows[] = {
        {"btnNuovo", "Prepara la schermata per l'inserimento di una nuova scheda."},
        {"btnDuplica", "Prepara la schermata per l'inserimento di una nuova scheda duplicando i dati correnti."},
        {"btnSalva", "Salva la scheda corrente in archivio."},
        {"btnTrova", "Trova una scheda in archivio."},
        {"btnAnteprima", "Visualizza l'anteprima di stampa dell'etichetta corrente nei formati piccolo, medio e grande."},
        {"btnStampa", "Stampa l'etichetta corrente nei formati piccolo, medio e grande."},
        {"btnEsporta", "Esporta l'archivio in un file di Microsoft Excel."},
        {"btnGuida", "Visualizza la pagina della guida sensibile al contesto."},
        {"btnEsci", "Esci da questa schermata di lavoro."},
        {"cmdPrimo", "Visualizza la prima scheda in archivio."},
        {"cmdIndietro", "Visualizza la scheda precedente in archivio."},
        {"cmdAvanti", "Visualizza la scheda successiva in archivio."},
        {"cmdUltimo", "Visualizza l'ultima scheda in archivio."},
        {"btnCaricaFoto", "Carica una foto esistente."},
        {"btnAcquisisciFoto", "Acquisisci la foto da WebCam."},
        {"btnSalvaFoto", "Salva la foto su disco."},
        {"btnCancFoto", "Cancella la foto."},
    };
    for (const auto &[c, h] : rows)
        QTest::newRow(c) << QString::fromLatin1(c) << QString::fromUtf8(h);
}

void TstArchive::hints()
{
    QFETCH(QString, name);
    QFETCH(QString, hint);
    openArchive();
    QWidget *w = find(W(), name);
    hover(w);
    QCOMPARE(W()->panInfo()->text(), hint);
    // The whole hint is readable: the line is sized to its text.
    QVERIFY(W()->panInfo()->width() >= W()->panInfo()->fontMetrics().horizontalAdvance(hint));

    // Moving onto the background clears it: the photo frame, the photo, the window itself.
    hover(find(W(), "shpFoto"));
    QCOMPARE(W()->panInfo()->text(), QString());
    hover(w);
    hover(W()->imgFoto());
    QCOMPARE(W()->panInfo()->text(), QString());
    hover(w);
    hover(W()->container(), {2, 2}); // the container's margin, outside every rectangle
    QCOMPARE(W()->panInfo()->text(), QString());
    // Controls without a hint leave the line alone: an edit box, the label outline, a rule.
    for (const char *other : {"txtNome", "icoEtichetta", "shpSepara02"}) {
        hover(w);
        hover(find(W(), other));
        QCOMPARE(W()->panInfo()->text(), hint);
    }
}

void TstArchive::clearingOnlyOverTheBackground()
{
    // The clearing handler is bound to the window, panContainer and these; no other control clears the line.
    const QStringList clearing{"shpContainer", "shpNuovo", "shpRecord", "shpSezione01", "shpFoto", "shpSfondo01",
                               "shpSfondo02", "shpSfondo03", "shpCampi", "shpNome", "imgFoto", "imgProdotto"};
    // Each direct child of panContainer is hovered after btnSalva first sets its hint, and the
    // test records which children empty the line. That set must equal clearing exactly.
    openArchive();
    QWidget *salva = find(W(), "btnSalva");
    const QString hint = QStringLiteral("Salva la scheda corrente in archivio.");
    QStringList cleared;
    // findChildren returns every descendant, so the loop below keeps only the direct children of
    // panContainer.
    const QList<QWidget *> controls = W()->container()->findChildren<QWidget *>();
    for (QWidget *w : controls) {
        // Labels let the mouse through to what lies under them: they never receive a move.
        if (w->testAttribute(Qt::WA_TransparentForMouseEvents) || !w->isVisible() || w->objectName().isEmpty()
            || w->parentWidget() != W()->container())
            continue;
        // The hint is set again before every control. A control that leaves the line alone
        // therefore keeps the hint, and only a clearing control empties it.
        hover(salva);
        QCOMPARE(W()->panInfo()->text(), hint);
        hover(w);
        // The buttons show their own hints (see hints()); every other control clears the line or leaves it.
        if (W()->panInfo()->text().isEmpty())
            cleared << w->objectName();
    }
    // Both lists are sorted so the comparison does not depend on child order.
    cleared.sort();
    QStringList expected = clearing;
    expected.sort();
    QCOMPARE(cleared, expected);

    // The window itself, outside panContainer (above it on the test screen).
    QVERIFY(!W()->container()->geometry().contains(1, 1));
    hover(salva);
    // (1, 1) is in window coordinates, outside panContainer as checked just above.
    hover(W(), {1, 1});
    QCOMPARE(W()->panInfo()->text(), QString());
}

void TstArchive::handlerNames()
{
    // The handlers carry the names of their controls and events.
    const QMetaObject *mo = W()->metaObject();
    // Slots are looked up in the window's meta-object by normalised signature, so each one must be
    // declared as a slot with exactly this name and parameter list.
    QStringList handlers{"btnNuovoClick()", "btnDuplicaClick()", "btnSalvaClick()", "btnTrovaClick()",
                      "btnAnteprimaClick()", "btnStampaClick()", "btnEsportaClick()", "btnGuidaClick()",
                      "btnEsciClick()", "cmdPrimoClick()", "cmdIndietroClick()", "cmdAvantiClick()",
                      "cmdUltimoClick()", "btnCaricaFotoClick()", "btnSalvaFotoClick()", "btnCancFotoClick()",
                      "btnAcquisisciFotoClick()", "FormMouseMove()"};
    // Each picture button has its own MouseMove handler, next to the window-wide FormMouseMove.
    for (const char *b : {"btnNuovo", "btnDuplica", "btnSalva", "btnTrova", "btnAnteprima", "btnStampa", "btnEsporta",
                          "btnGuida", "btnEsci", "cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo", "btnCaricaFoto",
                          "btnAcquisisciFoto", "btnSalvaFoto", "btnCancFoto"})
        handlers << QString::fromLatin1(b) + QStringLiteral("MouseMove()");
    // Every box has a KeyDown(int) handler. Every box except the note also has Change, KeyUp and
    // Exit handlers, and the note must have none of those three.
    for (int f = 0; f < TScheda::FieldCount; ++f) {
        const QString box = QStringLiteral("txt") + TScheda::name(TScheda::Field(f));
        handlers << box + QStringLiteral("KeyDown(int)");
        for (const char *event : {"Change()", "KeyUp()", "Exit()"}) {
            const QString slot = box + QString::fromLatin1(event);
            if (f == TScheda::Note)
                QVERIFY2(mo->indexOfSlot(slot.toLatin1()) < 0, qPrintable(slot)); // the note has none of these
            else
                handlers << slot;
        }
    }
    for (const QString &slot : std::as_const(handlers))
        QVERIFY2(mo->indexOfSlot(QMetaObject::normalizedSignature(slot.toLatin1())) >= 0, qPrintable(slot));

    // Each of the three preview handlers sets its label from its own box, trimmed.
    openArchive();
    // Each preview handler is called directly through invokeMethod while the box's signals are
    // blocked. The label can then change only through that handler, not through the box's
    // text-change signal.
    for (int f = 0; f < TScheda::FieldCount; ++f) {
        if (f == TScheda::Note)
            continue;
        const auto field = TScheda::Field(f);
        for (const char *event : {"Change", "KeyUp", "Exit"}) {
            EditBox *e = edit(field);
            const QSignalBlocker quiet(e);
            // The text has blanks at both ends and includes the event's name, for example "  Nome
            // Change ". The label must then read "Nome Change".
            e->setText(QStringLiteral("  %1 %2 ").arg(TScheda::name(field), QString::fromLatin1(event)));
            const QByteArray slot = (QStringLiteral("txt") + TScheda::name(field) + QString::fromLatin1(event)).toLatin1();
            // invokeMethod returns false when no such slot exists, which fails the test.
            QVERIFY(QMetaObject::invokeMethod(W(), slot.constData()));
            QCOMPARE(preview(field)->text(), QStringLiteral("%1 %2").arg(TScheda::name(field), QString::fromLatin1(event)));
        }
    }
}

void TstArchive::closeReturnsToMainMenu()
{
    writeCards(1);
    const QByteArray bytes = readAll(ArchiveFiles::recordFile());
    frmAvvio->show();
    frmAvvio->imgArchivioDatiClick();
    QVERIFY(QTest::qWaitForWindowActive(frmArchivioDati));
    // Kept to prove that the second opening reuses this same window rather than creating a new
    // one.
    TfrmArchivioDati *first = frmArchivioDati;
    click(W(), "cmdPrimo");
    edit(TScheda::Nome)->setText(QStringLiteral("non salvata"));

    // Leaving drops the unsaved name without any question and writes nothing to the record file.
    click(W(), "btnEsci");
    QVERIFY(frmAvvio->isVisible());
    QVERIFY(!frmArchivioDati->isVisible());
    QVERIFY(m_messages->shown().isEmpty());
    QCOMPARE(readAll(ArchiveFiles::recordFile()), bytes);

    // The window's own close button does the same.
    frmAvvio->imgArchivioDatiClick();
    QCOMPARE(frmArchivioDati, first);
    QVERIFY(frmArchivioDati->isVisible() && !frmAvvio->isVisible());
    // Reopening shows a new card again.
    QCOMPARE(edit(TScheda::Nome)->text(), QString());
    frmArchivioDati->close();
    QVERIFY(frmAvvio->isVisible());
    QVERIFY(!frmArchivioDati->isVisible());
    QVERIFY(m_messages->shown().isEmpty());
}

void TstArchive::photoFileAtSaveIsStretched()
{
    writeCards(6);
    // A 640 by 360 picture with magenta stripes at the left and right edges and
    // cyan bands at the top and bottom: cropping would lose the stripes,
    // letter-boxing would push the bands inwards.
    QImage pic(640, 360, QImage::Format_RGB32);
    pic.fill(Qt::gray);
    for (int y = 0; y < 360; ++y)
        for (int x = 0; x < 640; ++x) {
            // The stripes and bands are 24 pixels wide, so scaled from 640 to 366 and from 360 to
            // 274 they become about 13.7 and 18.3 pixels wide. That still covers x = 4 and 361 and
            // y = 4 and 269.
            if (x < 24 || x >= 616)
                pic.setPixel(x, y, qRgb(255, 0, 255));
            else if (y < 24 || y >= 336)
                pic.setPixel(x, y, qRgb(0, 255, 255));
        }
    const QString bmp = m_folder->file(QStringLiteral("scelta.bmp"));
    QVERIFY(pic.save(bmp));
    // Card 7 already has an old photo, which the save must replace.
    QVERIFY(Images::save(solid(30, 30, Qt::yellow), ArchiveFiles::photoFile(QStringLiteral("7"))));
    const QByteArray oldPhoto = readAll(ArchiveFiles::photoFile(QStringLiteral("7")));

    openArchive();
    // The scripted dialog answers the next file choice with the bitmap's path.
    m_dialogs->choices = {bmp};
    click(W(), "btnCaricaFoto");
    // The picture is shown at its own size until it is saved.
    QCOMPARE(W()->imgFoto()->bitmap().size(), QSize(640, 360));
    QCOMPARE(W()->imgProdotto()->bitmap().size(), QSize(640, 360));
    // Loading writes nothing.
    QCOMPARE(readAll(ArchiveFiles::photoFile(QStringLiteral("7"))), oldPhoto);

    edit(TScheda::Nome)->setText(QStringLiteral("Cappello"));
    click(W(), "btnSalva");
    // Six cards are on file, so the append makes card 7, with its photo saved as 7.jpg.
    QCOMPARE(lbl(), QStringLiteral("7"));
    QCOMPARE(m_messages->texts(), QStringList{kAppended});

    const QString path = m_folder->file(QStringLiteral("7.jpg"));
    // The file begins with the JPEG start marker, so the photo is stored as JPEG whatever the
    // source format.
    QCOMPARE(readAll(path).left(3), QByteArray("\xFF\xD8\xFF"));
    QImage saved;
    QVERIFY(Images::load(path, saved));
    // The picture is stretched to exactly 366 by 274 with no cropping and no borders. The edge
    // stripes and bands survive, while the centre and a point just inside the left stripe stay
    // grey.
    QCOMPARE(saved.size(), QSize(366, 274));
    QVERIFY(near(saved.pixel(4, 137), qRgb(255, 0, 255)));
    QVERIFY(near(saved.pixel(361, 137), qRgb(255, 0, 255)));
    QVERIFY(near(saved.pixel(183, 4), qRgb(0, 255, 255)));
    QVERIFY(near(saved.pixel(183, 269), qRgb(0, 255, 255)));
    QVERIFY(near(saved.pixel(183, 137), qRgb(128, 128, 128)));
    QVERIFY(near(saved.pixel(30, 137), qRgb(128, 128, 128)));
    // The window keeps the picture at its own size.
    QCOMPARE(W()->imgFoto()->bitmap().size(), QSize(640, 360));
}

void TstArchive::placeholderPhotoAtSave()
{
    writeCards(1);
    QVERIFY(Images::save(solid(200, 100, Qt::red), ArchiveFiles::photoFile(QStringLiteral("1"))));
    openArchive();
    click(W(), "cmdPrimo");
    QVERIFY(!showsPlaceholder(W()->imgFoto()));
    // Clearing the photo touches no file...
    click(W(), "btnCancFoto");
    QVERIFY(showsPlaceholder(W()->imgFoto()));
    QVERIFY(showsPlaceholder(W()->imgProdotto()));
    QImage photo;
    QVERIFY(Images::load(ArchiveFiles::photoFile(QStringLiteral("1")), photo));
    // The old 200 by 100 photo is still on disk.
    QCOMPARE(photo.size(), QSize(200, 100));

    // ...the next save writes the placeholder, stretched to 366 by 274.
    click(W(), "btnSalva");
    QCOMPARE(m_messages->texts(), QStringList{kOverwritten});
    QVERIFY(Images::load(ArchiveFiles::photoFile(QStringLiteral("1")), photo));
    QCOMPARE(photo.size(), QSize(366, 274));
    // The placeholder is stretched to the photo size and laid on white, then compared with the
    // saved JPEG within a small mean difference.
    const QImage expected = onWhite(Images::resizeBitmap(W()->imgBianco()->bitmap(), 366, 274));
    QVERIFY(meanAbsDiff(photo, expected) < 6);
}

// The same half-transparent picture is tried as a bitmap carrying alpha and as a PNG.
void TstArchive::transparentPhotoLandsOnWhite_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("bitmap with alpha") << QStringLiteral("trasparente.bmp");
    QTest::newRow("PNG") << QStringLiteral("trasparente.png");
}

// JPEG has no transparency: what was transparent must come out white, as the
// photo box shows it, not black.
void TstArchive::transparentPhotoLandsOnWhite()
{
    QFETCH(QString, name);
    // Transparent on the left, opaque blue on the right.
    QImage pic(200, 100, QImage::Format_ARGB32);
    pic.fill(Qt::transparent);
    for (int y = 0; y < 100; ++y)
        for (int x = 100; x < 200; ++x)
            pic.setPixel(x, y, qRgb(0, 0, 255));
    const QString path = m_folder->file(name);
    // For the .bmp row, the bytes come from bitmapWithAlpha() and are written as they are; the PNG
    // is saved by Qt.
    if (name.endsWith(QLatin1String(".bmp")))
        writeAll(path, bitmapWithAlpha(pic));
    else
        QVERIFY(pic.save(path));

    openArchive();
    // Two scripted answers are used in order: first the file to load, then where btnSalvaFoto
    // writes its copy.
    m_dialogs->choices << path << m_folder->file(QStringLiteral("copia.jpg"));
    click(W(), "btnCaricaFoto");
    // The window keeps the alpha channel, so the left half is still fully transparent in the photo
    // box.
    QVERIFY(W()->imgFoto()->bitmap().hasAlphaChannel());
    QCOMPARE(qAlpha(W()->imgFoto()->bitmap().pixel(10, 50)), 0);
    edit(TScheda::Nome)->setText(QStringLiteral("Vetro"));
    click(W(), "btnSalva");
    QCOMPARE(m_messages->texts(), QStringList{kAppended});
    click(W(), "btnSalvaFoto"); // the photo saved apart goes the same way

    QImage card, copy;
    QVERIFY(Images::load(ArchiveFiles::photoFile(QStringLiteral("1")), card));
    QCOMPARE(card.size(), QSize(366, 274));
    // In the 366-wide card photo, points left of x = 183 must be white and points right of it
    // blue.
    for (const QPoint &p : {QPoint(5, 5), QPoint(90, 137), QPoint(170, 268)})
        QVERIFY2(near(card.pixel(p), Qt::white), qPrintable(QColor(card.pixel(p)).name()));
    for (const QPoint &p : {QPoint(200, 137), QPoint(360, 5)})
        QVERIFY2(near(card.pixel(p), Qt::blue), qPrintable(QColor(card.pixel(p)).name()));
    QVERIFY(Images::load(m_folder->file(QStringLiteral("copia.jpg")), copy));
    // The separate copy keeps the picture's own size of 200 by 100. x = 40 lies in the formerly
    // transparent half and x = 160 in the blue half.
    QCOMPARE(copy.size(), QSize(200, 100));
    QVERIFY2(near(copy.pixel(40, 50), Qt::white), qPrintable(QColor(copy.pixel(40, 50)).name()));
    QVERIFY2(near(copy.pixel(160, 50), Qt::blue), qPrintable(QColor(copy.pixel(160, 50)).name()));
}

void TstArchive::photoSaveFailure()
{
    writeCards(2);
    // A folder named 3.jpg sits where the third card's photo would go, so writing that photo
    // fails.
    QVERIFY(QDir(m_folder->path()).mkdir(QStringLiteral("3.jpg")));
    openArchive();
    edit(TScheda::Nome)->setText(QStringLiteral("Senza foto"));
    W()->imgFoto()->setBitmap(solid(60, 40, Qt::blue));
    W()->imgProdotto()->setBitmap(solid(60, 40, Qt::blue));
    click(W(), "btnSalva");
    // The record is saved and reported; only the photo falls back, silently.
    QCOMPARE(m_messages->texts(), QStringList{kAppended});
    QCOMPARE(lbl(), QStringLiteral("3"));
    QCOMPARE(recordAt(3).text(TScheda::Nome), QStringLiteral("Senza foto"));
    // After the failed photo write, imgFoto falls back to the placeholder while imgProdotto keeps
    // the blue picture.
    QVERIFY(showsPlaceholder(W()->imgFoto()));
    QCOMPARE(W()->imgProdotto()->bitmap(), solid(60, 40, Qt::blue));
    // The folder is left in place.
    QVERIFY(QFileInfo(m_folder->file(QStringLiteral("3.jpg"))).isDir());
}

void TstArchive::photoNameIgnoresBlanks()
{
    QVERIFY(Images::save(solid(70, 50, Qt::red), ArchiveFiles::photoFile(QStringLiteral("12"))));
    openArchive();
    // The number has a leading blank and a trailing tab, yet both photo routines must use 12.jpg.
    W()->lblPosizione()->setText(QStringLiteral(" 12\t"));
    // subApriFoto and subSalvaFoto are called directly, with no record save around them.
    subApriFoto();
    QCOMPARE(W()->imgFoto()->bitmap().size(), QSize(70, 50));
    QCOMPARE(W()->imgProdotto()->bitmap().size(), QSize(70, 50));

    W()->imgFoto()->setBitmap(solid(10, 10, Qt::blue));
    subSalvaFoto();
    QImage saved;
    QVERIFY(Images::load(m_folder->file(QStringLiteral("12.jpg")), saved));
    QCOMPARE(saved.size(), QSize(366, 274));
    QVERIFY(near(saved.pixel(100, 100), qRgb(0, 0, 255)));
    // Only 12.jpg exists, so no file named with the blanks was created.
    QCOMPARE(folderEntries(m_folder->path()), QStringList{QStringLiteral("12.jpg")});
}

// QTEST_MAIN creates the application object that the widgets need and runs every private slot as a
// test, calling init() before and cleanup() after each one.
QTEST_MAIN(TstArchive)
#include "tst_archive.moc"
