/*
 * Builds the eight print and preview dialogs from one class, each taking its texts, sizes and
 * picture names from a ReportDialogDesign chosen by Id. The constructor creates the report
 * template (a sheet template for a label size, or the card sampler when the design has no sheet),
 * lays out the window from the design and binds the handlers. FormShow copies the archive window's
 * photo into card dialogs; btnStampaClick fills the template from the label composer window or the
 * archive window, stamps the footer, prepares the report and hands it to the installed report
 * output before closing.
 */
#include "reports/TfrmReportDialog.h"

#include "archive/TScheda.h"
#include "archive/TfrmArchivioDati.h"
#include "platform/Clock.h"
#include "platform/Controls.h"
#include "platform/DialogFrame.h"
#include "platform/EditBox.h"
#include "platform/FormatSettings.h"
#include "platform/ImageBox.h"
#include "platform/Shape.h"
#include "platform/Text.h"
#include "platform/report/ReportOutput.h"
#include "reports/templates/CardSamplerTemplate.h"
#include "reports/templates/SheetTemplate.h"
#include "sheets/SlotNames.h"
#include "sheets/TfrmEtichette.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

#include <array>
#include <optional>
#include <stdexcept>

// One pointer per dialog class, declared extern in the header; they start null here.
TfrmStampa_G *frmStampa_G = nullptr;
TfrmAnteprima_G *frmAnteprima_G = nullptr;
TfrmStampa_M *frmStampa_M = nullptr;
TfrmAnteprima_M *frmAnteprima_M = nullptr;
TfrmStampa_P *frmStampa_P = nullptr;
TfrmAnteprima_P *frmAnteprima_P = nullptr;
TfrmStampaAna *frmStampaAna = nullptr;
TfrmAnteprimaAna *frmAnteprimaAna = nullptr;

// Everything in which the eight dialogs differ.
struct ReportDialogDesign
{
    enum class Output { Print, Preview };

    QString objectName;
    std::optional<LabelSize> sheet; // none: the archive window's card
    Output output;
    QString caption;
    // Height of the client area and of the container panel: 290, or 289 for the card print dialog.
    int clientHeight;
    QString titolo;
    // Top of the title label; every other control has a fixed position.
    int titoloTop;
    // Three info lines under the title and four instruction lines, matching the two loops of
    // buildWindow.
    std::array<QString, 3> info;
    std::array<QString, 4> istruz;
    // Text of btnStampa.
    QString button;
    QString artwork;   // window part of the pictures' names: "stampa", "anteprima"
    QRect logo02;      // the printer, or the printer with the magnifier
    int istruzLeft;    // the instruction lines and the waiting line
    QString placeholder; // card dialogs: artwork of imgBianco
};

namespace {

using Output = ReportDialogDesign::Output;

const QColor kCadetBlue(0x5F, 0x9E, 0xA0);
const QColor kBrown(0xA5, 0x2A, 0x2A);
const QColor kSlateGrey(0x70, 0x80, 0x90);
const QColor kCrimson(0xDC, 0x14, 0x3C);

// Client width shared by all eight dialogs, used for the frame and the container panel.
constexpr int kWidth = 364;
// Placements of imgLogo02: print designs use kPrinter, preview designs kPrinterMagnifier.
constexpr QRect kPrinter(26, 140, 92, 79);
constexpr QRect kPrinterMagnifier(30, 144, 66, 69);

// Used for texts held as UTF-8 byte strings: the label-size table's names and the lines with
// accented letters.
QString utf8(const char *s)
{
    return QString::fromUtf8(s);
}

// A sheet dialog: its texts say what it does with the sheet of its size.
ReportDialogDesign sheetDialog(LabelSize size, Output output)
{
    // The size word and count word come from the label-size table, so the three sizes differ only
    // in these and in the object name.
    const LabelSizeInfo &s = labelSize(size);
    const QString word = s.sizeWord();
    const QString count = utf8(s.countWord);
    // Print and preview differ in caption, texts, button, artwork, the second picture's rectangle
    // and the instruction column, 126 against 118.
    if (output == Output::Print) {
        return {utf8(s.printDialog), size, output, QStringLiteral(" Stampa etichette"), 290,
                QStringLiteral("Stampa etichette"), 34,
                {utf8("Questa operazione provvederà"), QStringLiteral("ad effettuare la stampa delle"),
                 QStringLiteral("etichette di formato ") + word + u'.'},
                {QStringLiteral("Fare clic su Stampa etichette"), QStringLiteral("per stampare le ") + count,
                 QStringLiteral("etichette di formato ") + word, QStringLiteral("su foglio A4.")},
                QStringLiteral("Stampa etichette"), QStringLiteral("stampa"), kPrinter, 126, {}};
    }
    return {utf8(s.previewDialog), size, output, QStringLiteral(" Anteprima di stampa"), 290,
            QStringLiteral("Anteprima di stampa"), 34,
            {utf8("Questa operazione provvederà a"), QStringLiteral("visualizzare l'anteprima di stampa"),
             QStringLiteral("delle etichette di formato ") + word + u'.'},
            {QStringLiteral("Fare clic su Mostra anteprima"), QStringLiteral("per visualizzare le ") + count,
             QStringLiteral("etichette di formato ") + word, QStringLiteral("prima di eseguire la stampa.")},
            QStringLiteral("Mostra anteprima"), QStringLiteral("anteprima"), kPrinterMagnifier, 118, {}};
}

} // namespace

