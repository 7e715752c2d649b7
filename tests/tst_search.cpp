/*
 * Drives the TfrmTrovaEtichette window from the outside. It checks the window's layout, its search
 * over the record file, the fixed-width result lines and their sort order, the find box, the
 * double click that loads a card back into the archive window, and the printed summary. init
 * builds a new start window and archive window before each test function, and cleanup destroys
 * them after the search window, so nothing carries over between rows. A test writes cards through
 * the record fixtures and opens the window with openSearch. It then types and clicks through the
 * SearchWindowDriver helpers and reads widgets by object name and the messages the fixture's
 * m_messages collected.
 */
#include "app/TfrmAvvio.h"
#include "archive/ArchiveFiles.h"
#include "archive/CardSearch.h"
#include "archive/TScheda.h"
#include "archive/TfrmArchivioDati.h"
#include "archive/TfrmTrovaEtichette.h"
#include "platform/EditBox.h"
#include "platform/ImageBox.h"
#include "platform/Images.h"
#include "platform/ListBox.h"
#include "platform/report/Report.h"
#include "platform/testing/FakeReportOutput.h"
#include "tests/support/RecordFixtures.h"
#include "tests/support/SearchWindowDriver.h"
#include "tests/support/TestImages.h"
#include "tests/support/WindowTestFixture.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

// Registers TScheda with Qt's meta-type system so resultLine_data can store whole cards in a QTest
// data column.
Q_DECLARE_METATYPE(TScheda)

using namespace SearchWindowDriver;
using F = TScheda::Field;
using Criteria = QList<QPair<QString, QString>>; // box, text as typed

namespace {

// Compared verbatim with what the message log shows when the search can't reach the archive, so
// every character counts, the "\n\r\n\r" pairs included.
const QString kAccessError = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
// The only message expected when Trova is clicked while the result list holds no line.
const QString kEmptyList = QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");

// Builds the expected fixed-width columns: the text is filled with blanks to n characters and,
// because truncate is true, cut to n when longer. So pad("Prezzo 12", 30) is the 9 characters plus
// 21 blanks, and a 50-character text keeps only its first 30.
QString pad(const QString &s, int n)
{
    return s.leftJustified(n, u' ', true);
}

// The first column of each line: the card's name as listed.
QStringList names(const QStringList &lines)
{
    QStringList out;
    // Trimming drops the blanks that pad the 35-character name column, so an expected name is
    // written without them.
    for (const QString &l : lines)
        out << l.left(35).trimmed();
    return out;
}

// The archive of the criteria cases: eight cards, one of them with a name
// stored with leading blanks by another writer.
QList<TScheda> criteriaCards()
{
    QList<TScheda> c{
        makeCard({{F::Nome, "Vino rosso"}, {F::Note, "bottiglia da 75 cl"}, {F::Titolo01, "Prezzo"}, {F::Valore01, "12,50"}}),
        makeCard({{F::Nome, "Olio Rosso"}, {F::Valore02, "Toscana"}}),
        makeCard({{F::Nome, "Pasta"}, {F::Note, "abc d"}, {F::Titolo03, "rosso"}, {F::Valore08, "Fine"}}),
        makeCard({{F::Nome, "CAFFÈ"}, {F::Note, "tostatura scura"}}),
        makeCard({{F::Nome, "caffè"}, {F::Note, "xabc"}}),
        makeCard({{F::Nome, "Miele abc"}, {F::Note, "nessuna"}, {F::Valore01, "abc"}}),
        makeCard({{F::Note, "senza_blank"}}),
        makeCard({{F::Nome, "Che?"}}),
    };
    // Index 6 is the card with only a Note; writing its name raw keeps the two leading blanks, so
    // the "field as stored, untrimmed" row can match "  sp" against the field as it sits in the
    // file.
    setRawField(c[6], F::Nome, "  spazi");
    return c;
}

// Compares by bitmap value; used to tell that an image box shows the same picture as the photo or
// as the blank placeholder.
bool samePicture(const ImageBox *a, const ImageBox *b)
{
    return a->bitmap() == b->bitmap();
}

} // namespace

// Each private slot is a Qt Test function, and init and cleanup wrap every one of them; a slot
// ending in _data feeds its rows to the slot of the same name. WindowTestFixture supplies setUp,
// tearDown, the working folder m_folder and the message log m_messages.
class TstSearch : public QObject, protected WindowTestFixture
{
    Q_OBJECT

private:
    // Owns the search window from openSearch until cleanup or the next openSearch, whose
    // assignment destroys the previous window.
    std::unique_ptr<TfrmTrovaEtichette> m_w;

    // A search window as the archive window opens it, shown without its modal loop.
    void openSearch(const QString &callerTag = QStringLiteral("archiviodati"))
    {
        // The archive window is the parent, as layout and openedFromTheArchiveWindow check.
        m_w = std::make_unique<TfrmTrovaEtichette>(frmArchivioDati);
        // lblMemory carries the caller tag that a double click reads to decide whether to write
        // into the archive window; doubleClickWithForeignCallerTag passes other tags through here.
        m_w->lblMemory()->setText(callerTag);
        // Shown with show instead of a modal loop so the test keeps control; waiting for exposure
        // lets the focus and visibility checks see a mapped window.
        m_w->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
    }
    void searchFor(const Criteria &criteria)
    {
        // Boxes are filled in the order given, then the search starts; an empty list starts the
        // search with every box blank.
        for (const auto &[box, text] : criteria)
            type(m_w.get(), box, text);
        search(m_w.get());
    }
    // Sentinel texts in the archive window, to see what a double click writes.
    void markArchiveWindow()
    {
        // Every field edit gets "prima", the position label "99" and both images a green 20 by 20
        // square, so a later check can tell whether a double click wrote anything.
        for (int f = 0; f < TScheda::FieldCount; ++f)
            frmArchivioDati->edit(F(f))->setText(QStringLiteral("prima"));
        frmArchivioDati->lblPosizione()->setText(QStringLiteral("99"));
        frmArchivioDati->imgFoto()->setBitmap(solid(20, 20, Qt::green));
        frmArchivioDati->imgProdotto()->setBitmap(solid(20, 20, Qt::green));
    }
    bool archiveWindowUntouched() const
    {
        // True only while all field edits still read "prima", the position is "99" and the photo
        // still equals the green square.
        for (int f = 0; f < TScheda::FieldCount; ++f) {
            if (frmArchivioDati->edit(F(f))->text() != QLatin1String("prima"))
                return false;
        }
        return frmArchivioDati->lblPosizione()->text() == QLatin1String("99")
            && frmArchivioDati->imgFoto()->bitmap() == solid(20, 20, Qt::green);
    }

private slots:
    void init()
    {
        // setUp runs before the windows are built, and fresh start and archive windows for each
        // test function keep texts, pictures and child windows from leaking into the next row.
        setUp();
        frmAvvio = new TfrmAvvio();
        frmArchivioDati = new TfrmArchivioDati();
    }
    void cleanup()
    {
        // The search window goes first: it is a child of frmArchivioDati, and deleting the parent
        // first would destroy it while m_w still holds it.
        m_w.reset();
        delete frmArchivioDati;
        frmArchivioDati = nullptr;
        delete frmAvvio;
        frmAvvio = nullptr;
        // tearDown runs last, once every window is gone.
        tearDown();
    }

