/*
 * Implements the sheet composer for one label size. The constructor builds the window frame and
 * command bands, then one on-screen label per slot using the size's ComposerLayout; each slot's
 * picture box goes into m_pictures under its letter, and its 17 texts go into m_texts under their
 * names. The import buttons open the card picker with the slot's key, while the erasers and the
 * "new" button empty slots by copying m_imgBianco into the pictures and clearing the texts.
 * Preview and print open modal dialogs for the same size, and closing shows frmAvvio again.
 */
#include "sheets/TfrmEtichette.h"

#include "app/TfrmAvvio.h"
#include "app/TfrmGuida.h"
#include "platform/Controls.h"
#include "platform/FormatSettings.h"
#include "platform/ImageBox.h"
#include "platform/LineLabel.h"
#include "platform/Shape.h"
#include "reports/TfrmReportDialog.h"
#include "sheets/ComposerScreen.h"
#include "sheets/SlotNames.h"
#include "sheets/TfrmImportaEtichette.h"

#include <QLabel>
#include <QPushButton>

#include <memory>

// One composer per size; composer() returns whichever of these it selects, exactly as it is
// currently set.
TfrmEtichette_G *frmEtichette_G = nullptr;
TfrmEtichette_M *frmEtichette_M = nullptr;
TfrmEtichette_P *frmEtichette_P = nullptr;

namespace {

const QColor kFrame(0xC8, 0xD6, 0xE3);
const QColor kRule(0xC7, 0xC7, 0xDD);
const QColor kBand(0xDC, 0xD8, 0xAC);
const QColor kBlue(0x00, 0x00, 0xFF);
const QColor kRed(0xFF, 0x00, 0x00);

const QString kInstruction = QStringLiteral(
    "Importare i dati delle etichette dall'Archivio Foto e Dati, quindi premere il pulsante per l'anteprima o per "
    "la stampa su foglio A4.");

// The per-use windows a composer opens, each owned by the composer, shown
// modally and destroyed when it returns: the card picker, told the key of
// the slot to fill, and the preview and print dialogs of the composer's size.
template <typename Picker>
void openPicker(QWidget *owner, const QString &slotKey)
{
    // The picker is destroyed when showModal returns; the slot key goes to it as the text of its
    // lblMemory label.
    auto picker = std::make_unique<Picker>(owner);
    picker->template findChild<QLabel *>(QStringLiteral("lblMemory"))->setText(slotKey);
    picker->showModal();
}

template <typename Dialog>
void openDialog(QWidget *owner)
{
    auto dialog = std::make_unique<Dialog>(owner);
    dialog->showModal();
}

using DialogOpener = void (*)(QWidget *owner);

struct ReportDialogs
{
    LabelSize size;
    DialogOpener preview;
    DialogOpener print;
};

// Rows are in G, M, P order, so reportDialogs can index them by the LabelSize value.
const ReportDialogs kReportDialogs[] = {
    {LabelSize::G, openDialog<TfrmAnteprima_G>, openDialog<TfrmStampa_G>},
    {LabelSize::M, openDialog<TfrmAnteprima_M>, openDialog<TfrmStampa_M>},
    {LabelSize::P, openDialog<TfrmAnteprima_P>, openDialog<TfrmStampa_P>},
};

const ReportDialogs &reportDialogs(LabelSize size)
{
    return kReportDialogs[size_t(size)];
}

using SlotNames::numbered;

} // namespace

// As in LabelDesign::forSize, every size except G and M gets the P instance.
TfrmEtichette *composer(LabelSize size)
{
    switch (size) {
    case LabelSize::G: return frmEtichette_G;
    case LabelSize::M: return frmEtichette_M;
    case LabelSize::P: break;
    }
    return frmEtichette_P;
}