// Each dialog's design under its own Id, never by its place in a list.
ReportDialogDesign TfrmReportDialog::design(Id id)
{
    // AnteprimaAna breaks out to the return after the switch, so every Id yields a design.
    switch (id) {
    case Id::Stampa_G: return sheetDialog(LabelSize::G, Output::Print);
    case Id::Anteprima_G: return sheetDialog(LabelSize::G, Output::Preview);
    case Id::Stampa_M: return sheetDialog(LabelSize::M, Output::Print);
    case Id::Anteprima_M: return sheetDialog(LabelSize::M, Output::Preview);
    case Id::Stampa_P: return sheetDialog(LabelSize::P, Output::Print);
    case Id::Anteprima_P: return sheetDialog(LabelSize::P, Output::Preview);
    // Card dialog: no sheet, so the constructor picks the card sampler template, and a placeholder
    // artwork for imgBianco; its height and title top are one and two pixels less than the
    // others'.
    case Id::StampaAna:
        return {QStringLiteral("frmStampaAna"), std::nullopt, Output::Print, QStringLiteral(" Stampa etichetta"), 289,
                QStringLiteral("Stampa etichetta"), 32,
                {utf8("Questa operazione provvederà a"), QStringLiteral("stampare l'etichetta corrente nei"),
                 QStringLiteral("formati disponibili.")},
                {QStringLiteral("Fare clic sul pulsante Stampa"), QStringLiteral("per stampare l'etichetta nei"),
                 QStringLiteral("formati piccolo, medio e grande"), QStringLiteral("su foglio A4.")},
                QStringLiteral("Stampa"), QStringLiteral("stampa"), kPrinter, 126,
                QStringLiteral("stampaana_imgBianco")};
    case Id::AnteprimaAna: break;
    }
    return {QStringLiteral("frmAnteprimaAna"), std::nullopt, Output::Preview, QStringLiteral(" Anteprima di stampa"),
            290, QStringLiteral("Anteprima di stampa"), 34,
            {utf8("Questa operazione provvederà a"), QStringLiteral("visualizzare l'anteprima di stampa"),
             QStringLiteral("dell'etichetta nei formati disponibili.")},
            {QStringLiteral("Fare clic su Mostra anteprima"), QStringLiteral("per visualizzare l'etichetta nei"),
             QStringLiteral("formati piccolo, medio e grande"), QStringLiteral("prima di eseguire la stampa.")},
            QStringLiteral("Mostra anteprima"), QStringLiteral("anteprima"), kPrinterMagnifier, 118,
            QStringLiteral("anteprimaana_imgBianco")};
}

// m_design is made first in the initialiser list and stays constant; every step below reads it.
TfrmReportDialog::TfrmReportDialog(Id id, QWidget *owner)
    : Form(owner), m_design(std::make_unique<const ReportDialogDesign>(design(id)))
{
    setObjectName(m_design->objectName);
    setCaption(m_design->caption);
    DialogFrame::fixSingleBorder(this, kWidth, m_design->clientHeight);
    setCenterOnOwner(true);
    setGradient(kCadetBlue, Qt::white);
    // Sheet dialogs get the template of their label size; card dialogs get the card sampler, which
    // fillCard fills for all three sizes.
    m_repFoto = m_design->sheet ? SheetTemplate::create(*m_design->sheet) : CardSamplerTemplate::create();

    // Every control sits on one panel covering the whole client area.
    auto *pan = new QWidget(this);
    pan->setObjectName(QStringLiteral("panContainer"));
    pan->setGeometry(0, 0, kWidth, m_design->clientHeight);
    buildWindow(pan);
    bindHandlers();

    FormCreate();
}