    void layout()
    {
        openSearch();
        TfrmTrovaEtichette *w = m_w.get();
        QCOMPARE(w->windowTitle(), QStringLiteral(" Trova etichette in archivio"));
        // Fixed size of 862 by 560, and no close button in the title bar.
        QCOMPARE(w->size(), QSize(862, 560));
        QVERIFY(!(w->windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(w->parentWidget(), static_cast<QWidget *>(frmArchivioDati));
        QCOMPARE(labelText(w, "lblMemory"), QStringLiteral("archiviodati"));
        QCOMPARE(labelText(w, "lblConta"), QStringLiteral("0"));
        auto *avvio = find(w, "panAvvio");
        auto *results = find(w, "panContainer");
        // Both panels share one rectangle; which one is visible tells whether the window is at the
        // criteria stage, panAvvio, or the results stage, panContainer.
        for (QWidget *pan : {avvio, results})
            QCOMPARE(pan->geometry(), QRect(14, 15, 833, 529));
        QVERIFY(avvio->isVisible());
        QVERIFY(!results->isVisible());
        // Focus starts in the first criterion box.
        QCOMPARE(QApplication::focusWidget(), find(w, "txtNome"));

        // Places of both panels' children: Cerca and Stampa sit on the same spot, as do Annulla
        // and Chiudi, each pair on different panels.
        struct Place { const char *name; QRect box; const char *text; };
        const Place places[] = {
            {"shpSpiega", {8, 8, 817, 78}, nullptr},        {"imgSpiega", {18, 20, 58, 55}, nullptr},
            {"shpSfondoCampi", {8, 96, 817, 382}, nullptr}, {"shpCampi", {24, 112, 97, 349}, nullptr},
            {"btnCerca", {675, 488, 150, 30}, "Cerca"},     {"btnAnnulla", {8, 488, 150, 30}, "Chiudi"},
            {"imgLogo", {8, 8, 817, 53}, nullptr},          {"shpLente", {8, 104, 81, 57}, nullptr},
            {"imgLente", {16, 112, 64, 41}, nullptr},       {"shpSfondo", {96, 104, 729, 57}, nullptr},
            {"txtTrova", {112, 122, 593, 22}, ""},          {"btnTrova", {710, 117, 105, 30}, "Trova"},
            {"shpLista", {8, 168, 817, 313}, nullptr},      {"lstRecords", {16, 176, 801, 273}, nullptr},
            {"btnStampa", {675, 488, 150, 30}, "Stampa"},   {"btnChiudi", {8, 488, 150, 30}, "Chiudi"},
        };
        for (const Place &p : places) {
            QWidget *c = find(w, p.name);
            QVERIFY2(c, p.name);
            QCOMPARE(c->geometry(), p.box);
            // Text is compared only for buttons, so the null texts given for shapes and images are
            // never read.
            if (auto *b = qobject_cast<QAbstractButton *>(c))
                QCOMPARE(b->text(), QString::fromLatin1(p.text));
        }
        struct Line { const char *name; QPoint at; QColor color; const char *text; };
        const Line lines[] = {
            {"lblAttendere", {177, 494}, QColor(0, 0x8B, 0x8B), "Ricerca schede in corso. Attendere..."},
            {"lblRigo01", {8, 66}, Qt::black, "Immettere una o più parole consecutive presenti nella scheda in elenco "
                                              "da cercare e premere il pulsante Trova."},
            {"lblRigo02", {8, 82}, Qt::black, "Per spostarsi sulla voce successiva contenente la stessa chiave di "
                                              "ricerca, fare di nuovo clic su Trova."},
            {"lblRigo03", {16, 456}, QColor(0xDC, 0x14, 0x3C),
             "Per richiamare i dati di una scheda, selezionarla con un doppio clic."},
            {"lblTrovate", {177, 494}, QColor(0, 0x8B, 0x8B), ""},
        };
        for (const Line &l : lines) {
            auto *label = find<QLabel>(w, l.name);
            QVERIFY2(label, l.name);
            QCOMPARE(label->pos(), l.at);
            QCOMPARE(label->font().family(), QStringLiteral("Verdana"));
            QCOMPARE(label->palette().color(QPalette::WindowText), l.color);
            // fromUtf8 because "più" carries an accented letter.
            QCOMPARE(label->text(), QString::fromUtf8(l.text));
        }
        // lblAttendere and lblTrovate share one position; the waiting line stays hidden until a
        // search is started.
        QVERIFY(!find(w, "lblAttendere")->isVisible());

        // The criteria: two columns, five rows, captions 21 pixels higher, frames 4 pixels out.
        struct Criterion { const char *box; const char *caption; const char *text; const char *frame; QPoint at; };
        // Worked example for txtNome at (144, 141): its caption sits at (144, 120), and its frame
        // at (140, 137) sized 328 by 30, which is the 320 by 22 box grown by 4 on every side. The
        // rows are listed in tab order, row by row, left column first.
        const Criterion criteria[] = {
            {"txtNome", "lblCampo01", "Nome etichetta:", "effCampo01", {144, 141}},
            {"txtNote", "lblCampo02", "Note:", "effCampo02", {488, 141}},
            {"txtValore01", "lblCampo09", "Valore 1:", "effCampo09", {144, 211}},
            {"txtValore02", "lblCampo10", "Valore 2:", "effCampo10", {488, 211}},
            {"txtValore03", "lblCampo05", "Valore 3:", "effCampo05", {144, 281}},
            {"txtValore04", "lblCampo06", "Valore 4:", "effCampo06", {488, 281}},
            {"txtValore05", "lblCampo07", "Valore 5:", "effCampo07", {144, 351}},
            {"txtValore06", "lblCampo08", "Valore 6:", "effCampo08", {488, 351}},
            {"txtValore07", "lblCampo03", "Valore 7:", "effCampo03", {144, 421}},
            {"txtValore08", "lblCampo04", "Valore 8:", "effCampo04", {488, 421}},
        };
        QList<QWidget *> tabOrder;
        for (const Criterion &c : criteria) {
            auto *box = find<EditBox>(w, c.box);
            QCOMPARE(box->geometry(), QRect(c.at, QSize(320, 22)));
            QCOMPARE(box->font().family(), QStringLiteral("Verdana"));
            QCOMPARE(box->font().pixelSize(), 12);
            QVERIFY(box->font().bold());
            QCOMPARE(box->text(), QString());
            // Above QLineEdit's default limit of 32767, so long criteria are not cut while typing.
            QVERIFY(box->maxLength() > 100000);
            auto *caption = find<QLabel>(w, c.caption);
            QCOMPARE(caption->pos(), c.at - QPoint(0, 21));
            QCOMPARE(caption->text(), QString::fromLatin1(c.text));
            QCOMPARE(caption->font().pixelSize(), 12);
            QWidget *frame = find(w, c.frame);
            QCOMPARE(frame->geometry(), QRect(c.at - QPoint(4, 4), QSize(328, 30)));
            // At the start only the frame of txtNome, which holds the focus, may be visible.
            QVERIFY(frame->isHidden() || frame == find(w, "effCampo01"));
            tabOrder << box;
        }
        tabOrder << find(w, "btnCerca") << find(w, "btnAnnulla");
        // Widgets with no focus policy, such as labels and shapes, are skipped, so the chain must
        // run through the ten boxes in the listed order, then Cerca, then Annulla.
        for (qsizetype i = 0; i + 1 < tabOrder.size(); ++i) {
            QWidget *next = tabOrder[i]->nextInFocusChain();
            while (next->focusPolicy() == Qt::NoFocus)
                next = next->nextInFocusChain();
            QCOMPARE(next, tabOrder[i + 1]);
        }
    }

    void noCloseBoxNorEscape()
    {
        openSearch();
        // Escape in a box must not close the window.
        QTest::keyClick(find(m_w.get(), "txtNome"), Qt::Key_Escape);
        QVERIFY(m_w->isVisible());
        // What the system's close would send: refused.
        QCloseEvent systemClose;
        // The close event goes to the native window, as the window system would send it; the
        // widget must stay visible, so the close is ignored.
        QCoreApplication::sendEvent(m_w->windowHandle(), &systemClose);
        QVERIFY(m_w->isVisible());
        // Only the Chiudi button, btnAnnulla, hides the window.
        click(m_w.get(), "btnAnnulla");
        QVERIFY(!m_w->isVisible());
    }

    void criteria_data()
    {
        // k is the count lblConta must show; listed holds the expected names in list order.
        QTest::addColumn<Criteria>("criteria");
        QTest::addColumn<int>("k");
        QTest::addColumn<QStringList>("listed");
        // With no criteria K is 0 and every card is listed, sorted with case folded, so CAFFÈ
        // comes before caffè and both come before Che?, and the raw "  spazi" falls under s.
        QTest::newRow("none: every card") << Criteria{} << 0
            << QStringList{"CAFFÈ", "caffè", "Che?", "Miele abc", "Olio Rosso", "Pasta", "spazi", "Vino rosso"};
        // "ROSSO" matches both "Rosso" and "rosso": plain letters compare without case, while the
        // next two rows show that È and è don't match each other.
        QTest::newRow("capitals find either case") << Criteria{{"txtNome", "ROSSO"}} << 1
                                                   << QStringList{"Olio Rosso", "Vino rosso"};
        QTest::newRow("accented capital stays as it is") << Criteria{{"txtNome", "È"}} << 1 << QStringList{"CAFFÈ"};
        QTest::newRow("accented small letter") << Criteria{{"txtNome", "è"}} << 1 << QStringList{"caffè"};
        // The blank after abc is part of the criterion, so "abc d" in Pasta's note matches while
        // "xabc" in caffè's note doesn't.
        QTest::newRow("trailing blank of a criterion counts") << Criteria{{"txtNote", "abc "}} << 1
                                                              << QStringList{"Pasta"};
        // Worked case: K counts only the non-blank criterion, so it is 1, and a card is listed
        // when at least K criteria match. Miele abc enters by its name; CAFFÈ, Pasta and Vino
        // rosso enter by a blank in their notes; caffè, whose note "xabc" has no blank, stays out.
        QTest::newRow("blank criterion does not raise K but matches")
            << Criteria{{"txtNome", "abc"}, {"txtNote", " "}} << 1
            << QStringList{"CAFFÈ", "Miele abc", "Pasta", "Vino rosso"};
        // Value boxes search values only: Prezzo is a caption of Vino rosso, so nothing is found.
        QTest::newRow("a word only in captions") << Criteria{{"txtValore01", "prezzo"}} << 1 << QStringList{};
        // K is 2 here, so a card must match both criteria; with "13" in the next row the same card
        // matches only one and is left out.
        QTest::newRow("both criteria needed") << Criteria{{"txtNome", "vino"}, {"txtValore01", "12"}} << 2
                                              << QStringList{"Vino rosso"};
        QTest::newRow("one of two criteria is not enough") << Criteria{{"txtNome", "vino"}, {"txtValore01", "13"}}
                                                           << 2 << QStringList{};
        QTest::newRow("field as stored, untrimmed") << Criteria{{"txtNome", "  sp"}} << 1 << QStringList{"spazi"};
        QTest::newRow("last box searches the last value") << Criteria{{"txtValore08", "fine"}} << 1
                                                          << QStringList{"Pasta"};
        QTest::newRow("second value") << Criteria{{"txtValore02", "tosc"}} << 1 << QStringList{"Olio Rosso"};
        // A character the code page can't hold finds no card, whereas the typed question mark in
        // the next row finds "Che?".
        QTest::newRow("character outside the code page") << Criteria{{"txtNome", "中"}} << 1 << QStringList{};
        QTest::newRow("question mark") << Criteria{{"txtNome", "?"}} << 1 << QStringList{"Che?"};
    }
    void criteria()
    {
        QFETCH(Criteria, criteria);
        QFETCH(int, k);
        QFETCH(QStringList, listed);
        writeArchive(criteriaCards());
        openSearch();
        searchFor(criteria);
        // After the search the results panel replaces the start panel, focus moves to the find
        // box, no message is shown, and lblTrovate counts the listed lines.
        QCOMPARE(labelText(m_w.get(), "lblConta"), QString::number(k));
        QCOMPARE(names(m_w->lstRecords()->items()), listed);
        QCOMPARE(labelText(m_w.get(), "lblTrovate"),
                 QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(listed.size()));
        QVERIFY(find(m_w.get(), "panContainer")->isVisible());
        QVERIFY(!find(m_w.get(), "panAvvio")->isVisible());
        QCOMPARE(QApplication::focusWidget(), find(m_w.get(), "txtTrova"));
        QVERIFY(m_messages->shown().isEmpty());
    }

    void countAndLook_data()
    {
        QTest::addColumn<int>("cards");
        // -1 writes no record file at all, so the search runs against a missing file.
        QTest::newRow("no file") << -1;
        QTest::newRow("one card") << 1;
        QTest::newRow("forty cards") << 40;
    }
    void countAndLook()
    {
        QFETCH(int, cards);
        if (cards >= 0)
            writeAll(ArchiveFiles::recordFile(), ::cards(cards));
        openSearch();
        search(m_w.get());
        // The missing file lists no line, so it counts as 0.
        const int n = std::max(cards, 0);
        QCOMPARE(labelText(m_w.get(), "lblTrovate"), QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(n));
        QVERIFY(QFile::exists(ArchiveFiles::recordFile())); // created empty when missing
        ListBox *lst = m_w->lstRecords();
        QCOMPARE(lst->count(), n);
        // A freshly filled list has no selection.
        QCOMPARE(lst->selectedIndex(), -1);
        if (n == 0)
            return;
        // Every item in Courier New 12, black, 1600 wide, scrolled sideways.
        const QModelIndex first = lst->model()->index(0, 0);
        const QFont font = first.data(Qt::FontRole).value<QFont>();
        QCOMPARE(font.family(), QStringLiteral("Courier New"));
        QCOMPARE(font.pixelSize(), 12);
        QCOMPARE(first.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
        // Each item is 1600 pixels wide, far wider than the 801-pixel list, which brings up the
        // horizontal scroll bar checked next.
        QCOMPARE(lst->visualRect(first).width(), 1600);
        QVERIFY(lst->horizontalScrollBar()->isVisible());
        QVERIFY(lst->horizontalScrollBar()->maximum() > 0);
        // The line keeps its trailing blanks in the list.
        QCOMPARE(lst->item(0), ResultLine::of(card(1)));
        QVERIFY(lst->item(0).endsWith(QStringLiteral("Valore02 1")));
    }

    void resultLine_data()
    {
        QTest::addColumn<TScheda>("card");
        QTest::addColumn<QString>("line");
        const QString blanks40(40, u' ');
        // Each line is the name in 35 columns, then "  Note: ", the note in 40 columns and two
        // blanks. Next comes caption 1 joined to value 1 by a blank, fitted to 30 columns, then
        // two blanks. Last is caption 2 joined to value 2 by a blank, neither cut nor padded. The
        // empty card thus ends in " " and has 35+8+40+2+30+2+1 = 118 characters.
        QTest::newRow("empty card") << TScheda() << QString(35, u' ') + "  Note: " + blanks40 + "  " + pad(" ", 30) + "  " + " ";
        // Titolo03 "mai" doesn't appear: only the first two caption and value pairs reach the
        // line.
        QTest::newRow("short fields")
            << makeCard({{F::Nome, "Vino"}, {F::Note, "rosso"}, {F::Titolo01, "Prezzo"}, {F::Valore01, "12"},
                         {F::Titolo02, "Annata"}, {F::Valore02, "2020"}, {F::Titolo03, "mai"}})
            << pad("Vino", 35) + "  Note: " + pad("rosso", 40) + "  " + pad("Prezzo 12", 30) + "  Annata 2020";
        // 30 N's and 20 letters make 50 characters; the name column keeps the first 35, ending in
        // ABCDE.
        const QString name50 = QStringLiteral("N").repeated(30) + QStringLiteral("ABCDEFGHIJKLMNOPQRST");
        const QString note = QStringLiteral("Una nota lunga che supera i quaranta caratteri della colonna");
        QTest::newRow("name and note cut") << makeCard({{F::Nome, name50}, {F::Note, note}})
                                           << name50.left(35) + "  Note: " + note.left(40) + "  " + pad(" ", 30) + "   ";
        // The caption is exactly 30 characters, so the join blank and "ottime" fall past the
        // column.
        QTest::newRow("first row cut at 30")
            << makeCard({{F::Titolo01, "Caratteristiche organolettiche"}, {F::Valore01, "ottime"}})
            << QString(35, u' ') + "  Note: " + blanks40 + "  Caratteristiche organolettiche   ";
        // Without a caption the join blank stays, so the value shows as " 12".
        QTest::newRow("first row without caption") << makeCard({{F::Valore01, "12"}})
                                                   << QString(35, u' ') + "  Note: " + blanks40 + "  " + pad(" 12", 30) + "   ";
        const QString t50 = QStringLiteral("T").repeated(50), v30 = QStringLiteral("V").repeated(30);
        // The second pair is never cut: 50 T's, a blank and 30 V's all reach the end of the line.
        QTest::newRow("second row whole") << makeCard({{F::Nome, "x"}, {F::Titolo02, t50}, {F::Valore02, v30}})
                                          << pad("x", 35) + "  Note: " + blanks40 + "  " + pad(" ", 30) + "  " + t50 + " " + v30;
        TScheda raw;
        // The leading blanks, the trailing blank and the tab are all trimmed away in the line.
        setRawField(raw, F::Nome, "  Vino \t");
        // The note is stored as raw bytes and must appear decoded and without its trailing blank,
        // as in the expected text.
        setRawField(raw, F::Note, "Caff\xE8 \x80");
        QTest::newRow("fields trimmed and decoded") << raw
            << pad("Vino", 35) + "  Note: " + pad("Caffè €", 40) + "  " + pad(" ", 30) + "   ";
        TScheda damaged;
        // A name of 50 d's with a length byte of 255: the line still gets 35 d's in the name
        // column, and every other column is as for an empty card.
        setRawField(damaged, F::Nome, QByteArray(50, 'd'), 255);
        QTest::newRow("length byte beyond the field") << damaged
            << QString(35, u'd') + "  Note: " + blanks40 + "  " + pad(" ", 30) + "   ";
    }
    void resultLine()
    {
        QFETCH(TScheda, card);
        QFETCH(QString, line);
        QCOMPARE(ResultLine::of(card), line);
        // The same builder first builds a card with 50-character fields, then the row's card, so
        // nothing left from the longer build may show in the result.
        ResultLine reused;
        reused.build(makeCard({{F::Nome, QString(50, u'z')}, {F::Titolo02, QString(50, u'z')}}));
        QCOMPARE(reused.build(card).toString(), line);
    }

    void listOrder_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("order"); // -1: a first, 0: equal, 1: b first
        QTest::newRow("letters") << "abc" << "abd" << -1;
        QTest::newRow("case folded") << "Vino" << "vINO" << 0;
        QTest::newRow("beginning first") << "Vino" << "Vino rosso" << -1;
        QTest::newRow("trailing blank after") << "Vino" << "Vino " << -1;
        // The order isn't plain character codes: a small letter goes before capital Z, underscore
        // and bracket, which come earlier in ASCII. The blank and the digits still go before
        // letters, and accented letters go after z.
        QTest::newRow("small letter before capital Z") << "a" << "Z" << -1;
        QTest::newRow("small letter before underscore") << "b" << "_" << -1;
        QTest::newRow("small letter before bracket") << "b" << "[" << -1;
        QTest::newRow("blank before letters") << " z" << "A" << -1;
        QTest::newRow("accented after z") << "z" << "à" << -1;
        QTest::newRow("accented capital before its small") << "È" << "è" << -1;
        QTest::newRow("digits before letters") << "9" << "a" << -1;
    }
    void listOrder()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, order);
        // lessThan must hold one way only, and for equal strings both directions are false.
        QCOMPARE(ListBox::lessThan(a, b), order < 0);
        QCOMPARE(ListBox::lessThan(b, a), order > 0);
        // A line added on its own goes to its place, after the lines equal to it.
        for (const QStringList &adds : {QStringList{a, b}, QStringList{b, a}}) {
            ListBox box(nullptr, QStringLiteral("lstProva"), {0, 0, 100, 100});
            for (const QString &line : adds)
                box.add(line);
            // Equal lines keep the order they were added in, so for them the expected list is the
            // add order itself.
            const QStringList expected = order < 0 ? QStringList{a, b} : order > 0 ? QStringList{b, a} : adds;
            QCOMPARE(box.items(), expected);
        }
        // Fields are stored trimmed: only trimmed names can show the order in the window.
        if (order == 0 || a != a.trimmed() || b != b.trimmed())
            return;
        // In the window's list, whatever order the cards have in the file.
        writeArchive({makeCard({{F::Nome, order < 0 ? b : a}}), makeCard({{F::Nome, order < 0 ? a : b}})});
        // The two cards were written in the reverse of list order, so the window's list has to
        // sort them itself.
        openSearch();
        search(m_w.get());
        QCOMPARE(names(m_w->lstRecords()->items()), (QStringList{order < 0 ? a : b, order < 0 ? b : a}));
    }

