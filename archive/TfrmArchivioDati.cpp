/*
 * Builds the archive window from fixed coordinates and runs its commands. Each record command
 * opens the card file through withCardFile and reads or writes a card through the shared buffer
 * m_buffer. The card's number goes into lblPosizione, the window's only record of which card is
 * shown; an empty label means a new card. Edits refresh the preview labels through the per-field
 * handlers. Photo files follow the card number: a save writes the photo after the card, and
 * showing a card loads the photo after the file is closed. The free functions at the end reach the
 * window through the global frmArchivioDati.
 */
#include "archive/TfrmArchivioDati.h"

#include "app/TfrmAvvio.h"
#include "app/TfrmGuida.h"
#include "archive/ArchiveFiles.h"
#include "archive/CardFile.h"
#include "archive/PhotoSaveDialog.h"
#include "archive/TfrmExpEtichette.h"
#include "archive/TfrmTrovaEtichette.h"
#include "archive/TfrmWebCam.h"
#include "platform/Controls.h"
#include "platform/EditBox.h"
#include "platform/FileDialog.h"
#include "platform/FormatSettings.h"
#include "platform/ImageBox.h"
#include "platform/Images.h"
#include "platform/Messages.h"
#include "platform/Shape.h"
#include "platform/StatusHints.h"
#include "platform/Text.h"
#include "reports/TfrmReportDialog.h"

#include <QLabel>

#include <memory>

// Set elsewhere; FormClose and the sub functions dereference it, so it must point to this window
// before they run.
TfrmArchivioDati *frmArchivioDati = nullptr;

namespace {

const QString kEmptyArchive = QStringLiteral("L'archivio non contiene nessuna scheda.");

const QColor kPale(0xD3, 0xE2, 0xEE);
const QColor kRuleBlue(0x1E, 0x5A, 0xA8);
const QColor kRuleRed(0xD0, 0x20, 0x20);
const QColor kDarkBlue(0x00, 0x00, 0x8B);

// One field of the card: its edit box and the label that previews it (the
// note has none). In Return order: Nome, Note, then each caption before its value.
struct FieldDesign
{
    // Index into m_edits and m_preview, and the source of the control names "txt…" and "tit…".
    TScheda::Field field;
    QRect box;
    Qt::Alignment boxAlign;
    // A null rectangle means the field gets no preview label; only Note has one.
    QRect preview;
    // Pixel size of the Arial preview font.
    int previewPixels = 0;
    bool previewBold = false;
    Qt::Alignment previewAlign;
    QColor previewColor;
};

// Builds the list afresh at each call; buildFields and buildPreview each call it and rely on the
// same order.
QList<FieldDesign> fieldDesigns()
{
    using F = TScheda::Field;
    QList<FieldDesign> fields{
        {TScheda::Nome, {484, 104, 221, 22}, Qt::AlignLeft, {536, 396, 320, 22}, 18, true, Qt::AlignHCenter, Qt::black},
        {TScheda::Note, {760, 104, 195, 22}, Qt::AlignLeft, {}, 0, false, {}, {}},
    };
    // Worked rows: n = 0 gives y 430, n = 4 gives 510, n = 5 gives 542, n = 6 gives 557, n = 7
    // gives 580. The edit boxes are 24 apart, from 433 to 601.
    for (int n = 0; n < 8; ++n) {
        // Rows 1 to 5 bold, 6 and 7 smaller and regular, 8 bold in dark blue under the red rule.
        const int y = n < 5 ? 430 + 20 * n : n < 7 ? 542 + 15 * (n - 5) : 580;
        const int h = n == 5 || n == 6 ? 16 : 20;
        const int pixels = n == 5 || n == 6 ? 12 : 14;
        const bool bold = n != 5 && n != 6;
        const QColor color = n == 7 ? kDarkBlue : QColor(Qt::black);
        const int boxY = 433 + 24 * n;
        // The caption comes before its value, so Return goes across a row before moving down.
        fields.append({F(TScheda::Titolo01 + n), {27, boxY, 214, 22}, Qt::AlignLeft, {536, y, 204, h}, pixels, bold,
                       Qt::AlignLeft, color});
        fields.append({F(TScheda::Valore01 + n), {245, boxY, 150, 22}, Qt::AlignRight, {744, y, 112, h}, pixels, bold,
                       Qt::AlignRight, color});
    }
    return fields;
}

// The names here are shared by the picture buttons, the status hints and the mouse-move handlers
// at the end, which look hints up by the same name.
const Controls::PictureButton kButtons[] = {
    {"btnNuovo", {25, 25, 42, 40}, "Prepara la schermata per l'inserimento di una nuova scheda."},
    {"btnDuplica", {73, 25, 42, 40},
     "Prepara la schermata per l'inserimento di una nuova scheda duplicando i dati correnti."},
    {"btnSalva", {121, 25, 42, 40}, "Salva la scheda corrente in archivio."},
    {"btnTrova", {169, 25, 42, 40}, "Trova una scheda in archivio."},
    {"btnAnteprima", {217, 25, 157, 40},
     "Visualizza l'anteprima di stampa dell'etichetta corrente nei formati piccolo, medio e grande."},
    {"btnStampa", {380, 25, 157, 40}, "Stampa l'etichetta corrente nei formati piccolo, medio e grande."},
    {"btnEsporta", {543, 25, 42, 40}, "Esporta l'archivio in un file di Microsoft Excel."},
    {"btnGuida", {591, 25, 42, 40}, "Visualizza la pagina della guida sensibile al contesto."},
    {"btnEsci", {639, 25, 42, 40}, "Esci da questa schermata di lavoro."},
    {"cmdPrimo", {704, 26, 37, 39}, "Visualizza la prima scheda in archivio."},
    {"cmdIndietro", {746, 26, 37, 39}, "Visualizza la scheda precedente in archivio."},
    {"cmdAvanti", {891, 26, 37, 39}, "Visualizza la scheda successiva in archivio."},
    {"cmdUltimo", {933, 26, 37, 39}, "Visualizza l'ultima scheda in archivio."},
    {"btnCancFoto", {378, 350, 22, 22}, "Cancella la foto."},
    {"btnCaricaFoto", {22, 380, 157, 40}, "Carica una foto esistente."},
    {"btnAcquisisciFoto", {191, 380, 157, 40}, "Acquisisci la foto da WebCam."},
    {"btnSalvaFoto", {359, 380, 42, 40}, "Salva la foto su disco."},
};

// The card number in lblPosizione; anything else there is a file failure.
qint64 cardNumber(const QString &text)
{
    // Throwing a RecordFileError sends any label text that is not a card number to the
    // access-error notice in withCardFile.
    const std::optional<qint64> k = CardFile::number(text);
    if (!k)
        throw RecordFileError("not a card number");
    return *k;
}

} // namespace

