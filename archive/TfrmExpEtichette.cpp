/*
 * Shows every card of the archive file in an editable grid and writes that grid to a spreadsheet
 * file on request, then offers to open the file. The constructor lays out the shapes, pictures,
 * picture buttons and grid. It also ties a status line to the three buttons, which set its hint,
 * and to the background surfaces, which clear it when the mouse moves over them. FormShow fills
 * the grid once per window. cmdEsportaClick exports what the grid holds at that moment, including
 * edited cells, not what the archive file holds.
 */
#include "archive/TfrmExpEtichette.h"

#include "app/TMisc.h"
#include "app/TfrmGuida.h"
#include "archive/CardFile.h"
#include "archive/ExcelExport.h"
#include "platform/Controls.h"
#include "platform/DialogFrame.h"
#include "platform/Messages.h"
#include "platform/Shape.h"
#include "platform/StatusHints.h"
#include "platform/StringGrid.h"

#include <QLabel>

TfrmExpEtichette *frmExpEtichette = nullptr;

namespace {

const QString kAsk = QStringLiteral(
    "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di schede presenti in "
    "archivio.\r\n\r\nSi vuole esportare i dati adesso?");
const QString kDone = QStringLiteral(
    "Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");
const QString kFailed = QStringLiteral(
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
    "Accertarsi che il file di Excel non sia già aperto.");

// The grid starts with this many empty rows, and they stay as they are when the archive has no
// cards.
constexpr int kDesignRows = 10;
constexpr int kRowHeight = 21;
// Marks a column with no card field behind it. FormShow starts its field loop at index 1, so this
// entry must stay first in kColumns.
constexpr int kNoField = -1;

// The grid's columns; the card's field each shows. The editable ones are
// the design's own choice, irregular as it is.
struct GridColumn
{
    const char *name;
    const char *header;
    int width;
    bool readOnly;
    int field;
};

// A column's position in this table is its grid index. FormShow reads kColumns[c].field for every
// c from 1 to kColumnCount - 1, so reordering entries reorders the exported data.
const GridColumn kColumns[] = {
    {"colNum", "N.", 60, true, kNoField},
    {"colNome", "Nome etichetta", 250, true, TScheda::Nome},
    {"colNote", "Note", 350, true, TScheda::Note},
    {"colTitolo01", "Titolo 1", 250, true, TScheda::Titolo01},
    {"colValore01", "Valore 1", 250, false, TScheda::Valore01},
    {"colTitolo02", "Titolo 2", 250, true, TScheda::Titolo02},
    {"colValore02", "Valore 2", 250, false, TScheda::Valore02},
    {"colTitolo03", "Titolo 3", 250, false, TScheda::Titolo03},
    {"colValore03", "Valore 3", 250, true, TScheda::Valore03},
    {"colTitolo04", "Titolo 4", 250, true, TScheda::Titolo04},
    {"colValore04", "Valore 4", 250, true, TScheda::Valore04},
    {"colTitolo05", "Titolo 5", 250, true, TScheda::Titolo05},
    {"colValore05", "Valore 5", 250, false, TScheda::Valore05},
    {"colTitolo06", "Titolo 6", 250, true, TScheda::Titolo06},
    {"colValore06", "Valore 6", 250, true, TScheda::Valore06},
    {"colTitolo07", "Titolo 7", 250, false, TScheda::Titolo07},
    {"colValore07", "Valore 7", 250, false, TScheda::Valore07},
    {"colTitolo08", "Titolo 8", 250, true, TScheda::Titolo08},
    {"colValore08", "Valore 8", 250, false, TScheda::Valore08},
};
// Nineteen entries: the number column plus eighteen field columns. This is also the cell count of
// every row FormShow builds.
constexpr int kColumnCount = int(std::size(kColumns));

const Controls::PictureButton kButtons[] = {
    {"cmdEsporta", {566, 15, 49, 50}, "Esporta l'archivio in formato Microsoft Excel."},
    {"cmdGuida", {670, 13, 50, 55}, "Visualizza la pagina della guida sensibile al contesto."},
    {"cmdEsci", {766, 15, 40, 50}, "Esci da questo ambiente di lavoro."},
};

} // namespace