    void findInList_data()
    {
        QTest::addColumn<QStringList>("keys");   // typed before each click on Trova
        QTest::addColumn<QList<int>>("selected"); // the selected line after it
        // Lines: Alfa vino, Beta, Delta vino, Epsilon, Gamma.
        QTest::newRow("stepping and wrapping") << QStringList{"vino", "vino", "vino"} << QList<int>{0, 2, 0};
        // Stepping goes 0, 2, then wraps to 0; changing only the case keeps the key the same, so
        // the search goes on from the current line instead of starting again.
        QTest::newRow("other capitals go on") << QStringList{"vino", "VINO", "Vino"} << QList<int>{0, 2, 0};
        QTest::newRow("another key starts again") << QStringList{"vino", "vino", "vin"} << QList<int>{0, 2, 0};
        // A single match stays selected on every click.
        QTest::newRow("only match stays") << QStringList{"gamma", "gamma"} << QList<int>{4, 4};
        // A key with no hit leaves the last selection in place.
        QTest::newRow("no hit keeps the selection") << QStringList{"delta", "zeta"} << QList<int>{2, 2};
        // With nothing selected an empty key selects the first line; in the next row, with a line
        // already selected, it finds nothing and leaves that line selected.
        QTest::newRow("empty key selects the first") << QStringList{""} << QList<int>{0};
        QTest::newRow("empty key finds nothing") << QStringList{"eps", ""} << QList<int>{3, 3};
        // The key is found anywhere in the line, here in Beta's note "nota B", with case ignored.
        QTest::newRow("found in the note") << QStringList{"nota b"} << QList<int>{1};
        // The name column is padded with blanks, so "vino " matches "Alfa vino" followed by its
        // padding.
        QTest::newRow("blank of the key counts") << QStringList{"vino "} << QList<int>{0};
    }
    void findInList()
    {
        QFETCH(QStringList, keys);
        QFETCH(QList<int>, selected);
        // The cards are written out of order, and the list must show them sorted, as checked next.
        writeArchive({makeCard({{F::Nome, "Gamma"}}), makeCard({{F::Nome, "Delta vino"}}),
                      makeCard({{F::Nome, "Beta"}, {F::Note, "nota B"}}), makeCard({{F::Nome, "Epsilon"}}),
                      makeCard({{F::Nome, "Alfa vino"}})});
        openSearch();
        search(m_w.get());
        QCOMPARE(names(m_w->lstRecords()->items()), (QStringList{"Alfa vino", "Beta", "Delta vino", "Epsilon", "Gamma"}));
        for (qsizetype i = 0; i < keys.size(); ++i) {
            type(m_w.get(), "txtTrova", keys[i]);
            click(m_w.get(), "btnTrova");
            QCOMPARE(m_w->lstRecords()->selectedIndex(), selected[i]);
        }
        QVERIFY(m_messages->shown().isEmpty());
    }