// The build order matters. buildPhoto creates m_imgBianco, which buildPreview copies. Frame, photo
// and preview fill m_background before buildStatusLine binds the background handler. FormCreate
// needs the edit boxes built.
TfrmArchivioDati::TfrmArchivioDati(QWidget *owner)
    : Form(owner)
{
    setObjectName(QStringLiteral("frmArchivioDati"));
    setCaption(QStringLiteral(" Velmarin - Archivio Foto e Dati"));
    setClientSize(1016, 713);
    setOpenMaximized(true);
    setGradient(QColor(0x9D, 0xB5, 0xCA), Qt::white);

    QWidget *pan = createContainer(995, 692);
    // The form and the container join the background, so a mouse move over empty space also clears
    // the hint.
    m_background << this << pan;
    buildFrame(pan);
    buildPhoto(pan);
    buildButtons(pan);
    buildFields(pan);
    buildPreview(pan);
    buildStatusLine(pan);
    bindHandlers();

    FormCreate();
}

TfrmArchivioDati::~TfrmArchivioDati() = default;

void TfrmArchivioDati::FormCreate()
{
    FormatSettings::applyProgramDefaults();
    // A box accepts no more characters than its field stores. setText still cuts the encoded text,
    // which is trimmed first.
    for (int f = 0; f < TScheda::FieldCount; ++f)
        m_edits[f]->setMaxLength(TScheda::width(TScheda::Field(f)));
}

