/*
 * Checks the label export window from end to end: its fixed layout, its 19-column grid filled once
 * from the record file, the hints on its status line, the windows it opens and is opened from, and
 * the HTML table file it writes. Each test starts from the fixture's setUp with the Opener double,
 * which provides m_folder as the program folder, m_messages holding prepared answers, and m_opener
 * recording what is opened. A typical test writes the record file, calls open(), queues answers
 * through clickExport and compares the written bytes with kHead, row() and kTail. Grid cells are
 * read as cell(column, row), while the model's index takes the row first.
 */
#include "app/HelpTopics.h"
#include "app/TfrmAvvio.h"
#include "app/TfrmGuida.h"
#include "archive/ArchiveFiles.h"
#include "archive/ExcelExport.h"
#include "archive/TScheda.h"
#include "archive/TfrmArchivioDati.h"
#include "archive/TfrmExpEtichette.h"
#include "platform/AppPaths.h"
#include "platform/ImageBox.h"
#include "platform/Shape.h"
#include "platform/StringGrid.h"
#include "tests/support/FileBytes.h"
#include "tests/support/RecordFixtures.h"
#include "tests/support/WindowTest.h"
#include "tests/support/WindowTestFixture.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using Messages::Button;

namespace {

// Both questions are confirmations; kFailed is shown as a plain message box with only Ok, as the
// failure test checks.
const QString kAsk = QStringLiteral(
    "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di schede presenti in "
    "archivio.\r\n\r\nSi vuole esportare i dati adesso?");
const QString kDone = QStringLiteral(
    "Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");
const QString kFailed = QStringLiteral(
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
    "Accertarsi che il file di Excel non sia già aperto.");

// The file up to the first data row.
const QByteArray kHead =
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
    "xmlns=\"http://www.w3.org/TR/REC-html40\"><head>"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
    "<!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>"
    "<x:Name>Riepilogo Etichette</x:Name><x:WorksheetOptions><x:Selected/><x:Panes><x:Pane>"
    "<x:Number>1</x:Number><x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes>"
    "<x:ProtectContents>False</x:ProtectContents><x:ProtectObjects>False</x:ProtectObjects>"
    "<x:ProtectScenarios>False</x:ProtectScenarios></x:WorksheetOptions></x:ExcelWorksheet>"
    "</x:ExcelWorksheets></x:ExcelWorkbook></xml><![endif]--></head><body><table x:str><tr>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Nome etichetta</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=300>Note</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Titolo 1</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Valore 1</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Titolo 2</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Valore 2</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Titolo 3</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Valore 3</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Titolo 4</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Valore 4</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Titolo 5</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Valore 5</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Titolo 6</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Valore 6</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Titolo 7</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Valore 7</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Titolo 8</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=250>Valore 8</td>"
    "</tr>";
const QByteArray kTail = "</table></body></html>";

// A data row of the file: the 18 cells in the file's column order.
QByteArray row(const QList<QByteArray> &cells)
{
    // Always writes 18 cells: cells.value(c) yields an empty array past the end of the list, so
    // row({}) is an empty row and row({"a"}) is "a" followed by 17 empty cells.
    QByteArray out = "<tr>";
    for (int c = 0; c < 18; ++c)
        out += "<td style=\"text-align: left;\">" + cells.value(c) + "</td>";
    return out + "</tr>";
}

QString exportPath()
{
    // exeFolder() is joined without a separator, so it must already end in one; the opener check
    // expects m_folder's path plus /Etichette.xls.
    return AppPaths::exeFolder() + QStringLiteral("Etichette.xls");
}

// A field stored as it is, blanks included, as no save of the program would store it.
void putRaw(TScheda &card, TScheda::Field f, const QByteArray &bytes)
{
    // The byte at the field's offset is the length and the text bytes follow it; nothing is
    // trimmed, and the length is not checked against the field's width.
    card.bytes()[TScheda::offset(f)] = char(bytes.size());
    for (int i = 0; i < bytes.size(); ++i)
        card.bytes()[TScheda::offset(f) + 1 + i] = bytes.at(i);
}

// Two cards: the second with blanks around its fields and the code page's own letters.
QByteArray twoCards()
{
    TScheda one;
    one.setText(TScheda::Nome, QStringLiteral("Vino rosso"));
    one.setText(TScheda::Note, QStringLiteral("Annata 2019"));
    one.setText(TScheda::Titolo01, QStringLiteral("Gradazione"));
    one.setText(TScheda::Valore01, QStringLiteral("13,5%"));
    one.setText(TScheda::Valore08, QStringLiteral("€ 12,00"));
    TScheda two;
    // The raw byte after Caff shows in the grid as an accented letter and is written back to the
    // file unchanged.
    putRaw(two, TScheda::Nome, "  Caff\xE8 \t");
    putRaw(two, TScheda::Note, " Tostato & macinato <bio> ");
    putRaw(two, TScheda::Titolo03, "Origine\r\n");
    putRaw(two, TScheda::Valore03, "\"Brasile\"");
    return one.bytes() + two.bytes();
}

// The file of twoCards(), byte for byte.
QByteArray twoCardsFile()
{
    // Cells are trimmed and &, < and > become entities; the second row lists only its first eight
    // cells, with Titolo 3 and Valore 3 as the seventh and eighth, and row() pads the rest.
    return kHead
        + row({"Vino rosso", "Annata 2019", "Gradazione", "13,5%", "", "", "", "", "", "", "", "", "", "", "", "", "",
               "\x80 12,00"})
        + row({"Caff\xE8", "Tostato &amp; macinato &lt;bio&gt;", "", "", "", "", "Origine", "\"Brasile\""}) + kTail;
}

QStringList folderEntries(const QString &path)
{
    // Sorted by name and including hidden and system entries, so any leftover temporary file
    // changes the list.
    return QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

// Moves the mouse to a point of the window: the event goes where the system
// would send it, to the control under the point (or the window itself).
void hoverAt(QWidget *window, const QPoint &pos)
{
    // childAt picks the deepest control under the point, falling back to the window itself; the
    // position is then mapped into that control so it sees local coordinates.
    QWidget *target = window->childAt(pos);
    if (!target)
        target = window;
    const QPointF local = target->mapFrom(window, QPointF(pos));
    QMouseEvent move(QEvent::MouseMove, local, target->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(target, &move);
}

// The middle of a control, in its window's coordinates.
QPoint centreOf(QWidget *w)
{
    return w->mapTo(w->window(), w->rect().center());
}

} // namespace

// Adds helpers to the fixture for opening the window, finding its controls and clicking the export
// command with prepared answers.
class TstExport : public QObject, protected WindowTestFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void design();
    void gridColumns();
    void gridShowsTheArchiveTrimmed();
    void exportBytesOfTwoCards();
    void emptyOrMissingArchiveGivesTenEmptyRows_data();
    void emptyOrMissingArchiveGivesTenEmptyRows();
    void damagedRecordFileNeverCrashes_data();
    void damagedRecordFileNeverCrashes();
    void typedCellsAreExportedNotSaved();
    void escapingAndCodePage();
    void markupIsEscapedWhereverItStands_data();
    void markupIsEscapedWhereverItStands();
    void answeringNoWritesNothing();
    void failureLeavesNothingBehind_data();
    void failureLeavesNothingBehind();
    void exportingTwiceReplacesTheFile();
    void hints();
    void helpOpensTheExportTopic();
    void openedFromTheArchiveWindow();

private:
    // A fresh export window, shown (and so filled).
    TfrmExpEtichette *open();
    StringGrid *grid() const { return m_window->grdRecords(); }
    template <typename T = QWidget>
    T *control(const char *name) const
    {
        // Looks the control up by its object name inside the window under test.
        return find<T>(m_window.get(), QString::fromLatin1(name));
    }
    void clickExport(QList<Button> answers);

    // Owns the window under test; cleanup resets it before tearDown, so the window is gone before
    // the doubles are checked.
    std::unique_ptr<TfrmExpEtichette> m_window;
};

void TstExport::init()
{
    setUp(Opener);
}

void TstExport::cleanup()
{
    m_window.reset();
    tearDown(); // also fails on a prepared answer nobody asked for
}

TfrmExpEtichette *TstExport::open()
{
    // Each call replaces, and so destroys, any previous window; showing the new one fills its
    // grid.
    m_window = std::make_unique<TfrmExpEtichette>();
    m_window->show();
    return m_window.get();
}

void TstExport::clickExport(QList<Button> answers)
{
    // Answers are queued before the click, in the order the window asks: first the export
    // question, then whether to open the file.
    for (Button b : answers)
        m_messages->answer(b);
    click(control("cmdEsporta"));
}

void TstExport::design()
{
    TfrmExpEtichette *w = open();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->windowTitle(), QStringLiteral(" Esporta archivio etichette in Microsoft Excel"));
    QCOMPARE(w->size(), QSize(862, 560));
    // Equal minimum and maximum sizes make the window fixed in size.
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QVERIFY(!(w->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint
                                  | Qt::WindowMaximizeButtonHint)));
    // Solid #FFEEEDED in the margin around the panel.
    const QImage shot = w->grab().toImage();
    QCOMPARE(shot.pixelColor(4, 4), QColor(0xEE, 0xED, 0xED));
    QCOMPARE(shot.pixelColor(w->width() - 4, w->height() - 4), QColor(0xEE, 0xED, 0xED));

    auto *pan = control("panContainer");
    QCOMPARE(pan->size(), QSize(837, 533));
    QCOMPARE(pan->pos(), QPoint(12, 13));

    struct Place { const char *name; QRect box; bool clickable; };
    const Place places[] = {
        {"shpSfondo", {8, 8, 821, 65}, false},   {"imgLogo", {13, 13, 505, 55}, false},
        {"icoHand", {528, 32, 31, 25}, false},   {"cmdEsporta", {566, 15, 49, 50}, true},
        {"cmdGuida", {670, 13, 50, 55}, true},   {"cmdEsci", {766, 15, 40, 50}, true},
        {"grdRecords", {8, 80, 821, 409}, false}, {"shpInfo", {8, 493, 821, 32}, false},
    };
    for (const Place &p : places) {
        // Each control must exist, sit directly on the panel and have exactly the listed geometry.
        QWidget *c = control(p.name);
        QVERIFY2(c, p.name);
        QCOMPARE(c->parentWidget(), pan);
        QCOMPARE(c->geometry(), p.box);
        // Only ImageBox controls are checked for a picture, and for a pointing-hand cursor exactly
        // where the control is a command.
        if (auto *img = qobject_cast<ImageBox *>(c)) {
            QVERIFY2(!img->isEmpty(), p.name);
            QCOMPARE(img->cursor().shape(), p.clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
        }
    }
    // Fill colours of the white band and of the status bar.
    QCOMPARE(control<Shape>("shpSfondo")->fill(), QColor(Qt::white));
    QCOMPARE(control<Shape>("shpInfo")->fill(), QColor(0x6A, 0x5A, 0xCD));
    QLabel *info = w->panInfo();
    QCOMPARE(info->objectName(), QStringLiteral("panInfo"));
    QCOMPARE(info->pos(), QPoint(14, 499));
    QCOMPARE(info->text(), QStringLiteral("Esportazione archivio in Microsoft Excel."));
    QCOMPARE(info->font().pixelSize(), 12);
    QCOMPARE(info->palette().color(QPalette::WindowText), QColor(Qt::white));
    QCOMPARE(info->size(), info->sizeHint());
    QVERIFY(w->unboundHandlers().isEmpty());
}