// The window parts are built before the slots, so the bands and background are created earlier
// than the label controls; handlers are bound only after all controls exist.
TfrmEtichette::TfrmEtichette(LabelSize size, QWidget *owner)
    : Form(owner), m_size(size), m_info(labelSize(size))
{
    setObjectName(QString::fromLatin1(m_info.composerName));
    setCaption(QString::fromUtf8(m_info.composerCaption));
    setClientSize(1016, 713);
    setOpenMaximized(true);
    setGradient(QColor(0x9D, 0xB5, 0xCA), Qt::white);

    QWidget *pan = createContainer(995, 692);
    buildWindow(pan);
    for (int n = 1; n <= m_info.slotCount; ++n)
        buildSlot(pan, n);
    bindHandlers();

    FormCreate();
}

void TfrmEtichette::FormCreate()
{
    FormatSettings::applyProgramDefaults();
}

void TfrmEtichette::buildWindow(QWidget *pan)
{
    // The M and P composers share kSmallComposerScreen.
    const ComposerScreen &screen = *composerLayout(m_size).screen;
    new Shape(pan, QStringLiteral("shpContainer"), {8, 8, 977, 675}, kFrame, kFrame);
    new Shape(pan, QString::fromLatin1(screen.backgroundName), {16, 16, 961, 658}, Qt::white);
    Controls::picture(pan, QStringLiteral("icoInfo01"), {32, 27, 15, 15}, QStringLiteral("etichette_icoInfo01"));
    Controls::label(pan, QStringLiteral("lblInfo001"), {54, 24, 910, 20}, kInstruction,
                    Controls::font(QStringLiteral("Verdana"), 12));
    new Shape(pan, QStringLiteral("shpInfo01"), {28, 49, 936, 9}, kRule);
    new Shape(pan, QStringLiteral("shpSfondo02"), {28, 62, 936, screen.commandBandHeight}, kBand);

    static const char *const commands[] = {"btnNuovo", "btnAnteprima", "btnStampa"};
    static const char *const frames[] = {"shpNuovo", "shpAnteprima", "shpStampa"};
    for (size_t i = 0; i < 3; ++i) {
        // Null frames are skipped, so the small screen has no frames; on the large screen each
        // frame surrounds its button, 6 px larger on every side, for example (36, 70) around (42,
        // 76).
        if (!screen.commandFrames[i].isNull())
            new Shape(pan, QString::fromLatin1(frames[i]), screen.commandFrames[i], Qt::white);
        const QString name = QString::fromLatin1(commands[i]);
        Controls::picture(pan, name, QRect(screen.commands[i], QSize(157, 40)), QStringLiteral("etichette_") + name,
                          true);
    }
    // The large screen has only one row of labels, so it has no middle band; on the small screen
    // the band at 350 lies between outlines that end at 314 and start again at 364.
    if (!screen.rowBand.isNull())
        new Shape(pan, QStringLiteral("shpSfondo01"), screen.rowBand, kBand);
    new Shape(pan, QStringLiteral("shpSfondo03"), screen.bottomBand, kBand);

    Controls::picture(pan, QStringLiteral("imgGuida"), {26, 604, 141, 67}, QStringLiteral("etichette_imgGuida"), true);
    Controls::picture(pan, QStringLiteral("imgEsci"), {826, 604, 140, 67}, QStringLiteral("etichette_imgEsci"), true);

    m_lblPosizione = Controls::label(pan, QStringLiteral("lblPosizione"), {800, 70, 108, 24}, QString(),
                                     Controls::font(QStringLiteral("Verdana"), 12, true), Qt::AlignCenter);
    m_lblPosizione->hide();
    // This hidden image is the blank that emptySheet and eraseSlot copy into the slot pictures.
    m_imgBianco = new ImageBox(pan, QStringLiteral("imgBianco"), {315, 200, 366, 274}, ImageBox::Mode::Fit);
    m_imgBianco->loadArtwork(QStringLiteral("placeholder_giftbox"));
    m_imgBianco->hide();
}

