/*
 * Runs a two-step card search over the archive file. A criteria panel of ten boxes comes first; a
 * results panel then lists the matching cards, finds text inside that list, prints the list as a
 * summary and hands a double-clicked card to a CardTarget. Both panels are built over the same
 * area, and btnCercaClick swaps them after filling the list. A FocusChain pairs each criterion box
 * with its frame and drives highlighting and Return navigation through the macro-generated Enter,
 * Exit and KeyDown handlers. Where a chosen card goes depends on the CardTarget given to the
 * constructor and on the route text held in lblMemory.
 */
#include "archive/TfrmTrovaEtichette.h"

#include "archive/ArchiveFiles.h"
#include "archive/CardFile.h"
#include "archive/CardSearch.h"
#include "archive/CardTarget.h"
#include "archive/TfrmArchivioDati.h"
#include "archive/templates/SummaryTemplate.h"
#include "platform/Controls.h"
#include "platform/DialogFrame.h"
#include "platform/EditBox.h"
#include "platform/FocusFrame.h"
#include "platform/FormatSettings.h"
#include "platform/ImageBox.h"
#include "platform/ListBox.h"
#include "platform/Messages.h"
#include "platform/Shape.h"
#include "platform/Text.h"
#include "platform/report/ReportOutput.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include <limits>
#include <stdexcept>

TfrmTrovaEtichette *frmTrovaEtichette = nullptr;

namespace {

// Shown when Trova is pressed while the list has no lines.
const QString kEmptyList = QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");

const QColor kDarkCyan(0x00, 0x8B, 0x8B);
const QColor kCrimson(0xDC, 0x14, 0x3C);

// The window's fixed client size. The two panels share the kPanelWidth by kPanelHeight area.
constexpr int kClientWidth = 862;
constexpr int kClientHeight = 560;
constexpr int kPanelWidth = 833;
constexpr int kPanelHeight = 529;

// One criterion: its box at its column and row, the caption 21 pixels above
// it, and the frame 4 pixels to the left of and above it. In Return order.
struct CriterionDesign
{
    const char *box;
    TScheda::Field field;
    const char *caption;
    const char *text;
    const char *frame;
    int column;
    int row;
};

// kCriteria[i] and m_criteria[i] are paired by index and addressed through the Criterion enum, so
// this order must follow the enum. The static_assert checks only the count. The lblCampo and
// effCampo numbers do not follow the position in this list.
const CriterionDesign kCriteria[] = {
    {"txtNome", TScheda::Nome, "lblCampo01", "Nome etichetta:", "effCampo01", 0, 0},
    {"txtNote", TScheda::Note, "lblCampo02", "Note:", "effCampo02", 1, 0},
    {"txtValore01", TScheda::Valore01, "lblCampo09", "Valore 1:", "effCampo09", 0, 1},
    {"txtValore02", TScheda::Valore02, "lblCampo10", "Valore 2:", "effCampo10", 1, 1},
    {"txtValore03", TScheda::Valore03, "lblCampo05", "Valore 3:", "effCampo05", 0, 2},
    {"txtValore04", TScheda::Valore04, "lblCampo06", "Valore 4:", "effCampo06", 1, 2},
    {"txtValore05", TScheda::Valore05, "lblCampo07", "Valore 5:", "effCampo07", 0, 3},
    {"txtValore06", TScheda::Valore06, "lblCampo08", "Valore 6:", "effCampo08", 1, 3},
    {"txtValore07", TScheda::Valore07, "lblCampo03", "Valore 7:", "effCampo03", 0, 4},
    {"txtValore08", TScheda::Valore08, "lblCampo04", "Valore 8:", "effCampo04", 1, 4},
};
// Column and row select the box's top-left corner. For example, column 1 and row 2 put the box at
// (488, 281), its caption at (488, 260) and its 328 by 30 frame at (484, 277).
constexpr int kColumnX[] = {144, 488};
constexpr int kRowY[] = {141, 211, 281, 351, 421};

QFont verdana(int pixels, bool bold = false)
{
    return Controls::font(QStringLiteral("Verdana"), pixels, bold);
}

QPushButton *addButton(QWidget *pan, const QString &name, const QRect &geometry, const QString &text)
{
    QPushButton *b = Controls::button(pan, name, geometry, text, verdana(12));
    // Return on a focused button clicks it: Return in the find box hands over to Trova.
    b->setAutoDefault(true);
    return b;
}

// The archive window's double-click target: with the caller tag
// "archiviodati" the card goes into its boxes (through their own change
// handling, so the label preview follows), its number into lblPosizione
// and its photo, or the placeholder, into imgFoto and imgProdotto.
class ArchiveTarget final : public CardTarget
{
public:
    // Does nothing for any other route or when the archive window does not exist. Otherwise it
    // writes every field of the card into its matching box.
    void put(const QString &route, const TScheda &card, qint64 number) override
    {
        if (route != QLatin1String("archiviodati") || !frmArchivioDati)
            return;
        for (int f = 0; f < TScheda::FieldCount; ++f)
            frmArchivioDati->edit(TScheda::Field(f))->setText(card.text(TScheda::Field(f)));
        frmArchivioDati->lblPosizione()->setText(QString::number(number));
        subApriFoto();
    }
};

// Whether the key, lower-cased a-z only, occurs in the line lower-cased alike.
bool containsLowered(QStringView line, QStringView key)
{
    for (qsizetype at = 0; at + key.size() <= line.size(); ++at) {
        qsizetype i = 0;
        while (i < key.size()) {
            if (Text::lowerAscii(line[at + i].unicode()) != key[i].unicode())
                break;
            ++i;
        }
        if (i == key.size())
            return true;
    }
    return false;
}

} // namespace