void TstExport::gridColumns()
{
    open();
    struct Col { const char *name; const char *header; int width; bool editable; };
    const Col columns[] = {
        {"colNum", "N.", 60, false},           {"colNome", "Nome etichetta", 250, false},
        {"colNote", "Note", 350, false},        {"colTitolo01", "Titolo 1", 250, false},
        {"colValore01", "Valore 1", 250, true}, {"colTitolo02", "Titolo 2", 250, false},
        {"colValore02", "Valore 2", 250, true}, {"colTitolo03", "Titolo 3", 250, true},
        {"colValore03", "Valore 3", 250, false}, {"colTitolo04", "Titolo 4", 250, false},
        {"colValore04", "Valore 4", 250, false}, {"colTitolo05", "Titolo 5", 250, false},
        {"colValore05", "Valore 5", 250, true}, {"colTitolo06", "Titolo 6", 250, false},
        {"colValore06", "Valore 6", 250, false}, {"colTitolo07", "Titolo 7", 250, true},
        {"colValore07", "Valore 7", 250, true}, {"colTitolo08", "Titolo 8", 250, false},
        {"colValore08", "Valore 8", 250, true},
    };
    StringGrid *g = grid();
    // Nineteen columns: the number column plus the 18 columns of the file, so grid column c
    // becomes file cell c-1.
    QCOMPARE(g->columnCount(), 19);
    for (int c = 0; c < 19; ++c) {
        const Col &e = columns[c];
        QCOMPARE(g->column(c).name, QString::fromLatin1(e.name));
        QCOMPARE(g->column(c).header, QString::fromUtf8(e.header));
        QCOMPARE(g->model()->headerData(c, Qt::Horizontal).toString(), QString::fromUtf8(e.header));
        QCOMPARE(g->columnWidth(c), e.width);
        // Editability is checked on row 0 only, and the editable set follows the table rather than
        // any pattern.
        QCOMPARE(bool(g->model()->flags(g->model()->index(0, c)) & Qt::ItemIsEditable), e.editable);
    }
    // Rows 0 and 9 exist even here, because a grid with no cards holds ten rows.
    QCOMPARE(g->rowHeight(0), 21);
    QCOMPARE(g->rowHeight(9), 21);
    QVERIFY(g->alternatingRowColors());
}