TfrmReportDialog::~TfrmReportDialog() = default;

void TfrmReportDialog::buildWindow(QWidget *pan)
{
    // The white background shape is made first: later siblings are drawn above earlier ones, so
    // the labels and pictures made after it show on top.
    new Shape(pan, QStringLiteral("shpSfondo"), {18, 18, 326, 215}, Qt::white);

    const QString verdana = QStringLiteral("Verdana");
    const QFont lines = Controls::font(verdana, 12);
    Controls::label(pan, QStringLiteral("lblTitolo"), {26, m_design->titoloTop, 250, 22}, m_design->titolo,
                    Controls::font(verdana, 16, true), Qt::AlignLeft | Qt::AlignVCenter, kBrown);
    // Info lines are 16 pixels apart from y 60, giving 60, 76 and 92, named lblInfo01 to
    // lblInfo03.
    for (int i = 0; i < 3; ++i) {
        Controls::label(pan, QStringLiteral("lblInfo0%1").arg(i + 1), {26, 60 + 16 * i, 310, 16},
                        m_design->info[size_t(i)], lines);
    }
    // Picture names join the design's artwork with the control name, for example stampa_imgLogo01
    // or anteprima_imgLogo01.
    Controls::picture(pan, QStringLiteral("imgLogo01"), {285, 26, 51, 81},
                      m_design->artwork + QStringLiteral("_imgLogo01"));

    new Shape(pan, QStringLiteral("shpSepara"), {26, 120, 311, 4}, kSlateGrey);
    Controls::picture(pan, QStringLiteral("imgLogo02"), m_design->logo02,
                      m_design->artwork + QStringLiteral("_imgLogo02"));

    // The instruction lines and the waiting line share a left edge and all end at x 338: with left
    // 126 they are 212 wide, with 118 they are 220.
    const int left = m_design->istruzLeft;
    // Rows at 138, 154, 170 and 186; the waiting line at 208 sits below the last.
    for (int i = 0; i < 4; ++i) {
        Controls::label(pan, QStringLiteral("lblIstruz0%1").arg(i + 1), {left, 138 + 16 * i, 338 - left, 16},
                        m_design->istruz[size_t(i)], lines);
    }
    QFont italic = lines;
    italic.setItalic(true);
    m_lblAttendere = Controls::label(pan, QStringLiteral("lblAttendere"), {left, 208, 338 - left, 16},
                                     QStringLiteral("Elaborazione in corso. Attendere..."), italic,
                                     Qt::AlignLeft | Qt::AlignVCenter, kCrimson);
    // Hidden until btnStampaClick shows it during the work.
    m_lblAttendere->hide();

    m_btnAnnulla = Controls::button(pan, QStringLiteral("btnAnnulla"), {18, 243, 137, 28}, QStringLiteral("Annulla"), lines);
    QPushButton *stampa =
        Controls::button(pan, QStringLiteral("btnStampa"), {208, 243, 137, 28}, m_design->button, lines);
    // Annulla comes first in the tab order, and FormShow gives it the focus.
    Controls::tabOrder({m_btnAnnulla, stampa});

    if (!m_design->sheet) {
        // The card's photo and the placeholder, both hidden; the photo starts as the placeholder.
        m_imgBianco = new ImageBox(pan, QStringLiteral("imgBianco"), {18, 18, 230, 307}, ImageBox::Mode::Fit);
        m_imgBianco->loadArtwork(m_design->placeholder);
        m_imgBianco->hide();
        // imgLogo is the control fillCard reads the photo from for all three sampler sizes.
        m_imgLogo = new ImageBox(pan, QStringLiteral("imgLogo"), {18, 18, 230, 307}, ImageBox::Mode::Fit);
        m_imgLogo->assign(*m_imgBianco);
        m_imgLogo->hide();
    }
}

void TfrmReportDialog::FormCreate()
{
    // Runs as the constructor's last step, after the window is built and the handlers bound.
    FormatSettings::applyProgramDefaults();
}

void TfrmReportDialog::FormShow()
{
    // Every showing starts at the first control of the tab order.
    m_btnAnnulla->setFocus();
    // Sheet dialogs stop here: their imgLogo and imgBianco are null.
    if (m_design->sheet)
        return;
    // The card dialogs copy the archive window's photo, or the placeholder when it cannot be had.
    const QImage photo = frmArchivioDati ? frmArchivioDati->imgFoto()->bitmap() : QImage();
    if (photo.isNull())
        m_imgLogo->assign(*m_imgBianco);
    else
        m_imgLogo->setBitmap(photo);
}