void TfrmArchivioDati::buildFrame(QWidget *pan)
{
    m_background << new Shape(pan, QStringLiteral("shpContainer"), {8, 8, 976, 675}, QColor(0xC8, 0xD6, 0xE3));
    auto *nuovo = new Shape(pan, QStringLiteral("shpNuovo"), {16, 16, 674, 57}, QColor());
    nuovo->setGradient(QColor(0x39, 0x6E, 0x9A), Qt::white);
    m_background << nuovo;
    m_background << new Shape(pan, QStringLiteral("shpRecord"), {696, 16, 281, 57}, Qt::white);
    m_background << new Shape(pan, QStringLiteral("shpSezione01"), {16, 80, 390, 554}, Qt::white);
    m_background << new Shape(pan, QStringLiteral("shpSfondo03"), {414, 80, 562, 554}, Qt::white);
    m_background << new Shape(pan, QStringLiteral("shpSfondo02"), {420, 86, 550, 542}, kPale);
    m_background << new Shape(pan, QStringLiteral("shpFoto"), {22, 86, 378, 286}, kPale);
    m_background << new Shape(pan, QStringLiteral("shpCampi"), {22, 428, 378, 200}, kPale);
    auto *shpNome = new Shape(pan, QStringLiteral("shpNome"), {426, 92, 538, 45}, QColor());
    shpNome->setGradient(QColor(0x6D, 0xA0, 0xD4), Qt::white);
    m_background << shpNome;
    m_background << new Shape(pan, QStringLiteral("shpSfondo01"), {426, 144, 538, 478}, Qt::white);
}

void TfrmArchivioDati::buildButtons(QWidget *pan)
{
    Controls::pictures(pan, kButtons, QStringLiteral("archivio_"));
    m_lblPosizione = Controls::label(pan, QStringLiteral("lblPosizione"), {782, 34, 108, 24}, QString(),
                                     Controls::font(QStringLiteral("Verdana"), 16, true), Qt::AlignCenter);
}

void TfrmArchivioDati::buildPhoto(QWidget *pan)
{
    // Hidden; it only holds the placeholder picture that putPlaceholder and the preview copy from.
    m_imgBianco = new ImageBox(pan, QStringLiteral("imgBianco"), {28, 92, 366, 274}, ImageBox::Mode::Fit);
    m_imgBianco->loadArtwork(QStringLiteral("placeholder_giftbox"));
    m_imgBianco->hide();
    m_imgFoto = new ImageBox(pan, QStringLiteral("imgFoto"), {28, 92, 366, 274}, ImageBox::Mode::Fit);
    m_background << m_imgFoto;

    m_dlgFile = new FileDialog(FileDialog::Kind::Open, this, QStringLiteral("dlgFile"));
    m_dlgFile->title = QStringLiteral("Selezionare un file di immagine in formato Jpeg o Bitmap.");
    m_dlgFile->filter = QStringLiteral("Immagine JPEG (*.jpg; *.jpeg)|*.jpg;*.jpeg|Immagine Bitmap (*.bmp)|*.bmp");
    m_dlgFile->options.hideReadOnly = true;
    m_dlgFile->options.enableSizing = true;

    // Created once and reused, so options set here hold for every photo save.
    m_dlgSalvaFile = PhotoSaveDialog::create(this);
}

void TfrmArchivioDati::buildFields(QWidget *pan)
{
    const QFont plain = Controls::font(QStringLiteral("Verdana"), 12);
    Controls::label(pan, QStringLiteral("lblNome"), {434, 106, 48, 18}, QStringLiteral("Nome:"), plain);
    Controls::label(pan, QStringLiteral("lblNote"), {716, 106, 42, 18}, QStringLiteral("Note:"), plain);

    const QFont bold = Controls::font(QStringLiteral("Verdana"), 12, true);
    QList<FocusChain::Link> ring;
    // Sized to FieldCount so boxes are stored by field number, while fieldDesigns order decides
    // tab and Return order.
    m_edits.resize(TScheda::FieldCount);
    for (const FieldDesign &d : fieldDesigns()) {
        auto *e = new EditBox(pan, QStringLiteral("txt") + TScheda::name(d.field), d.box);
        e->setFont(bold);
        e->setAlignment(d.boxAlign | Qt::AlignVCenter);
        // Each new box follows the previous one in the Tab order, the same order as the Return
        // ring.
        if (!ring.isEmpty())
            setTabOrder(ring.last().box, e);
        ring.append({e});
        m_edits[d.field] = e;
    }
    // keyDown handlers move through this chain, built in the same order as the tab order.
    m_chain = FocusChain(ring);
}