void TstExport::gridShowsTheArchiveTrimmed()
{
    // twoCards() followed by the fixture's third card: cards(3) without its first two records,
    // giving three records in all.
    writeAll(ArchiveFiles::recordFile(), twoCards() + cards(3).mid(2 * TScheda::Size));
    const QByteArray before = readAll(ArchiveFiles::recordFile());
    open();
    StringGrid *g = grid();
    QCOMPARE(g->rowCount(), 3);
    QCOMPARE(g->cell(0, 0).toString(), QStringLiteral("1"));
    QCOMPARE(g->cell(1, 0).toString(), QStringLiteral("Vino rosso"));
    QCOMPARE(g->cell(18, 0).toString(), QStringLiteral("€ 12,00"));
    QCOMPARE(g->cell(0, 1).toString(), QStringLiteral("2"));
    // The raw name and note come back trimmed, with their markup as typed rather than escaped.
    QCOMPARE(g->cell(1, 1).toString(), QStringLiteral("Caffè"));
    QCOMPARE(g->cell(2, 1).toString(), QStringLiteral("Tostato & macinato <bio>"));
    // Captions and values interleave as in the grid's columns.
    QCOMPARE(g->cell(7, 1).toString(), QStringLiteral("Origine"));
    QCOMPARE(g->cell(8, 1).toString(), QStringLiteral("\"Brasile\""));
    QCOMPARE(g->cell(0, 2).toString(), QStringLiteral("3"));
    QCOMPARE(g->cell(1, 2).toString(), QStringLiteral("Scheda 3"));
    QCOMPARE(g->cell(9, 2).toString(), QStringLiteral("Titolo04 3"));
    QCOMPARE(g->cell(10, 2).toString(), QStringLiteral("Valore04 3"));
    // The model takes row then column, the reverse of cell(column, row), and yields the same text.
    QCOMPARE(g->model()->data(g->model()->index(2, 10)).toString(), QStringLiteral("Valore04 3"));
    // Read, and read only once: a card added while the window is open is not shown.
    writeAll(ArchiveFiles::recordFile(), before + card(4).bytes());
    // A second show must not refill the grid: the count stays at 3 although the file now holds
    // four cards.
    m_window->hide();
    m_window->show();
    QCOMPARE(g->rowCount(), 3);
    QVERIFY(m_messages->shown().isEmpty());
}