void TfrmReportDialog::btnAnnullaClick()
{
    close();
}

void TfrmReportDialog::btnStampaClick()
{
    // Shown and painted at once: the work below does not return to the event loop.
    m_lblAttendere->show();
    m_lblAttendere->repaint();
    // Set on every click, before the fill and the prepare.
    m_repFoto->setOrientation(ReportOrientation::Portrait);
    // fillSheet and fillCard throw std::runtime_error when their source window is missing; the
    // exception leaves this method, skipping the hide, the output and the close.
    if (m_design->sheet)
        fillSheet(*m_design->sheet);
    else
        fillCard();
    // Stamped after the fill and before prepare, so the prepared pages carry this click's date and
    // time.
    stampFooter();
    m_repFoto->prepare();
    // The waiting line covers only the fill and the prepare, and is hidden before the output call.
    m_lblAttendere->hide();
    // The design's output decides between print and preview, both through the installed
    // ReportOutput.
    if (m_design->output == Output::Print)
        ReportOutput::instance().print(*m_repFoto);
    else
        ReportOutput::instance().preview(*m_repFoto);
    // Closes only after the output call has returned.
    close();
}

void TfrmReportDialog::fillSheet(LabelSize size)
{
    // A null composer stops the fill with an error naming the size's composerName.
    const TfrmEtichette *sheet = composer(size);
    if (!sheet)
        throw std::runtime_error(("La finestra " + QString::fromUtf8(labelSize(size).composerName)
                                  + " non esiste.").toStdString());
    // The composer's slot controls and the template's objects share their names.
    for (QChar x : labelSize(size).slotLetters()) {
        // For each slot letter of the size, the template's picture and text memos are looked up by
        // the slot's names and filled from the composer's controls of the same names, the texts
        // trimmed.
        const SlotNames::Label slot = SlotNames::Label::slot(x);
        m_repFoto->picture(slot.picture()).setPicture(sheet->slotPicture(x)->bitmap());
        for (const QString &name : slot.texts())
            m_repFoto->memo(name).setText(Text::trim(sheet->slotLabel(name)->text()));
    }
}

void TfrmReportDialog::fillCard()
{
    const TfrmArchivioDati *card = frmArchivioDati;
    if (!card)
        throw std::runtime_error("La finestra frmArchivioDati non esiste.");
    auto text = [card](TScheda::Field f) { return Text::trim(card->edit(f)->text()); };
    // The card sampler holds one label per size; the same photo and texts go into all three, P, M
    // and G.
    for (LabelSize size : {LabelSize::P, LabelSize::M, LabelSize::G}) {
        const SlotNames::Label label = SlotNames::Label::sampler(labelSize(size).sizeLetter());
        m_repFoto->picture(label.picture()).setPicture(m_imgLogo->bitmap());
        m_repFoto->memo(label.name()).setText(text(TScheda::Nome));
        // Rows 1 to 8 map to consecutive fields from Titolo01 and Valore01, so row 3 reads
        // Titolo01 + 2; the enum must keep those eight fields in order.
        for (int row = 1; row <= 8; ++row)
            m_repFoto->memo(label.title(row)).setText(text(TScheda::Field(TScheda::Titolo01 + row - 1)));
        for (int row = 1; row <= 8; ++row)
            m_repFoto->memo(label.value(row)).setText(text(TScheda::Field(TScheda::Valore01 + row - 1)));
    }
    // The note has one line on the page: a line break read from the archive
    // would stack a second line into it.
    static const QRegularExpression lineBreaks(QStringLiteral("\r\n|\r|\n"));
    // A note "a\r\nb" becomes "a b": the pattern tries \r\n first, so a Windows line break yields
    // one space, not two.
    m_repFoto->memo(QStringLiteral("txtNote")).setText(text(TScheda::Note).replace(lineBreaks, QStringLiteral(" ")));
}

void TfrmReportDialog::stampFooter()
{
    // The clock is read twice, the date first: at midnight the two may belong to different days.
    const QString date = FormatSettings::dateToStr(Clock::now().date());
    const QString time = FormatSettings::timeToStr(Clock::now().time());
    // Set on each click, replacing the previous footer; the date and time use FormatSettings'
    // formats.
    m_repFoto->memo(QStringLiteral("txtCalce"))
        .setText(QStringLiteral("Stampa eseguita in data ") + date + QStringLiteral(" alle ore ") + time);
}