void TfrmArchivioDati::buildPreview(QWidget *pan)
{
    Controls::picture(pan, QStringLiteral("icoEtichetta"), {520, 160, 353, 455},
                      QStringLiteral("archivio_icoEtichetta"));
    m_imgProdotto = new ImageBox(pan, QStringLiteral("imgProdotto"), {578, 202, 237, 177}, ImageBox::Mode::Fit);
    // The preview starts with the placeholder, like a new card.
    m_imgProdotto->assign(*m_imgBianco);
    m_background << m_imgProdotto;

    new Shape(pan, QStringLiteral("shpSepara01"), {536, 386, 320, 7}, kRuleBlue);
    new Shape(pan, QStringLiteral("shpSepara02"), {536, 419, 320, 7}, kRuleBlue);
    new Shape(pan, QStringLiteral("shpSepara03"), {536, 532, 320, 7}, kRuleBlue);
    new Shape(pan, QStringLiteral("shpSepara04"), {536, 574, 320, 5}, kRuleRed);

    // Entries stay null for fields without a preview (Note), which updatePreview relies on.
    m_preview.resize(TScheda::FieldCount);
    for (const FieldDesign &d : fieldDesigns()) {
        if (d.preview.isNull())
            continue;
        m_preview[d.field] = Controls::label(pan, QStringLiteral("tit") + TScheda::name(d.field), d.preview, QString(),
                                             Controls::font(QStringLiteral("Arial"), d.previewPixels, d.previewBold),
                                             d.previewAlign | Qt::AlignVCenter, d.previewColor);
    }
}

void TfrmArchivioDati::buildStatusLine(QWidget *pan)
{
    auto *bar = new Shape(pan, QStringLiteral("shpInfo"), {16, 642, 961, 32}, QColor(0x30, 0x30, 0xDD));
    bar->setBorder(QColor(0x5F, 0x9E, 0xA0));
    m_panInfo = Controls::label(pan, QStringLiteral("panInfo"), {22, 650, 10, 18},
                                QStringLiteral("Pronto per archiviare una nuova scheda..."),
                                Controls::font(QStringLiteral("Tahoma"), 12), Qt::AlignLeft | Qt::AlignVCenter, Qt::white);
    // The label starts 10 pixels wide and grows to fit its text.
    m_panInfo->adjustSize();
    m_hints = new StatusHints(m_panInfo);
    m_hints->addHints(kButtons);
    // A mouse move over any background widget runs FormMouseMove, which clears the hint.
    m_hints->bindBackground(m_background, [this] { FormMouseMove(); });
}

void TfrmArchivioDati::FormMouseMove()
{
    m_hints->clear();
}

void TfrmArchivioDati::updatePreview(TScheda::Field f)
{
    // value() gives null for Note, so its edits update nothing. The preview shows trimmed text, as
    // it will be saved.
    if (QLabel *l = m_preview.value(f))
        l->setText(Text::trim(m_edits[f]->text()));
}

void TfrmArchivioDati::putPlaceholder(bool alsoPreview)
{
    m_imgFoto->assign(*m_imgBianco);
    if (alsoPreview)
        m_imgProdotto->assign(*m_imgBianco);
}

void TfrmArchivioDati::FormShow()
{
    // Every showing starts from an empty new card, whatever was shown before.
    subNuovoRecord();
}

void TfrmArchivioDati::FormClose()
{
    // Closing hands control back to the start window.
    frmAvvio->show();
    frmArchivioDati->hide();
}

void TfrmArchivioDati::btnEsciClick()
{
    close();
}

void TfrmArchivioDati::btnNuovoClick()
{
    subNuovoRecord();
    m_edits[TScheda::Nome]->setFocus();
}

// Only RecordFileError is caught; the command runs inside the try, so a throw from cardNumber or
// the file ends the command with the notice.
void TfrmArchivioDati::withCardFile(const std::function<void(CardFile &)> &command)
{
    try {
        CardFile file;
        file.open();
        command(file);
    } catch (const RecordFileError &) {
        Messages::error(ArchiveFiles::accessError());
    }
}