void TstExport::exportBytesOfTwoCards()
{
    writeAll(ArchiveFiles::recordFile(), twoCards());
    open();
    // Yes to exporting, and Yes to opening the file.
    clickExport({Button::Yes, Button::Yes});
    QCOMPARE(m_messages->texts(), (QStringList{kAsk, kDone}));
    QCOMPARE(m_messages->shown().at(0).type, Messages::Type::Confirmation);
    QCOMPARE(m_messages->shown().at(1).type, Messages::Type::Confirmation);
    const QByteArray bytes = readAll(exportPath());
    QCOMPARE(bytes, twoCardsFile());
    // The whole file is one line, with no CR or LF anywhere.
    QVERIFY(!bytes.contains('\n') && !bytes.contains('\r'));
    // The file's full path, in quotes, to the system's opener.
    QCOMPARE(m_opener->opened, QStringList{QLatin1Char('"') + m_folder->path() + QStringLiteral("/Etichette.xls\"")});
    QVERIFY(m_window->isVisible());

    // No to the second question: the file is written, nothing is opened.
    QVERIFY(QFile::remove(exportPath()));
    m_opener->opened.clear();
    clickExport({Button::Yes, Button::No});
    QCOMPARE(readAll(exportPath()), twoCardsFile());
    QVERIFY(m_opener->opened.isEmpty());
}

void TstExport::emptyOrMissingArchiveGivesTenEmptyRows_data()
{
    QTest::addColumn<bool>("missing");
    QTest::newRow("missing") << true;
    QTest::newRow("empty") << false;
}

void TstExport::emptyOrMissingArchiveGivesTenEmptyRows()
{
    QFETCH(bool, missing);
    if (!missing)
        writeAll(ArchiveFiles::recordFile(), {});
    open();
    // With no cards, the grid still shows ten blank rows, and they are exported as ten empty rows.
    QCOMPARE(grid()->rowCount(), 10);
    for (int c = 0; c < 19; ++c)
        QVERIFY(grid()->cell(c, 9).isEmpty());
    // A missing file is created empty, as by every reader.
    QVERIFY(QFileInfo(ArchiveFiles::recordFile()).isFile());
    QCOMPARE(QFileInfo(ArchiveFiles::recordFile()).size(), 0);

    clickExport({Button::Yes, Button::No});
    QByteArray expected = kHead;
    for (int r = 0; r < 10; ++r)
        expected += row({});
    QCOMPARE(readAll(exportPath()), expected + kTail);
}

void TstExport::damagedRecordFileNeverCrashes_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("firstName");

    // A partial record at the end is no card.
    QTest::newRow("odd length") << cards(2) + QByteArray(500, 'x') << 2 << QStringLiteral("Scheda 1");
    // Every length byte at 255: each field reads as its full width.
    QByteArray lengths(TScheda::Size, 'a');
    for (int f = 0; f < TScheda::FieldCount; ++f)
        lengths[TScheda::offset(TScheda::Field(f))] = char(0xFF);
    QTest::newRow("lengths beyond their fields") << lengths << 1 << QString(50, QLatin1Char('a'));
    QByteArray noise(3 * TScheda::Size, '\0');
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919 + 13) % 256);
    QTest::newRow("noise") << noise << 3 << QString();
}