TfrmExpEtichette::TfrmExpEtichette(QWidget *owner)
    : Form(owner)
{
    setObjectName(QStringLiteral("frmExpEtichette"));
    setCaption(QStringLiteral(" Esporta archivio etichette in Microsoft Excel"));
    DialogFrame::fixSingleBorder(this, 862, 560);
    setCenterOnScreen(true);
    // Both ends of the gradient get the same colour, so the background is flat.
    const QColor solid(0xEE, 0xED, 0xED);
    setGradient(solid, solid);

    QWidget *pan = createContainer(837, 533);
    auto *sfondo = new Shape(pan, QStringLiteral("shpSfondo"), {8, 8, 821, 65}, Qt::white);
    Controls::picture(pan, QStringLiteral("imgLogo"), {13, 13, 505, 55}, QStringLiteral("esporta_imgLogo"));
    Controls::picture(pan, QStringLiteral("icoHand"), {528, 32, 31, 25}, QStringLiteral("esporta_icoHand"));
    Controls::pictures(pan, kButtons, QStringLiteral("esporta_"));
    buildGrid(pan);

    auto *info = new Shape(pan, QStringLiteral("shpInfo"), {8, 493, 821, 32}, QColor(0x6A, 0x5A, 0xCD));
    m_panInfo = Controls::label(pan, QStringLiteral("panInfo"), {14, 499, 10, 20},
                                QStringLiteral("Esportazione archivio in Microsoft Excel."),
                                Controls::font(QStringLiteral("Tahoma"), 12), Qt::AlignLeft | Qt::AlignVCenter, Qt::white);
    // The line itself leaves the hint alone: a move over it must not reach the bar beneath.
    m_panInfo->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    m_panInfo->adjustSize();

    // The hint text goes into m_panInfo. The hints are keyed by the kButtons names, which the
    // MouseMove handlers below pass back to showHintOf.
    m_hints = new StatusHints(m_panInfo);
    m_hints->addHints(kButtons);
    // A mouse move over any of these widgets, or over the grid's own surfaces, clears the hint, so
    // it disappears once the pointer leaves a button.
    QList<QWidget *> cleared{this, pan, info, sfondo};
    cleared << m_grdRecords->surfaces();
    m_hints->bindBackground(cleared, [this] { FormMouseMove(); });

    bindHandlers();
}

TfrmExpEtichette::~TfrmExpEtichette() = default;

void TfrmExpEtichette::buildGrid(QWidget *pan)
{
    QList<StringGrid::Column> columns;
    for (const GridColumn &c : kColumns)
        columns.append({QString::fromLatin1(c.name), QString::fromUtf8(c.header), c.width, c.readOnly});
    m_grdRecords = new StringGrid(pan, QStringLiteral("grdRecords"), {8, 80, 821, 409}, columns, kDesignRows,
                                  kRowHeight);
}

void TfrmExpEtichette::FormShow()
{
    // The grid shows the archive as it was when the window opened: it is read once.
    if (m_filled)
        return;
    // Set before reading, so a file with no cards, or one that fails to read, is not read again
    // the next time the window is shown.
    m_filled = true;
    qint64 count = 0;
    // Every row built here has kColumnCount cells.
    StringGrid::Rows rows(kColumnCount);
    try {
        CardFile file;
        file.open();
        count = file.count();
        if (count == 0)
            return; // the ten empty design rows stay
        rows.reserve(count);
        // Column 0 gets the card's number as text, for example 7 gives "7". Each later column gets
        // the text of its kColumns field appended into the current cell.
        file.forEach([&rows](const TScheda::View &card, qint64 number) {
            rows.addCell(QString::number(number));
            for (int c = 1; c < kColumnCount; ++c) {
                card.appendText(TScheda::Field(kColumns[c].field), rows.cellText());
                rows.endCell();
            }
            rows.endRow();
        });
    } catch (const RecordFileError &) {
        // Silent: the rows read before the failure stay, the others stay empty.
    }
    // The grid is sized by the count read before forEach. A count of 120 with a failure after 80
    // cards gives 120 rows, with the last 40 empty.
    if (count > 0)
        m_grdRecords->setRows(int(count), std::move(rows));
}

void TfrmExpEtichette::cmdEsportaClick()
{
    // Commits a cell still being edited, so that its value is part of what gets written.
    m_grdRecords->commitEdit();
    if (!Messages::question(kAsk))
        return;
    const QString path = ExcelExport::filePath();
    // When write returns false, only the failure message is shown; the question about opening the
    // file is not asked.
    if (!ExcelExport::write(path, *m_grdRecords)) {
        Messages::showMessage(kFailed);
        return;
    }
    if (!Messages::question(kDone))
        return;
    TMisc::Open(QLatin1Char('"') + path + QLatin1Char('"'));
}

void TfrmExpEtichette::cmdGuidaClick()
{
    openHelpTopic(this, HelpTopic::Esportazione);
}

void TfrmExpEtichette::cmdEsciClick()
{
    close();
}

// Reached through bindBackground from every surface listed in the constructor.
void TfrmExpEtichette::FormMouseMove()
{
    m_hints->clear();
}

// The name must match the kButtons entry, or no hint is found.
void TfrmExpEtichette::cmdEsportaMouseMove()
{
    m_hints->showHintOf(QStringLiteral("cmdEsporta"));
}

void TfrmExpEtichette::cmdGuidaMouseMove()
{
    m_hints->showHintOf(QStringLiteral("cmdGuida"));
}

void TfrmExpEtichette::cmdEsciMouseMove()
{
    m_hints->showHintOf(QStringLiteral("cmdEsci"));
}