TfrmTrovaEtichette::TfrmTrovaEtichette(QWidget *owner)
    : TfrmTrovaEtichette(owner, QStringLiteral("frmTrovaEtichette"), QStringLiteral(" Trova etichette in archivio"),
                         std::make_unique<ArchiveTarget>())
{
}

// Shared by the search window and the picker. Only the name, the caption and the target that
// receives a double-clicked card differ between them.
TfrmTrovaEtichette::TfrmTrovaEtichette(QWidget *owner, const QString &objectName, const QString &caption,
                                       std::unique_ptr<CardTarget> target)
    : Form(owner), m_target(std::move(target)), m_frxReport(SummaryTemplate::create())
{
    setObjectName(objectName);
    setCaption(caption);
    DialogFrame::fixSingleBorder(this, kClientWidth, kClientHeight);
    setCenterOnScreen(true);
    setGradient(Qt::black, Qt::white);

    m_panContainer = createContainer(kPanelWidth, kPanelHeight);
    // panAvvio is a sibling laid exactly over the container, so showing one and hiding the other
    // swaps the whole content.
    m_panAvvio = new QWidget(this);
    m_panAvvio->setObjectName(QStringLiteral("panAvvio"));
    m_panAvvio->setGeometry(m_panContainer->geometry());
    buildCriteriaPanel(m_panAvvio);
    buildResultsPanel(m_panContainer);
    m_panContainer->hide();
    bindHandlers();

    FormCreate();
}

TfrmTrovaEtichette::~TfrmTrovaEtichette() = default;