void TfrmArchivioDati::btnSalvaClick()
{
    // A card cannot be saved without a name; focus goes back to the name box.
    if (Text::trim(m_edits[TScheda::Nome]->text()).isEmpty()) {
        Messages::warning(QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome dell'etichetta."));
        m_edits[TScheda::Nome]->setFocus();
        return;
    }
    // Read before the file is opened. Empty means a new card and chooses the message shown
    // afterwards.
    const QString p = Text::trim(m_lblPosizione->text());
    bool saved = false;
    withCardFile([&](CardFile &file) {
        // A new card goes after the last one: with 12 cards it becomes card 13. A shown card is
        // rewritten in place.
        const qint64 k = p.isEmpty() ? file.count() + 1 : cardNumber(p);
        for (int f = 0; f < TScheda::FieldCount; ++f)
            m_buffer.setText(TScheda::Field(f), m_edits[f]->text());
        // The label takes the number the write returns, so the next save of the same screen
        // rewrites that card.
        m_lblPosizione->setText(QString::number(file.write(k, m_buffer)));
        file.close();
        saved = true;
    });
    // If the file failed, the notice has been shown; the photo is not saved and no confirmation
    // appears.
    if (!saved)
        return;
    // Runs after the label is set, so the photo file is named after the card's number, including a
    // new card's.
    subSalvaFoto();
    if (p.isEmpty())
        Messages::information(QStringLiteral("La scheda corrente è stata inserita in archivio."));
    else
        Messages::information(QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
}

void TfrmArchivioDati::showCard(CardFile &file, qint64 k)
{
    // The label is set before subApriFoto, which names the photo file from the label text.
    file.read(k, m_buffer);
    for (int f = 0; f < TScheda::FieldCount; ++f)
        m_edits[f]->setText(m_buffer.text(TScheda::Field(f)));
    m_lblPosizione->setText(QString::number(k));
    file.close();
    subApriFoto();
}

namespace {
// Closes the file and tells the user that the archive holds no cards.
void emptyArchive(CardFile &file)
{
    file.close();
    Messages::information(kEmptyArchive);
}
} // namespace

void TfrmArchivioDati::cmdPrimoClick()
{
    withCardFile([this](CardFile &file) {
        if (file.count() == 0)
            return emptyArchive(file);
        showCard(file, 1);
    });
}

void TfrmArchivioDati::cmdIndietroClick()
{
    const QString p = Text::trim(m_lblPosizione->text());
    withCardFile([&](CardFile &file) {
        // On card 1 nothing happens, even in an archive emptied meanwhile.
        if (p == QLatin1String("1"))
            return;
        if (file.count() == 0)
            return emptyArchive(file);
        // With no card shown, this goes to card 1; otherwise to the one before, so "5" shows card
        // 4.
        showCard(file, p.isEmpty() ? 1 : cardNumber(p) - 1);
    });
}

void TfrmArchivioDati::cmdAvantiClick()
{
    const QString p = Text::trim(m_lblPosizione->text());
    withCardFile([&](CardFile &file) {
        // A new card counts as 0, so Avanti then shows card 1. On the last card q equals n and
        // nothing happens: with 5 cards, "5" stays.
        const qint64 q = p.isEmpty() ? 0 : cardNumber(p);
        const qint64 n = file.count();
        if (n == 0) {
            // Only this command clears the position when the archive is empty.
            m_lblPosizione->clear();
            return emptyArchive(file);
        }
        if (q < n)
            showCard(file, q + 1);
    });
}

void TfrmArchivioDati::cmdUltimoClick()
{
    withCardFile([this](CardFile &file) {
        const qint64 n = file.count();
        if (n == 0)
            return emptyArchive(file);
        showCard(file, n);
    });
}

void TfrmArchivioDati::btnDuplicaClick()
{
    // Only a stored card can be duplicated. Clearing the position keeps the texts and makes the
    // next save append them as a new card, with the placeholder instead of the photo.
    if (Text::trim(m_lblPosizione->text()).isEmpty()) {
        Messages::warning(QStringLiteral(
            "Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è stata inserita in archivio."));
        return;
    }
    m_lblPosizione->clear();
    putPlaceholder(true);
    m_edits[TScheda::Nome]->setFocus();
    Messages::information(QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                                         "Al termine premere Salva per inserire la scheda in archivio."));
}

void TfrmArchivioDati::btnCaricaFotoClick()
{
    if (!m_dlgFile->execute())
        return;
    // A file that fails to load leaves the placeholder in both the photo and the preview.
    if (m_imgFoto->loadFromFile(m_dlgFile->fileName))
        m_imgProdotto->assign(*m_imgFoto);
    else
        putPlaceholder(true);
}

void TfrmArchivioDati::btnSalvaFotoClick()
{
    // Only a failed write lands here; it replaces the photo but leaves the preview.
    if (!PhotoSaveDialog::run(*m_dlgSalvaFile, m_imgFoto->bitmap()))
        putPlaceholder(false);
}

void TfrmArchivioDati::btnCancFotoClick()
{
    putPlaceholder(true);
}

void TfrmArchivioDati::btnAcquisisciFotoClick()
{
    // The window lives only while its modal run lasts and is deleted on return.
    const auto camera = std::make_unique<TfrmWebCam>(this);
    camera->showModal();
}

void TfrmArchivioDati::btnTrovaClick()
{
    const auto search = std::make_unique<TfrmTrovaEtichette>(this);
    search->lblMemory()->setText(QStringLiteral("archiviodati"));
    search->showModal();
}

void TfrmArchivioDati::btnAnteprimaClick()
{
    const auto dialog = std::make_unique<TfrmAnteprimaAna>(this);
    dialog->showModal();
}

void TfrmArchivioDati::btnStampaClick()
{
    const auto dialog = std::make_unique<TfrmStampaAna>(this);
    dialog->showModal();
}

void TfrmArchivioDati::btnEsportaClick()
{
    const auto exporter = std::make_unique<TfrmExpEtichette>(this);
    exporter->showModal();
}

void TfrmArchivioDati::btnGuidaClick()
{
    openHelpTopic(this, HelpTopic::Archivio);
}

// The handlers bear the names of their controls and events: each previewed
// box's change, key-up and exit handlers refresh its preview label; every
// box's key-down handler runs the Return ring; each button's mouse-move
// handler shows its hint.
#define ARCHIVIO_PREVIEW_HANDLERS(F)                                        \
    void TfrmArchivioDati::txt##F##Change() { updatePreview(TScheda::F); } \
    void TfrmArchivioDati::txt##F##KeyUp() { updatePreview(TScheda::F); }  \
    void TfrmArchivioDati::txt##F##Exit() { updatePreview(TScheda::F); }
// Hands the box and the key to the chain, which decides where focus goes next.
#define ARCHIVIO_KEYDOWN_HANDLER(F) \
    void TfrmArchivioDati::txt##F##KeyDown(int key) { m_chain.keyDown(m_edits[TScheda::F], key); }
// #C turns the control name into the text looked up among the kButtons hints.
#define ARCHIVIO_HINT_HANDLER(C) \
    void TfrmArchivioDati::C##MouseMove() { m_hints->showHintOf(QStringLiteral(#C)); }

// Note is left out: it has no preview label.
ARCHIVIO_PREVIEW_HANDLERS(Nome)
ARCHIVIO_PREVIEW_HANDLERS(Titolo01)
ARCHIVIO_PREVIEW_HANDLERS(Titolo02)
ARCHIVIO_PREVIEW_HANDLERS(Titolo03)
ARCHIVIO_PREVIEW_HANDLERS(Titolo04)
ARCHIVIO_PREVIEW_HANDLERS(Titolo05)
ARCHIVIO_PREVIEW_HANDLERS(Titolo06)
ARCHIVIO_PREVIEW_HANDLERS(Titolo07)
ARCHIVIO_PREVIEW_HANDLERS(Titolo08)
ARCHIVIO_PREVIEW_HANDLERS(Valore01)
ARCHIVIO_PREVIEW_HANDLERS(Valore02)
ARCHIVIO_PREVIEW_HANDLERS(Valore03)
ARCHIVIO_PREVIEW_HANDLERS(Valore04)
ARCHIVIO_PREVIEW_HANDLERS(Valore05)
ARCHIVIO_PREVIEW_HANDLERS(Valore06)
ARCHIVIO_PREVIEW_HANDLERS(Valore07)
ARCHIVIO_PREVIEW_HANDLERS(Valore08)

ARCHIVIO_KEYDOWN_HANDLER(Nome)
ARCHIVIO_KEYDOWN_HANDLER(Note)
ARCHIVIO_KEYDOWN_HANDLER(Titolo01)
ARCHIVIO_KEYDOWN_HANDLER(Titolo02)
ARCHIVIO_KEYDOWN_HANDLER(Titolo03)
ARCHIVIO_KEYDOWN_HANDLER(Titolo04)
ARCHIVIO_KEYDOWN_HANDLER(Titolo05)
ARCHIVIO_KEYDOWN_HANDLER(Titolo06)
ARCHIVIO_KEYDOWN_HANDLER(Titolo07)
ARCHIVIO_KEYDOWN_HANDLER(Titolo08)
ARCHIVIO_KEYDOWN_HANDLER(Valore01)
ARCHIVIO_KEYDOWN_HANDLER(Valore02)
ARCHIVIO_KEYDOWN_HANDLER(Valore03)
ARCHIVIO_KEYDOWN_HANDLER(Valore04)
ARCHIVIO_KEYDOWN_HANDLER(Valore05)
ARCHIVIO_KEYDOWN_HANDLER(Valore06)
ARCHIVIO_KEYDOWN_HANDLER(Valore07)
ARCHIVIO_KEYDOWN_HANDLER(Valore08)

ARCHIVIO_HINT_HANDLER(btnNuovo)
ARCHIVIO_HINT_HANDLER(btnDuplica)
ARCHIVIO_HINT_HANDLER(btnSalva)
ARCHIVIO_HINT_HANDLER(btnTrova)
ARCHIVIO_HINT_HANDLER(btnAnteprima)
ARCHIVIO_HINT_HANDLER(btnStampa)
ARCHIVIO_HINT_HANDLER(btnEsporta)
ARCHIVIO_HINT_HANDLER(btnGuida)
ARCHIVIO_HINT_HANDLER(btnEsci)
ARCHIVIO_HINT_HANDLER(cmdPrimo)
ARCHIVIO_HINT_HANDLER(cmdIndietro)
ARCHIVIO_HINT_HANDLER(cmdAvanti)
ARCHIVIO_HINT_HANDLER(cmdUltimo)
ARCHIVIO_HINT_HANDLER(btnCaricaFoto)
ARCHIVIO_HINT_HANDLER(btnAcquisisciFoto)
ARCHIVIO_HINT_HANDLER(btnSalvaFoto)
ARCHIVIO_HINT_HANDLER(btnCancFoto)

#undef ARCHIVIO_PREVIEW_HANDLERS
#undef ARCHIVIO_KEYDOWN_HANDLER
#undef ARCHIVIO_HINT_HANDLER

void subNuovoRecord()
{
    // Needs frmArchivioDati set; it acts on the window through its accessors.
    TfrmArchivioDati *w = frmArchivioDati;
    for (int f = 0; f < TScheda::FieldCount; ++f)
        w->edit(TScheda::Field(f))->clear();
    w->putPlaceholder(true);
    // An empty position is the new-card state: the next save appends a card.
    w->lblPosizione()->clear();
    w->edit(TScheda::Nome)->setFocus();
}

void subSalvaFoto()
{
    TfrmArchivioDati *w = frmArchivioDati;
    // The photo is stored at 366 by 274, the size of the photo box, in the file named after the
    // shown card number.
    const QImage copy = Images::resizeBitmap(w->imgFoto()->bitmap(), 366, 274);
    // The card is already saved by then. A failed photo write only puts the placeholder back in
    // the photo box, not the preview.
    if (!Images::save(copy, ArchiveFiles::photoFile(w->lblPosizione()->text())))
        w->putPlaceholder(false);
}

void subApriFoto()
{
    TfrmArchivioDati *w = frmArchivioDati;
    ArchiveFiles::loadPhoto(*w->imgFoto(), w->lblPosizione()->text(), *w->imgBianco());
    // The preview copies whatever the photo box now holds, photo or placeholder.
    w->imgProdotto()->assign(*w->imgFoto());
}