void TfrmEtichette::buildSlot(QWidget *pan, int n)
{
    const ComposerLayout &layout = composerLayout(m_size);
    const ScreenLabel &design = *layout.screen->label;
    const QChar letter = LabelSizeInfo::slotLetter(n);
    const SlotNames::Label names = SlotNames::Label::slot(letter);
    // For slot 7 of M, 7 > 5 puts it in the second row at index 7 − 1 − 5 = 1, so x = 176 + 166 =
    // 342 and y = 364.
    const QRect outline = layout.outlineRect(n);
    const QPoint at = outline.topLeft();
    auto place = [&at](int x, int y, int w, int h) { return QRect(at + QPoint(x, y), QSize(w, h)); };
    const QString arial = QStringLiteral("Arial");

    Controls::picture(pan, numbered("icoEtichetta", n), outline, QString::fromLatin1(design.outlineArtwork));
    // The outline uses the slot number in its name, while the picture is stored under the slot
    // letter for emptySheet and eraseSlot.
    m_pictures.insert(letter, new ImageBox(pan, names.picture(), design.picture.translated(at), ImageBox::Mode::Fit));

    // Bars 4N-3 to 4N: three blue, the last red.
    for (int b = 0; b < 4; ++b) {
        const QColor color = b == 3 ? kRed : kBlue;
        // Slot n owns bars 4n−3 to 4n, so slot 3 has shpSepara09 to shpSepara12.
        new Shape(pan, numbered("shpSepara", 4 * n - 3 + b), QRect(at + QPoint(design.barX, design.barY[size_t(b)]),
                                                                   design.bar),
                  color, color);
    }

    auto addText = [&](const QString &name, const QRect &box, int pixels, bool bold, Qt::Alignment align,
                       quint32 color) {
        // Each text is stored under its name so that slotLabels can find it in SlotNames order.
        m_texts.insert(name, new LineLabel(pan, name, box, Controls::font(arial, pixels, bold),
                                           align | Qt::AlignVCenter, QColor::fromRgba(color)));
    };
    addText(names.name(), place(design.barX, design.nameY, design.bar.width(), design.nameHeight), design.namePixels,
            true, Qt::AlignHCenter, kScreenBlack);
    for (int k = 1; k <= 8; ++k) {
        // Row k comes from its group; on the large screen row 7 lies in group 6–7, so y = 217 + 16
        // × 1 = 233.
        const ScreenLabel::Row row = design.row(k);
        addText(names.title(k), place(design.titleX, row.y, design.titleWidth, row.height), row.pixels, row.bold,
                Qt::AlignLeft, row.color);
        addText(names.value(k), place(design.valueX, row.y, design.valueWidth, row.height), row.pixels, row.bold,
                Qt::AlignRight, row.color);
    }

    // The button text shows the slot number, for example "Importa etichetta 3".
    Controls::button(pan, numbered("btnEtichetta", n), design.importButton.translated(at),
                     QStringLiteral("Importa etichetta %1").arg(n),
                     Controls::font(QStringLiteral("Verdana"), design.importPixels));
    // The small eraser's y of −6 puts it 6 px above the outline's top edge.
    Controls::picture(pan, numbered("icoGomma", n), design.eraser.translated(at),
                      QString::fromLatin1(design.eraserArtwork), true);
}

// The labels are returned in the order of texts(): the name, then titles 1–8, then values 1–8.
QList<QLabel *> TfrmEtichette::slotLabels(QChar letter) const
{
    QList<QLabel *> labels;
    for (const QString &name : SlotNames::Label::slot(letter).texts())
        labels << m_texts.value(name);
    return labels;
}

// Each time the window is shown, it starts with an empty sheet.
void TfrmEtichette::FormShow()
{
    emptySheet();
}

void TfrmEtichette::FormClose()
{
    // Shows the start window and hides the global instance that composer() returns for this size.
    frmAvvio->show();
    composer(m_size)->hide();
}