void TfrmTrovaEtichette::buildCriteriaPanel(QWidget *pan)
{
    static_assert(std::size(kCriteria) == CriterionCount);
    new Shape(pan, QStringLiteral("shpSpiega"), {8, 8, 817, 78}, Qt::white);
    Controls::picture(pan, QStringLiteral("imgSpiega"), {18, 20, 58, 55}, QStringLiteral("trova_imgSpiega"));
    const char *lines[][2] = {
        {"lblRigo04", "Immettere nei campi prescelti una o più parole consecutive presenti nelle schede da trovare "
                      "e premere il pulsante Cerca."},
        {"lblRigo05", "Lasciare in bianco tutti gli altri campi."},
        {"lblRigo06", "Per ogni ricerca è possibile utilizzare uno o più campi contemporaneamente."},
    };
    // The three explanation lines are 17 pixels apart, at y = 23, 40 and 57.
    for (int i = 0; i < 3; ++i)
        Controls::label(pan, QString::fromLatin1(lines[i][0]), {86, 23 + 17 * i, 735, 17},
                        QString::fromUtf8(lines[i][1]), verdana(11));

    // An invalid colour, because the shape is painted with the gradient set on the next line.
    auto *sfondo = new Shape(pan, QStringLiteral("shpSfondoCampi"), {8, 96, 817, 382}, QColor());
    sfondo->setGradient(QColor(0xBE, 0xC4, 0xCA), Qt::white);
    new Shape(pan, QStringLiteral("shpCampi"), {24, 112, 97, 349}, Qt::white);
    static const Controls::Picture icons[] = {
        {"icoLogo", {36, 137, 72, 72}, false},
        {"icoTrova02", {36, 250, 72, 72}, false},
        {"icoTrova03", {36, 363, 72, 72}, false},
    };
    Controls::pictures(pan, icons, QStringLiteral("trova_"));

    // Frames first, so that they lie behind their boxes.
    QList<QWidget *> frames;
    // The frames are built in kCriteria order, so frames[i] belongs to kCriteria[i] in the loop
    // below.
    for (const CriterionDesign &d : kCriteria) {
        const QPoint box(kColumnX[d.column], kRowY[d.row]);
        frames << new FocusFrame(pan, QString::fromLatin1(d.frame), QRect(box - QPoint(4, 4), QSize(328, 30)));
    }
    QList<FocusChain::Link> chain;
    for (int i = 0; i < CriterionCount; ++i) {
        const CriterionDesign &d = kCriteria[i];
        const QPoint box(kColumnX[d.column], kRowY[d.row]);
        Controls::label(pan, QString::fromLatin1(d.caption), QRect(box - QPoint(0, 21), QSize(320, 18)),
                        QString::fromLatin1(d.text), verdana(12));
        auto *edit = new EditBox(pan, QString::fromLatin1(d.box), QRect(box, QSize(320, 22)));
        edit->setFont(verdana(12, true));
        edit->setMaxLength(std::numeric_limits<int>::max()); // no length limit
        m_criteria << edit;
        // Each box is linked to its frame, which the chain uses on enter, exit and Return.
        chain.append({edit, frames[i]});
    }
    m_chain = FocusChain(chain);

    QPushButton *annulla = addButton(pan, QStringLiteral("btnAnnulla"), {8, 488, 150, 30}, QStringLiteral("Chiudi"));
    QPushButton *cerca = addButton(pan, QStringLiteral("btnCerca"), {675, 488, 150, 30}, QStringLiteral("Cerca"));
    // Tab goes through the ten boxes in kCriteria order, then to Cerca, then to Chiudi.
    QList<QWidget *> tabs(m_criteria.begin(), m_criteria.end());
    tabs << cerca << annulla;
    for (qsizetype i = 1; i < tabs.size(); ++i)
        setTabOrder(tabs[i - 1], tabs[i]);

    m_lblAttendere = Controls::label(pan, QStringLiteral("lblAttendere"), {177, 494, 490, 18},
                                     QStringLiteral("Ricerca schede in corso. Attendere..."), verdana(11),
                                     Qt::AlignLeft | Qt::AlignVCenter, kDarkCyan);
    m_lblAttendere->hide();
    // Holds the number of filled criteria for btnCercaClick.
    m_lblConta = Controls::hiddenLabel(pan, QStringLiteral("lblConta"), QStringLiteral("0"));
    // Holds the route tag. Its initial text matches no route in ArchiveTarget, so a double click
    // puts nothing anywhere until the caller sets the tag.
    m_lblMemory = Controls::hiddenLabel(pan, QStringLiteral("lblMemory"), QStringLiteral("lblMemory"));
}