void TstExport::damagedRecordFileNeverCrashes()
{
    QFETCH(QByteArray, file);
    QFETCH(int, rows);
    QFETCH(QString, firstName);
    writeAll(ArchiveFiles::recordFile(), file);
    open();
    // A partial trailing record gives no row, and the noise gives one row per full record.
    QCOMPARE(grid()->rowCount(), rows);
    // A null firstName skips the name check.
    if (!firstName.isNull())
        QCOMPARE(grid()->cell(1, 0).toString(), firstName);
    // The note cell never exceeds 250 characters, whatever its length byte says.
    QCOMPARE(grid()->cell(2, 0).size() <= 250, true);
    clickExport({Button::Yes, Button::No});
    const QByteArray bytes = readAll(exportPath());
    QVERIFY(bytes.startsWith(kHead) && bytes.endsWith(kTail));
    // One <tr> for the header row, plus one for each grid row.
    QCOMPARE(bytes.count("<tr>"), rows + 1);
    // Reading and exporting leave the record file exactly as it was, byte for byte.
    QCOMPARE(readAll(ArchiveFiles::recordFile()), file);
    QCOMPARE(m_messages->texts(), (QStringList{kAsk, kDone}));
}

void TstExport::typedCellsAreExportedNotSaved()
{
    writeAll(ArchiveFiles::recordFile(), twoCards());
    const QByteArray before = readAll(ArchiveFiles::recordFile());
    TfrmExpEtichette *w = open();
    w->activateWindow();
    StringGrid *g = grid();
    g->setFocus();
    QAbstractItemModel *m = g->model();

    // Typing into an editable cell (Valore 1 of card 2) replaces its text; Return ends the edit.
    g->setCurrentIndex(m->index(1, 4));
    QTest::keyClick(g, Qt::Key_A);
    auto *editor = qobject_cast<QLineEdit *>(g->indexWidget(m->index(1, 4)));
    QVERIFY(editor);
    QTest::keyClicks(editor, QStringLiteral("bc & d"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(g->cell(4, 1).toString(), QStringLiteral("abc & d")); // the edit ends once the key is handled

    // A read-only cell takes no typing.
    g->setCurrentIndex(m->index(0, 1));
    QTest::keyClick(g, Qt::Key_X);
    // No editor opens on a read-only cell, and its text stays unchanged.
    QVERIFY(!g->indexWidget(m->index(0, 1)));
    QCOMPARE(g->cell(1, 0).toString(), QStringLiteral("Vino rosso"));

    // An edit still open when the export is clicked is exported as typed, trimmed.
    g->setCurrentIndex(m->index(0, 18));
    // Space opens the editor with a blank, so after typing the cell holds " 9,90 "; the grid keeps
    // the blanks, while the file gets 9,90.
    QTest::keyClick(g, Qt::Key_Space);
    editor = qobject_cast<QLineEdit *>(g->indexWidget(m->index(0, 18)));
    QVERIFY(editor);
    QTest::keyClicks(editor, QStringLiteral("9,90 "));
    clickExport({Button::Yes, Button::No});
    QCOMPARE(g->cell(18, 0).toString(), QStringLiteral(" 9,90 "));

    const QByteArray expected = kHead
        + row({"Vino rosso", "Annata 2019", "Gradazione", "13,5%", "", "", "", "", "", "", "", "", "", "", "", "", "",
               "9,90"})
        + row({"Caff\xE8", "Tostato &amp; macinato &lt;bio&gt;", "", "abc &amp; d", "", "", "Origine", "\"Brasile\""})
        + kTail;
    QCOMPARE(readAll(exportPath()), expected);
    // The archive never changes.
    QCOMPARE(readAll(ArchiveFiles::recordFile()), before);
}

void TstExport::escapingAndCodePage()
{
    writeAll(ArchiveFiles::recordFile(), QByteArray(12 * TScheda::Size, '\0')); // twelve empty cards
    open();
    struct Case { const char16_t *typed; QByteArray written; };
    // Only &, < and > become entities and quotes stay as they are; an entity already typed is
    // escaped again, letters of the code page become single bytes, every character outside it
    // becomes one ?, the emoji included, and blanks and tabs are trimmed.
    const Case cases[] = {
        {u"a & b", "a &amp; b"},
        {u"<td>x</td>", "&lt;td&gt;x&lt;/td&gt;"},
        {u"\"virgolette\" e 'apici'", "\"virgolette\" e 'apici'"},
        {u"&amp;", "&amp;amp;"},
        {u"Sale & pepe nero macinato", "Sale &amp; pepe nero macinato"},
        {u"12345678 > 9", "12345678 &gt; 9"},
        {u"Perché è così", "Perch\xE9 \xE8 cos\xEC"},
        {u"€ œ Ÿ", "\x80 \x9C \x9F"},
        {u"漢字", "??"},
        {u"ok 😀", "ok ?"},
        {u"  \t spazi \t ", "spazi"},
    };
    // Into the editable columns of the first rows, as typed.
    int r = 0;
    for (const Case &c : cases)
        QVERIFY(grid()->model()->setData(grid()->model()->index(r++, 4), QString::fromUtf16(c.typed)));
    clickExport({Button::Yes, Button::No});
    const QByteArray bytes = readAll(exportPath());
    r = 0;
    // Each case must appear as a full row, with its text in the fourth cell and every other cell
    // empty.
    for (const Case &c : cases) {
        QList<QByteArray> cells(18);
        cells[3] = c.written;
        QVERIFY2(bytes.contains(row(cells)), qPrintable(QString::fromUtf16(c.typed)));
        ++r;
    }
}

void TstExport::markupIsEscapedWhereverItStands_data()
{
    // Cells as bytes of the code page, which are its Latin-1 letters here.
    QTest::addColumn<QByteArray>("cell");
    QTest::addColumn<QByteArray>("written");
    const struct { char c; QByteArray entity; } marks[] = {{'<', "&lt;"}, {'>', "&gt;"}, {'&', "&amp;"}};
    // Either side of the eight-byte steps, at the end of a cell and inside a longer one.
    for (const auto &m : marks) {
        // For each position at, the mark follows at 'a's, either last or padded with 39 - at 'b's
        // to make 40 bytes: at 8 gives 8 'a's, the mark and 31 'b's.
        for (const int at : {0, 1, 7, 8, 9, 15, 16, 17, 31}) {
            const QByteArray before(at, 'a');
            QTest::addRow("%c alone at %d, last", m.c, at) << before + m.c << before + m.entity;
            const QByteArray after(39 - at, 'b');
            QTest::addRow("%c alone at %d of 40", m.c, at) << before + m.c + after << before + m.entity + after;
        }
    }
    QTest::newRow("only markup") << QByteArray("<>&") << QByteArray("&lt;&gt;&amp;");
    // Nine &, eight < and one >: every byte is markup, and the run passes the 8- and 16-byte
    // marks.
    QTest::newRow("only markup, past a step") << QByteArray("&&&&&&&&&<<<<<<<<>")
                                               << QByteArray("&amp;&amp;&amp;&amp;&amp;&amp;&amp;&amp;&amp;"
                                                             "&lt;&lt;&lt;&lt;&lt;&lt;&lt;&lt;&gt;");
    QTest::newRow("all three in a long cell") << QByteArray("Prezzo < 10 & sconto > 5 per cento, salvo errori <x>")
                                              << QByteArray("Prezzo &lt; 10 &amp; sconto &gt; 5 per cento, salvo "
                                                            "errori &lt;x&gt;");
    // The & of an entity already written is escaped again.
    QTest::newRow("an entity already written") << QByteArray("12345678&lt;") << QByteArray("12345678&amp;lt;");
    QTest::newRow("a letter before it") << QByteArray("\xE8<") << QByteArray("\xE8&lt;");
    QTest::newRow("letters around them past a step")
        << QByteArray("caff\xE8 e t\xE8\xE8\xE8>\xE8&\xE8<\xE8") << QByteArray("caff\xE8 e t\xE8\xE8\xE8&gt;\xE8&amp;\xE8&lt;\xE8");
    // \xBC, \xBE and \xA6 are '<', '>' and '&' with the top bit set, and
    // '=', '?', ':', '$', '\'' and '.' one bit away from them: all plain letters.
    QTest::newRow("near misses") << QByteArray("\xBC\xBE\xA6\xBC\xBE\xA6\xBC\xBE\xA6\xBC\xBE\xA6=?:$'.=?:$'.")
                                 << QByteArray("\xBC\xBE\xA6\xBC\xBE\xA6\xBC\xBE\xA6\xBC\xBE\xA6=?:$'.=?:$'.");
    QTest::newRow("near misses beside markup") << QByteArray("\xBC<\xBE>\xA6&\xBC\xBE\xA6<")
                                               << QByteArray("\xBC&lt;\xBE&gt;\xA6&amp;\xBC\xBE\xA6&lt;");
}

void TstExport::markupIsEscapedWhereverItStands()
{
    QFETCH(QByteArray, cell);
    QFETCH(QByteArray, written);
    // The cell between two plain ones, so that the bytes around it show too.
    StringGrid grid(nullptr, QStringLiteral("grd"), {}, {{"colNum", "N", 40}, {"a", "A", 80}, {"b", "B", 80},
                                                        {"c", "C", 80}}, 1, 20);
    grid.setCell(1, 0, QStringLiteral("prima"));
    grid.setCell(2, 0, QString::fromLatin1(cell));
    grid.setCell(3, 0, QStringLiteral("dopo"));
    // The writer works on any grid, without the window or its questions.
    QVERIFY(ExcelExport::write(exportPath(), grid));
    const QByteArray td = "<td style=\"text-align: left;\">";
    const QByteArray row = "<tr>" + td + "prima</td>" + td + written + "</td>" + td + "dopo</td></tr>";
    const QByteArray bytes = readAll(exportPath());
    // The expected row ends just before the tail, and the row before it closes with </tr>, so it
    // is the only data row after the header.
    QCOMPARE(bytes.mid(bytes.size() - kTail.size() - row.size(), row.size()), row);
    QVERIFY(bytes.endsWith("</tr>" + row + kTail)); // after the header row, and the only row
}

void TstExport::answeringNoWritesNothing()
{
    writeAll(ArchiveFiles::recordFile(), twoCards());
    // An earlier export, which answering No must leave untouched.
    writeAll(exportPath(), "earlier export");
    open();
    const QStringList entries = folderEntries(m_folder->path());
    clickExport({Button::No});
    QCOMPARE(m_messages->texts(), QStringList{kAsk});
    QCOMPARE(readAll(exportPath()), QByteArray("earlier export"));
    // No file was added to the folder, removed from it or left behind in it.
    QCOMPARE(folderEntries(m_folder->path()), entries);
    QVERIFY(m_opener->opened.isEmpty());
}

void TstExport::failureLeavesNothingBehind_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("a folder named Etichette.xls") << QStringLiteral("folder");
    QTest::newRow("a folder with files named Etichette.xls") << QStringLiteral("full folder");
    QTest::newRow("the program folder's path runs through a file") << QStringLiteral("file parent");
}

void TstExport::failureLeavesNothingBehind()
{
    QFETCH(QString, how);
    writeAll(ArchiveFiles::recordFile(), twoCards());
    open();
    QString folder = m_folder->path();
    if (how == QLatin1String("file parent")) {
        // The grid is filled; then the folder the export goes to turns out to be a file.
        writeAll(m_folder->file(QStringLiteral("plainfile")), "x");
        folder = m_folder->file(QStringLiteral("plainfile"));
        // From here on, exportPath() points beneath a plain file, so no file can be created there.
        AppPaths::overrideExeFolder(folder);
    } else {
        // A folder takes the export file's name, so writing the file must fail; the full-folder
        // case also puts a file inside that must survive.
        QVERIFY(QDir(folder).mkdir(QStringLiteral("Etichette.xls")));
        if (how == QLatin1String("full folder"))
            writeAll(m_folder->file(QStringLiteral("Etichette.xls/foglio.txt")), "kept");
    }
    const QStringList entries = folderEntries(m_folder->path());

    clickExport({Button::Yes});
    QCOMPARE(m_messages->texts(), (QStringList{kAsk, kFailed}));
    QCOMPARE(m_messages->lastType(), Messages::Type::Custom); // a plain message box
    QCOMPARE(m_messages->shown().last().buttons, QList<Button>{Button::Ok});
    QVERIFY(m_opener->opened.isEmpty());
    // Nothing changed and no temporary file is left behind.
    QCOMPARE(folderEntries(m_folder->path()), entries);
    if (how == QLatin1String("full folder"))
        QCOMPARE(readAll(m_folder->file(QStringLiteral("Etichette.xls/foglio.txt"))), QByteArray("kept"));

    // The window stays usable: once the way is clear the export goes through.
    QVERIFY(m_window->isVisible());
    // The program folder is restored before the way is cleared.
    AppPaths::overrideExeFolder(m_folder->path());
    // Either the blocking folder is removed, or, in the file-parent case, no export file exists at
    // the restored path.
    QVERIFY(QDir(m_folder->file(QStringLiteral("Etichette.xls"))).removeRecursively()
            || !QFileInfo::exists(exportPath()));
    // Drops the earlier messages, so the next texts() holds only the second attempt.
    m_messages->clear();
    clickExport({Button::Yes, Button::No});
    QCOMPARE(m_messages->texts(), (QStringList{kAsk, kDone}));
    QCOMPARE(readAll(exportPath()), twoCardsFile());
}

void TstExport::exportingTwiceReplacesTheFile()
{
    writeAll(ArchiveFiles::recordFile(), twoCards());
    // Longer than the new file, so any leftover tail would show in the byte comparison.
    writeAll(exportPath(), QByteArray(200000, 'z')); // an earlier, longer file
    open();
    clickExport({Button::Yes, Button::No});
    QCOMPARE(readAll(exportPath()), twoCardsFile());
    // Valore 1 of the first card is changed through the model, and the second export must carry
    // the change.
    grid()->model()->setData(grid()->model()->index(0, 4), QStringLiteral("14%"));
    clickExport({Button::Yes, Button::No});
    QByteArray expected = twoCardsFile();
    expected.replace("13,5%", "14%");
    QCOMPARE(readAll(exportPath()), expected);
    // Only these two entries remain, so the exports left no temporary file beside them.
    QCOMPARE(folderEntries(m_folder->path()), (QStringList{"Etichette.pro", "Etichette.xls"}));
}

void TstExport::hints()
{
    TfrmExpEtichette *w = open();
    QLabel *info = w->panInfo();
    const QString design = QStringLiteral("Esportazione archivio in Microsoft Excel.");
    struct Hint { const char *control; const char *text; };
    const Hint hints[] = {
        {"cmdEsporta", "Esporta l'archivio in formato Microsoft Excel."},
        {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
        {"cmdEsci", "Esci da questo ambiente di lavoro."},
    };
    // The pictures that are no command and the line itself leave the design text alone.
    for (const char *name : {"imgLogo", "icoHand", "panInfo"}) {
        hoverAt(w, centreOf(control(name)));
        QCOMPARE(info->text(), design);
    }
    const QPoint clearing[] = {
        {3, 3},                                                       // the window's background
        control("panContainer")->mapTo(w, QPoint(3, 300)),            // the panel
        centreOf(grid()->viewport()),                                 // the grid's cells
        centreOf(grid()->horizontalHeader()),                         // and its header
        control("shpInfo")->mapTo(w, QPoint(700, 16)),                // the status bar beside its text
        control("shpSfondo")->mapTo(w, QPoint(810, 60)),              // the white band beside the pictures
    };
    // For each point, every command's hint appears with the line sized to it and survives hovering
    // another picture and the line itself; the point then clears the line to empty.
    for (const QPoint &p : clearing) {
        for (const Hint &h : hints) {
            hoverAt(w, centreOf(control(h.control)));
            QCOMPARE(info->text(), QString::fromUtf8(h.text));
            QCOMPARE(info->size(), info->sizeHint());
            // Other pictures and the line itself keep the hint.
            hoverAt(w, centreOf(control("icoHand")));
            hoverAt(w, centreOf(info));
            QCOMPARE(info->text(), QString::fromUtf8(h.text));
        }
        hoverAt(w, p);
        // On failure, the point is printed as x,y.
        QVERIFY2(info->text().isEmpty(), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    }
}

void TstExport::helpOpensTheExportTopic()
{
    TfrmExpEtichette *w = open();
    // withModal runs the first function, which opens the modal help, and hands the open window to
    // the second, which checks it and closes it.
    withModal<TfrmGuida>(
        [this] { click(control("cmdGuida")); },
        [w](TfrmGuida *help) {
            QCOMPARE(help->parentWidget(), static_cast<QWidget *>(w));
            QCOMPARE(help->lblTitolo()->text(), HelpTopics::title(HelpTopic::Esportazione));
            QCOMPARE(help->guidaText(), HelpTopics::text(HelpTopic::Esportazione));
            click(help, QStringLiteral("btnChiudi"));
        });
    QVERIFY(w->isVisible());
    // The help window is a child of the export window while it is open, and it is gone once
    // closed.
    QVERIFY(!w->findChild<TfrmGuida *>());
}

void TstExport::openedFromTheArchiveWindow()
{
    writeAll(ArchiveFiles::recordFile(), cards(12));
    // The start and archive windows are set as globals before the archive window opens the export
    // window, and both are deleted and reset to null at the end.
    frmAvvio = new TfrmAvvio();
    frmArchivioDati = new TfrmArchivioDati();
    frmArchivioDati->show();
    int rows = 0;
    withModal<TfrmExpEtichette>(
        [] { click(frmArchivioDati, QStringLiteral("btnEsporta")); },
        [&rows](TfrmExpEtichette *w) {
            QCOMPARE(w->parentWidget(), static_cast<QWidget *>(frmArchivioDati));
            // Opened from the archive as a modal child of it, with its grid showing the twelve
            // cards.
            QVERIFY(w->isModal());
            rows = w->grdRecords()->rowCount();
            click(w, QStringLiteral("cmdEsci"));
        });
    QCOMPARE(rows, 12);
    // Destroyed once closed: each opening is a new window.
    QVERIFY(!frmArchivioDati->findChild<TfrmExpEtichette *>());
    // The archive window is deleted before the start window, and both globals are nulled so they
    // never reach later tests.
    delete frmArchivioDati;
    frmArchivioDati = nullptr;
    delete frmAvvio;
    frmAvvio = nullptr;
}

QTEST_MAIN(TstExport)
#include "tst_export.moc"