// For M, with 9 slots, this covers btnEtichetta10–12 and icoGomma10–12; for P, with kMaxSlots
// slots, the loop never runs and the function returns false.
bool TfrmEtichette::leftOutByDesign(const QString &control) const
{
    // The import buttons and erasers of the slots a smaller sheet lacks.
    for (int n = m_info.slotCount + 1; n <= kMaxSlots; ++n) {
        if (control == numbered("btnEtichetta", n) || control == numbered("icoGomma", n))
            return true;
    }
    return false;
}

// Only this size's slots are emptied, pictures first and then texts; lblPosizione is cleared too.
void TfrmEtichette::emptySheet()
{
    const QString letters = m_info.slotLetters();
    for (QChar letter : letters)
        m_pictures.value(letter)->assign(*m_imgBianco);
    for (QChar letter : letters) {
        for (QLabel *text : slotLabels(letter))
            text->clear();
    }
    m_lblPosizione->clear();
}

// Empties one slot the same way emptySheet does, but leaves lblPosizione as it is.
void TfrmEtichette::eraseSlot(int n)
{
    const QChar letter = LabelSizeInfo::slotLetter(n);
    m_pictures.value(letter)->assign(*m_imgBianco);
    for (QLabel *text : slotLabels(letter))
        text->clear();
}

void TfrmEtichette::importCard(int n)
{
    // For slot 2 of the medium size, the key is "etichette_m_b".
    openPicker<TfrmImportaEtichette>(this, m_info.slotKey(LabelSizeInfo::slotLetter(n)));
}

void TfrmEtichette::btnNuovoClick()
{
    emptySheet();
}

void TfrmEtichette::btnAnteprimaClick()
{
    // A null opener does nothing; every row of kReportDialogs sets both openers.
    if (const DialogOpener open = reportDialogs(m_size).preview)
        open(this);
}

void TfrmEtichette::btnStampaClick()
{
    if (const DialogOpener open = reportDialogs(m_size).print)
        open(this);
}

void TfrmEtichette::imgGuidaClick()
{
    openHelpTopic(this, HelpTopic::StampaEtichette);
}

void TfrmEtichette::imgEsciClick()
{
    close();
}

// One fixed handler for each slot number from 1 to 12; each one passes its number to importCard.
void TfrmEtichette::btnEtichetta01Click() { importCard(1); }
void TfrmEtichette::btnEtichetta02Click() { importCard(2); }
void TfrmEtichette::btnEtichetta03Click() { importCard(3); }
void TfrmEtichette::btnEtichetta04Click() { importCard(4); }
void TfrmEtichette::btnEtichetta05Click() { importCard(5); }
void TfrmEtichette::btnEtichetta06Click() { importCard(6); }
void TfrmEtichette::btnEtichetta07Click() { importCard(7); }
void TfrmEtichette::btnEtichetta08Click() { importCard(8); }
void TfrmEtichette::btnEtichetta09Click() { importCard(9); }
void TfrmEtichette::btnEtichetta10Click() { importCard(10); }
void TfrmEtichette::btnEtichetta11Click() { importCard(11); }
void TfrmEtichette::btnEtichetta12Click() { importCard(12); }

// The eraser handlers pass their slot numbers to eraseSlot in the same way.
void TfrmEtichette::icoGomma01Click() { eraseSlot(1); }
void TfrmEtichette::icoGomma02Click() { eraseSlot(2); }
void TfrmEtichette::icoGomma03Click() { eraseSlot(3); }
void TfrmEtichette::icoGomma04Click() { eraseSlot(4); }
void TfrmEtichette::icoGomma05Click() { eraseSlot(5); }
void TfrmEtichette::icoGomma06Click() { eraseSlot(6); }
void TfrmEtichette::icoGomma07Click() { eraseSlot(7); }
void TfrmEtichette::icoGomma08Click() { eraseSlot(8); }
void TfrmEtichette::icoGomma09Click() { eraseSlot(9); }
void TfrmEtichette::icoGomma10Click() { eraseSlot(10); }
void TfrmEtichette::icoGomma11Click() { eraseSlot(11); }
void TfrmEtichette::icoGomma12Click() { eraseSlot(12); }