void TfrmTrovaEtichette::buildResultsPanel(QWidget *pan)
{
    Controls::picture(pan, QStringLiteral("imgLogo"), {8, 8, 817, 53}, QStringLiteral("trova_imgLogo"));
    Controls::label(pan, QStringLiteral("lblRigo01"), {8, 66, 817, 16},
                    QStringLiteral("Immettere una o più parole consecutive presenti nella scheda in elenco da cercare "
                                   "e premere il pulsante Trova."),
                    verdana(11));
    Controls::label(pan, QStringLiteral("lblRigo02"), {8, 82, 817, 16},
                    QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa chiave di ricerca, fare "
                                   "di nuovo clic su Trova."),
                    verdana(11));

    new Shape(pan, QStringLiteral("shpLente"), {8, 104, 81, 57}, Qt::white);
    Controls::picture(pan, QStringLiteral("imgLente"), {16, 112, 64, 41}, QStringLiteral("trova_imgLente"));
    auto *sfondo = new Shape(pan, QStringLiteral("shpSfondo"), {96, 104, 729, 57}, QColor());
    sfondo->setGradient(Qt::black, Qt::white);
    m_txtTrova = new EditBox(pan, QStringLiteral("txtTrova"), {112, 122, 593, 22});
    m_txtTrova->setFont(verdana(12, true));
    m_txtTrova->setMaxLength(std::numeric_limits<int>::max());
    m_btnTrova = addButton(pan, QStringLiteral("btnTrova"), {710, 117, 105, 30}, QStringLiteral("Trova"));

    auto *lista = new Shape(pan, QStringLiteral("shpLista"), {8, 168, 817, 313}, QColor());
    lista->setGradient(Qt::black, Qt::white);
    m_lstRecords = new ListBox(pan, QStringLiteral("lstRecords"), {16, 176, 801, 273});
    m_lstRecords->setItemFont(Controls::font(QStringLiteral("Courier New"), 12), Qt::black);
    Controls::label(pan, QStringLiteral("lblRigo03"), {16, 456, 801, 16},
                    QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic."),
                    verdana(11), Qt::AlignLeft | Qt::AlignVCenter, kCrimson);

    QPushButton *chiudi = addButton(pan, QStringLiteral("btnChiudi"), {8, 488, 150, 30}, QStringLiteral("Chiudi"));
    m_lblTrovate = Controls::label(pan, QStringLiteral("lblTrovate"), {177, 494, 490, 18}, QString(), verdana(11),
                                   Qt::AlignLeft | Qt::AlignVCenter, kDarkCyan);
    QPushButton *stampa = addButton(pan, QStringLiteral("btnStampa"), {675, 488, 150, 30}, QStringLiteral("Stampa"));
    Controls::tabOrder({m_txtTrova, m_btnTrova, m_lstRecords, stampa, chiudi});
}

void TfrmTrovaEtichette::FormCreate()
{
    FormatSettings::applyProgramDefaults();
}

// Clearing m_findKey makes the first Trova start from the top. The criterion boxes keep their text
// from one showing to the next.
void TfrmTrovaEtichette::FormShow()
{
    m_findKey.clear();
    m_lstRecords->setSelectedIndex(0);
    m_txtTrova->clear();
    m_criteria[Nome]->setFocus();
}

// A close from the window system, such as the close box, is spontaneous; calls to close() are not,
// so they still pass.
void TfrmTrovaEtichette::closeEvent(QCloseEvent *event)
{
    // No close box: the window closes only through its own buttons and the double click.
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    Form::closeEvent(event);
}

void TfrmTrovaEtichette::FormClose()
{
    m_lstRecords->clear();
    m_lblAttendere->hide();
}

void TfrmTrovaEtichette::btnAnnullaClick()
{
    close();
}

void TfrmTrovaEtichette::btnChiudiClick()
{
    close();
}

void TfrmTrovaEtichette::btnCercaMouseDown()
{
    // The search holds the user-interface thread: paint the line now.
    m_lblAttendere->show();
    m_lblAttendere->repaint();
}

// A card is listed when criteria.matches(card) is at least k. With two boxes filled, k is 2.
void TfrmTrovaEtichette::btnCercaClick()
{
    QList<SearchCriteria::Criterion> typed;
    for (int c = 0; c < CriterionCount; ++c)
        typed.append({kCriteria[c].field, m_criteria[c]->text()});
    const SearchCriteria criteria(typed);
    m_lblConta->setText(QString::number(criteria.filled()));
    // K as lblConta holds it; nothing changes it while the cards are read.
    const int k = m_lblConta->text().toInt();

    try {
        CardFile file;
        file.open();
        // The list is cleared only after the file has opened, so a failing open keeps the previous
        // list and the criteria panel.
        m_lstRecords->clear();
        {
            // Whatever was listed before a failure stays listed, in order.
            ListBox::Batch batch(*m_lstRecords);
            // A single ResultLine is reused to build the line of every card.
            ResultLine line;
            file.forEach([&](const TScheda::View &card, qint64) {
                if (criteria.matches(card) >= k)
                    m_lstRecords->add(line.build(card));
            });
        }
        file.close();
    } catch (const std::exception &) {
        Messages::showMessage(ArchiveFiles::accessError());
        return;
    }

    // The wide item width lets long result lines scroll horizontally instead of being cut.
    m_lstRecords->setItemWidth(1600);
    m_lstRecords->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_lstRecords->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_lblTrovate->setText(QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(m_lstRecords->count()));
    // Shows the results and puts focus in the find box, so the user can type a key straight away.
    m_panContainer->show();
    m_panAvvio->hide();
    m_txtTrova->clear();
    m_txtTrova->setFocus();
}