    void findKeysAndEmptyList()
    {
        writeArchive({makeCard({{F::Nome, "Alfa"}}), makeCard({{F::Nome, "Beta"}})});
        openSearch();
        search(m_w.get());
        // Return in the find box only hands over to Trova; Return there finds.
        type(m_w.get(), "txtTrova", "beta");
        // Return in the find box only moves the focus to Trova and selects nothing.
        QTest::keyClick(find(m_w.get(), "txtTrova"), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), find(m_w.get(), "btnTrova"));
        QCOMPARE(m_w->lstRecords()->selectedIndex(), -1);
        // Return on the focused Trova button runs the find and selects Beta at index 1.
        QTest::keyClick(find(m_w.get(), "btnTrova"), Qt::Key_Return);
        QCOMPARE(m_w->lstRecords()->selectedIndex(), 1);
        // Destroys the first window before the archive is rewritten empty.
        m_w.reset();

        // An empty list answers with the message and nothing else.
        writeArchive({});
        openSearch();
        search(m_w.get());
        type(m_w.get(), "txtTrova", "beta");
        click(m_w.get(), "btnTrova");
        // The message has type Custom, and the window stays open afterwards.
        QCOMPARE(m_messages->texts(), QStringList{kEmptyList});
        QCOMPARE(m_messages->lastType(), Messages::Type::Custom);
        QVERIFY(m_w->isVisible());
    }

    void framesAndReturnChain()
    {
        writeArchive({makeCard({{F::Nome, "Alfa"}})});
        openSearch();
        const char *chain[][2] = {{"txtNome", "effCampo01"},     {"txtNote", "effCampo02"},
                                  {"txtValore01", "effCampo09"}, {"txtValore02", "effCampo10"},
                                  {"txtValore03", "effCampo05"}, {"txtValore04", "effCampo06"},
                                  {"txtValore05", "effCampo07"}, {"txtValore06", "effCampo08"},
                                  {"txtValore07", "effCampo03"}, {"txtValore08", "effCampo04"}};
        // Eleven presses: the tenth Return, from txtValore08, must bring the focus back to
        // txtNome, and the eleventh step checks that wrap.
        for (int i = 0; i <= 10; ++i) {
            const auto &[box, frame] = chain[i % 10];
            QCOMPARE(QApplication::focusWidget(), find(m_w.get(), box));
            // Exactly one frame is visible: the frame of the box holding the focus.
            for (const auto &other : chain)
                QCOMPARE(find(m_w.get(), other[1])->isVisible(), other[1] == frame);
            QTest::keyClick(find(m_w.get(), box), Qt::Key_Return);
        }
        // Other keys leave the focus where it is; Return never starts the search.
        QTest::keyClick(find(m_w.get(), "txtNote"), Qt::Key_X);
        QCOMPARE(QApplication::focusWidget(), find(m_w.get(), "txtNote"));
        // Still on the start panel with an empty list, so none of the eleven Returns started a
        // search.
        QVERIFY(find(m_w.get(), "panAvvio")->isVisible());
        QCOMPARE(m_w->lstRecords()->count(), 0);
    }

    void waitingLineAndSearchFailure()
    {
        // A folder named Etichette.pro in the working folder makes the search fail with the access
        // message.
        QVERIFY(QDir(m_folder->path()).mkdir(QStringLiteral("Etichette.pro")));
        openSearch();
        QWidget *cerca = find(m_w.get(), "btnCerca");
        // The press alone shows the waiting line before any message appears; the search runs on
        // release.
        QTest::mousePress(cerca, Qt::LeftButton);
        QVERIFY(find(m_w.get(), "lblAttendere")->isVisible());
        QVERIFY(m_messages->shown().isEmpty());
        QTest::mouseRelease(cerca, Qt::LeftButton);
        QCOMPARE(m_messages->texts(), QStringList{kAccessError});
        QCOMPARE(m_messages->lastType(), Messages::Type::Custom);
        QVERIFY(find(m_w.get(), "panAvvio")->isVisible());
        QVERIFY(!find(m_w.get(), "panContainer")->isVisible());
        // The waiting line is left showing after the failure.
        QVERIFY(find(m_w.get(), "lblAttendere")->isVisible());

        // The search can be run again.
        QVERIFY(QDir(m_folder->path()).rmdir(QStringLiteral("Etichette.pro")));
        // Once the folder is gone and an archive is written, the same window searches again
        // without being reopened.
        writeArchive({makeCard({{F::Nome, "Alfa"}})});
        search(m_w.get());
        QCOMPARE(names(m_w->lstRecords()->items()), QStringList{"Alfa"});
        QVERIFY(find(m_w.get(), "panContainer")->isVisible());
        // The only message is still the one from the failed search.
        QCOMPARE(m_messages->shown().size(), 1);
    }

    void doubleClickLoadsTheLastEqualCard_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("first of the two lines") << 0;
        QTest::newRow("second of the two lines") << 1;
    }
    void doubleClickLoadsTheLastEqualCard()
    {
        QFETCH(int, row);
        // Cards 2 and 4 differ only in fields the line does not show.
        auto twin = [](const QString &caption, const QString &value) {
            return makeCard({{F::Nome, "Vino"}, {F::Note, "rosso"}, {F::Titolo01, "Prezzo"}, {F::Valore01, "12"},
                             {F::Titolo03, caption}, {F::Valore08, value}});
        };
        writeArchive({makeCard({{F::Nome, "Acqua"}}), twin("Annata", "prima"), makeCard({{F::Nome, "Olio"}}),
                      twin("Vitigno", "seconda")});
        // Photos are stored by card number, blue for card 2 and red for card 4, so the picture
        // shown tells which twin was loaded.
        QVERIFY(Images::save(solid(366, 274, Qt::blue), ArchiveFiles::photoFile("2")));
        QVERIFY(Images::save(solid(366, 274, Qt::red), ArchiveFiles::photoFile("4")));
        markArchiveWindow();
        openSearch();
        type(m_w.get(), "txtNome", "vino");
        search(m_w.get());
        QCOMPARE(m_w->lstRecords()->count(), 2);
        // Both lines are the same text, so the line alone can't tell the two cards apart.
        QCOMPARE(m_w->lstRecords()->item(0), m_w->lstRecords()->item(1));
        doubleClickLine(*m_w, row);

        // Whichever of the two lines is double clicked, card 4 fills the fields, position and
        // photo, because it is the last card in the file with that line.
        QVERIFY(!m_w->isVisible());
        const TScheda expected = twin("Vitigno", "seconda");
        for (int f = 0; f < TScheda::FieldCount; ++f)
            QCOMPARE(frmArchivioDati->edit(F(f))->text(), expected.text(F(f)));
        QCOMPARE(frmArchivioDati->lblPosizione()->text(), QStringLiteral("4"));
        // The live preview followed the boxes.
        QCOMPARE(frmArchivioDati->findChild<QLabel *>("titTitolo03")->text(), QStringLiteral("Vitigno"));
        // Compared by a mean difference under 8 rather than by exact equality.
        QVERIFY(meanAbsDiff(frmArchivioDati->imgFoto()->bitmap(), solid(366, 274, Qt::red)) < 8);
        // The product image shows the same picture as the photo.
        QVERIFY(samePicture(frmArchivioDati->imgProdotto(), frmArchivioDati->imgFoto()));
        QVERIFY(m_messages->shown().isEmpty());
        QCOMPARE(m_w->lstRecords()->count(), 0); // the close emptied the list
    }

    void doubleClickFindsItsCardByTheLine()
    {
        // long35 is exactly 35 characters, so the digit added to it falls past the name column.
        const QString long35 = QStringLiteral("Vino rosso dei colli piacentini DOC");
        QList<TScheda> cards{
            makeCard({{F::Note, "solo nota"}}),
            makeCard({{F::Nome, "Vino"}, {F::Note, "rosso"}}),
            makeCard({{F::Nome, "Vino"}, {F::Note, "bianco"}}),
            makeCard({{F::Nome, "Vino"}, {F::Note, "rosso"}, {F::Titolo01, "Prezzo"}}),
            makeCard({{F::Nome, long35 + "1"}}),
            makeCard({{F::Nome, long35 + "2"}}), // equal to the card before: the name is cut at 35
            makeCard({{F::Note, "solo nota"}}),
        };
        setRawField(cards[6], F::Nome, " \t"); // blanks only: equal to the first card
        writeArchive(cards);
        // The card each card's line loads: the last card in the file with the same line.
        const int loads[] = {7, 2, 3, 4, 6, 6, 7};
        // Worked from loads: cards 1 and 7 give one line, and both load 7; cards 5 and 6 give one
        // line, and both load 6; cards 2, 3 and 4 differ in note or first row, so each loads
        // itself.
        for (int k = 1; k <= 7; ++k) {
            // The double click closes the window, so each round opens a fresh one, and the
            // assignment to m_w destroys the previous one.
            openSearch();
            search(m_w.get());
            // The line is located by its text because the sorted list order differs from the file
            // order.
            const int row = m_w->lstRecords()->items().indexOf(ResultLine::of(cards[k - 1]));
            QVERIFY(row >= 0);
            doubleClickLine(*m_w, row);
            QCOMPARE(frmArchivioDati->lblPosizione()->text(), QString::number(loads[k - 1]));
            // The position label holds the loaded card's 1-based place in the file.
            QCOMPARE(frmArchivioDati->edit(F::Nome)->text(), cards[loads[k - 1] - 1].text(F::Nome));
        }
    }

    void doubleClickWithoutPhotoGivesPlaceholder()
    {
        writeArchive({makeCard({{F::Nome, "Vino"}, {F::Note, "rosso"}})});
        markArchiveWindow();
        openSearch();
        search(m_w.get());
        doubleClickLine(*m_w, 0);
        QCOMPARE(frmArchivioDati->edit(F::Note)->text(), QStringLiteral("rosso"));
        QCOMPARE(frmArchivioDati->lblPosizione()->text(), QStringLiteral("1"));
        // Without a photo file both image boxes show the imgBianco picture.
        QVERIFY(samePicture(frmArchivioDati->imgFoto(), frmArchivioDati->imgBianco()));
        QVERIFY(samePicture(frmArchivioDati->imgProdotto(), frmArchivioDati->imgBianco()));
    }

    void doubleClickWithForeignCallerTag_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("writes");
        // Only a tag that reads "archiviodati" after trimming writes into the archive window; the
        // design text, capitals and another key all leave it untouched.
        QTest::newRow("design text") << "lblMemory" << false;
        QTest::newRow("capitals") << "ARCHIVIODATI" << false;
        QTest::newRow("a slot key") << "etichette_g_a" << false;
        QTest::newRow("tag with blanks around") << "  archiviodati " << true;
    }
    void doubleClickWithForeignCallerTag()
    {
        QFETCH(QString, tag);
        QFETCH(bool, writes);
        writeArchive({makeCard({{F::Nome, "Vino"}})});
        markArchiveWindow();
        openSearch(tag);
        search(m_w.get());
        doubleClickLine(*m_w, 0);
        // In every case the window closes and no message appears.
        QVERIFY(!m_w->isVisible());
        QCOMPARE(archiveWindowUntouched(), !writes);
        QVERIFY(m_messages->shown().isEmpty());
    }

    void doubleClickFailuresCloseSilently_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("no line selected") << "selection";
        QTest::newRow("record file gone unreadable") << "file";
    }
    void doubleClickFailuresCloseSilently()
    {
        QFETCH(QString, failure);
        writeArchive({makeCard({{F::Nome, "Vino"}})});
        markArchiveWindow();
        openSearch();
        search(m_w.get());
        ListBox *lst = m_w->lstRecords();
        QPoint at = lst->visualRect(lst->model()->index(0, 0)).center();
        if (failure == QLatin1String("selection")) {
            // Aims below the only line, so the double click selects nothing.
            at.setY(lst->viewport()->height() - 5); // below the only line
        } else {
            // A single click selects the line first; then the record file is removed and a folder
            // named Etichette.pro is made, so loading the card must fail.
            QTest::mouseClick(lst->viewport(), Qt::LeftButton, {}, at);
            QVERIFY(QFile::remove(ArchiveFiles::recordFile()));
            QVERIFY(QDir(m_folder->path()).mkdir(QStringLiteral("Etichette.pro")));
        }
        QTest::mouseDClick(lst->viewport(), Qt::LeftButton, {}, at);
        // Either failure closes the window without a message and without touching the archive
        // window.
        QVERIFY(!m_w->isVisible());
        QVERIFY(archiveWindowUntouched());
        QVERIFY(m_messages->shown().isEmpty());
    }

    void damagedRecordFile()
    {
        TScheda odd = makeCard({{F::Nome, "Vino"}});
        // Length bytes above the stored text: 250 n's marked 255, and 30 v's marked 200.
        setRawField(odd, F::Note, QByteArray(250, 'n'), 255);
        setRawField(odd, F::Valore02, QByteArray(30, 'v'), 200);
        // Two cards followed by 100 extra bytes of 0x7f; the list must show just the two cards,
        // sorted by name.
        writeAll(ArchiveFiles::recordFile(), odd.bytes() + card(2).bytes() + QByteArray(100, '\x7f'));
        markArchiveWindow();
        openSearch();
        search(m_w.get());
        QCOMPARE(names(m_w->lstRecords()->items()), (QStringList{"Scheda 2", "Vino"}));
        doubleClickLine(*m_w, 1);
        // The archive window gets all 250 n's of the note, more than the 40 the line shows.
        QCOMPARE(frmArchivioDati->edit(F::Note)->text(), QString(250, u'n'));
        QCOMPARE(frmArchivioDati->lblPosizione()->text(), QStringLiteral("1"));
    }

    void summaryPrint_data()
    {
        QTest::addColumn<int>("cards");
        QTest::addColumn<double>("memoHeight");
        QTest::addColumn<double>("bandHeight");
        // Memo height grows with the line count: 100 lines give 1282.2 units, 12.822 per line, and
        // in both rows the band is 10 units taller than the memo.
        QTest::newRow("empty list") << 0 << 0.0 << 10.0;
        QTest::newRow("100 lines") << 100 << 1282.2 << 1292.2;
    }
    void summaryPrint()
    {
        QFETCH(int, cards);
        QFETCH(double, memoHeight);
        QFETCH(double, bandHeight);
        FakeReportOutput output;
        writeAll(ArchiveFiles::recordFile(), ::cards(cards));
        openSearch();
        search(m_w.get());
        // Stampa goes straight to print: one print call and no preview.
        click(m_w.get(), "btnStampa");

        QCOMPARE(output.printCount(), 1);
        QCOMPARE(output.previewCount(), 0);
        QCOMPARE(output.calls().front().reportName, QStringLiteral("Riepilogo dati"));
        Report &r = m_w->frxReport();
        QCOMPARE(r.findMemo("txtTitolo")->text(), QStringLiteral("Riepilogo etichette in archivio"));
        // The memo receives the list's lines unchanged.
        QCOMPARE(r.findMemo("txtRiepilogo")->lines(), m_w->lstRecords()->items());
        QVERIFY(qAbs(r.findMemo("txtRiepilogo")->heightUnits() - memoHeight) < 1e-6);
        QVERIFY(qAbs(r.findBand("MasterData")->heightUnits() - bandHeight) < 1e-6);

        // The printed pages carry every line, trailing blanks included, in list order.
        QStringList printed;
        const auto pages = output.lastPages();
        for (const auto &page : pages) {
            for (const auto &o : page.objects) {
                if (o->name() == QLatin1String("txtRiepilogo"))
                    printed << static_cast<const ReportMemo &>(*o).lines();
            }
        }
        QCOMPARE(printed, m_w->lstRecords()->items());
        // Only the 100-line list runs past one page.
        QCOMPARE(pages.size() > 1, cards == 100);
        // Printing leaves the window open on the results panel.
        QVERIFY(m_w->isVisible());
        QVERIFY(find(m_w.get(), "panContainer")->isVisible());
    }

    void openedFromTheArchiveWindow()
    {
        writeArchive({makeCard({{F::Nome, "Acqua"}}), makeCard({{F::Nome, "Vino"}, {F::Valore03, "rosso"}})});
        frmArchivioDati->show();
        QVERIFY(QTest::qWaitForWindowActive(frmArchivioDati));
        // withModal runs the first function, which opens the window through the archive window's
        // Trova button, then runs the second against the open modal window.
        withModal<TfrmTrovaEtichette>([] { click(frmArchivioDati, QStringLiteral("btnTrova")); },
                                      [](TfrmTrovaEtichette *w) {
                                          QCOMPARE(w->parentWidget(), static_cast<QWidget *>(frmArchivioDati));
                                          // Opened application-modal, parented to the archive
                                          // window and tagged archiviodati.
                                          QCOMPARE(w->windowModality(), Qt::ApplicationModal);
                                          QCOMPARE(w->lblMemory()->text(), QStringLiteral("archiviodati"));
                                          // The upper case criterion still finds "rosso" in
                                          // Valore03 of the second card.
                                          type(w, "txtValore03", "ROSSO");
                                          search(w);
                                          doubleClickLine(*w, 0);
                                      });
        QCOMPARE(frmArchivioDati->edit(F::Nome)->text(), QStringLiteral("Vino"));
        QCOMPARE(frmArchivioDati->lblPosizione()->text(), QStringLiteral("2"));
        // The window is destroyed once it closes, leaving no child behind.
        QVERIFY(frmArchivioDati->findChildren<TfrmTrovaEtichette *>().isEmpty()); // destroyed after use

        // A new opening starts afresh.
        withModal<TfrmTrovaEtichette>([] { click(frmArchivioDati, QStringLiteral("btnTrova")); },
                                      [](TfrmTrovaEtichette *w) {
                                          // The boxes start empty and the start panel shows,
                                          // because each opening builds a new window.
                                          QCOMPARE(find<EditBox>(w, "txtValore03")->text(), QString());
                                          QVERIFY(find(w, "panAvvio")->isVisible());
                                          click(w, QStringLiteral("btnAnnulla"));
                                      });
        QVERIFY(frmArchivioDati->findChildren<TfrmTrovaEtichette *>().isEmpty());
        QVERIFY(m_messages->shown().isEmpty());
    }
};

// QTEST_MAIN creates the application object and runs every test function of TstSearch; the moc
// include is needed because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TstSearch)
#include "tst_search.moc"