void TfrmTrovaEtichette::btnTrovaClick()
{
    if (m_lstRecords->count() == 0) {
        Messages::showMessage(kEmptyList);
        return;
    }
    try {
        findInList();
    } catch (const std::exception &) {
        // A failing find leaves the selection as it was, without a message.
    }
}

void TfrmTrovaEtichette::findInList()
{
    const int n = m_lstRecords->count();
    // Without a selection, a repeated key would start from index 0.
    if (m_lstRecords->selectedIndex() < 0)
        m_lstRecords->setSelectedIndex(0);
    const QString key = Text::lowerAscii(m_txtTrova->text());
    // The same key again goes on after the selected line and comes back to it last.
    const int start = key == m_findKey ? m_lstRecords->selectedIndex() + 1 : 0;
    // An empty key selects nothing but still becomes the remembered key.
    if (!key.isEmpty()) {
        for (int step = 0; step < n; ++step) {
            const int i = (start + step) % n;
            if (containsLowered(m_lstRecords->itemView(i), key)) {
                m_lstRecords->setSelectedIndex(i);
                break;
            }
        }
    }
    // The key is remembered even when nothing matched, so pressing Trova again with it keeps
    // cycling through the list.
    m_findKey = key;
}

void TfrmTrovaEtichette::txtTrovaKeyDown(int key)
{
    // Only moves the focus. A second Return on the focused button, which is auto-default, runs the
    // find.
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        m_btnTrova->setFocus(Qt::TabFocusReason);
}

void TfrmTrovaEtichette::lstRecordsDblClick()
{
    try {
        CardFile file;
        file.open();
        const int selected = m_lstRecords->selectedIndex();
        // Jumps to the silent handler, which still closes the window.
        if (selected < 0)
            throw RecordFileError("no line selected");
        // Both texts are trimmed before use, so surrounding spaces in the list line or the route
        // tag make no difference.
        const QString chosen = Text::trim(m_lstRecords->item(selected));
        const QString route = Text::trim(m_lblMemory->text());
        // Every card with an equal line is put in turn: the last one in the file stays.
        ResultLine line;
        file.forEach([&](const TScheda::View &card, qint64 number) {
            if (line.equals(card, chosen))
                m_target->put(route, TScheda(card), number);
        });
        file.close();
    } catch (const std::exception &) {
        // Closes in silence; what was put before the failure stays.
    }
    // Reached both after success and after a failure.
    close();
}

// The memo height is the line count times SummaryTemplate::LineUnits, and the MasterData band is
// 10 units taller. For example, 30 lines give a memo of 30 × LineUnits.
void TfrmTrovaEtichette::btnStampaClick()
{
    Report &report = *m_frxReport;
    report.memo(QStringLiteral("txtTitolo")).setText(QStringLiteral("Riepilogo etichette in archivio"));
    ReportMemo &list = report.memo(QStringLiteral("txtRiepilogo"));
    list.clearLines();
    for (int i = 0; i < m_lstRecords->count(); ++i)
        list.addLine(m_lstRecords->item(i));
    list.setHeightUnits(list.lines().size() * SummaryTemplate::LineUnits);
    report.band(QStringLiteral("MasterData")).setHeightUnits(list.heightUnits() + 10);
    report.prepare();
    ReportOutput::instance().print(report);
}

// Generates the Enter, Exit and KeyDown slots of one criterion, forwarding to the FocusChain with
// its enum value. C must match both an enum name and the txt-prefixed slot names declared in the
// header.
#define TROVA_CRITERION_HANDLERS(C)                                                   \
    void TfrmTrovaEtichette::txt##C##Enter() { criterionEnter(C); }                   \
    void TfrmTrovaEtichette::txt##C##Exit() { criterionExit(C); }                     \
    void TfrmTrovaEtichette::txt##C##KeyDown(int key) { criterionKeyDown(C, key); }

TROVA_CRITERION_HANDLERS(Nome)
TROVA_CRITERION_HANDLERS(Note)
TROVA_CRITERION_HANDLERS(Valore01)
TROVA_CRITERION_HANDLERS(Valore02)
TROVA_CRITERION_HANDLERS(Valore03)
TROVA_CRITERION_HANDLERS(Valore04)
TROVA_CRITERION_HANDLERS(Valore05)
TROVA_CRITERION_HANDLERS(Valore06)
TROVA_CRITERION_HANDLERS(Valore07)
TROVA_CRITERION_HANDLERS(Valore08)

#undef TROVA_CRITERION_HANDLERS
