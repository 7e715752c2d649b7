#include "archive/TfrmArchivioDati.h"

#include "app/TfrmAvvio.h"
#include "app/TfrmGuida.h"
#include "archive/ArchiveFiles.h"
#include "archive/PhotoSaveDialog.h"
#include "archive/TfrmWebCam.h"
#include "platform/Controls.h"
#include "platform/EditBox.h"
#include "platform/FileDialog.h"
#include "platform/FormatSettings.h"
#include "platform/ImageBox.h"
#include "platform/Images.h"
#include "platform/Messages.h"
#include "platform/RecordFile.h"
#include "platform/Shape.h"
#include "platform/Text.h"

#include <QEvent>
#include <QMouseEvent>
#include <QShowEvent>
#include <QLabel>

#include <memory>

TfrmArchivioDati *frmArchivioDati = nullptr;

// A picture used as a button: its place, its status-line hint and its handlers.
struct ArchivioButton
{
    const char *name;
    QRect geometry;
    const char *hint;
    void (TfrmArchivioDati::*click)();
    void (TfrmArchivioDati::*mouseMove)();
};

namespace {

const QString kAccessError = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
const QString kEmptyArchive = QStringLiteral("L'archivio non contiene nessuna scheda.");

const QColor kRuleBlue(0x1E, 0x5A, 0xA8);
const QColor kRuleRed(0xD0, 0x20, 0x20);
const QColor kDarkBlue(0x00, 0x00, 0x8B);

QString fieldControl(const QString &prefix, TScheda::Field f)
{
    return prefix + TScheda::name(f);
}

// Where each preview label stands and how it looks.
struct PreviewLabel
{
    TScheda::Field field;
    QRect geometry;
    int pixels;
    bool bold;
    Qt::Alignment align;
    QColor color;
};

QList<PreviewLabel> previewLabels()
{
    QList<PreviewLabel> out;
    out.append({TScheda::Nome, {536, 396, 320, 22}, 18, true, Qt::AlignHCenter, Qt::black});
    for (int n = 0; n < 5; ++n) {
        const int y = 430 + 20 * n;
        out.append({TScheda::Field(TScheda::Titolo01 + n), {536, y, 204, 20}, 14, true, Qt::AlignLeft, Qt::black});
        out.append({TScheda::Field(TScheda::Valore01 + n), {744, y, 112, 20}, 14, true, Qt::AlignRight, Qt::black});
    }
    for (int n = 0; n < 2; ++n) {
        const int y = n == 0 ? 542 : 557;
        out.append({TScheda::Field(TScheda::Titolo06 + n), {536, y, 204, 16}, 12, false, Qt::AlignLeft, Qt::black});
        out.append({TScheda::Field(TScheda::Valore06 + n), {744, y, 112, 16}, 12, false, Qt::AlignRight, Qt::black});
    }
    out.append({TScheda::Titolo08, {536, 580, 204, 20}, 14, true, Qt::AlignLeft, kDarkBlue});
    out.append({TScheda::Valore08, {744, 580, 112, 20}, 14, true, Qt::AlignRight, kDarkBlue});
    return out;
}

// The Return ring: Nome, Note, then each caption followed by its value.
QList<TScheda::Field> focusRing()
{
    QList<TScheda::Field> ring{TScheda::Nome, TScheda::Note};
    for (int n = 0; n < 8; ++n) {
        ring << TScheda::Field(TScheda::Titolo01 + n) << TScheda::Field(TScheda::Valore01 + n);
    }
    return ring;
}

// The handlers of each edit box, bound when the window is built.
struct BoxHandlers
{
    TScheda::Field field;
    void (TfrmArchivioDati::*change)();
    void (TfrmArchivioDati::*keyUp)();
    void (TfrmArchivioDati::*exit)();
    void (TfrmArchivioDati::*keyDown)(int);
};

#define ARCHIVIO_BOX(F)                                                                                 \
    BoxHandlers { TScheda::F, &TfrmArchivioDati::txt##F##Change, &TfrmArchivioDati::txt##F##KeyUp,       \
                  &TfrmArchivioDati::txt##F##Exit, &TfrmArchivioDati::txt##F##KeyDown }

QList<BoxHandlers> boxHandlers()
{
    return {
        ARCHIVIO_BOX(Nome),
        // The note is not previewed: it has only the key-down handler.
        BoxHandlers{TScheda::Note, nullptr, nullptr, nullptr, &TfrmArchivioDati::txtNoteKeyDown},
        ARCHIVIO_BOX(Titolo01),
        ARCHIVIO_BOX(Titolo02),
        ARCHIVIO_BOX(Titolo03),
        ARCHIVIO_BOX(Titolo04),
        ARCHIVIO_BOX(Titolo05),
        ARCHIVIO_BOX(Titolo06),
        ARCHIVIO_BOX(Titolo07),
        ARCHIVIO_BOX(Titolo08),
        ARCHIVIO_BOX(Valore01),
        ARCHIVIO_BOX(Valore02),
        ARCHIVIO_BOX(Valore03),
        ARCHIVIO_BOX(Valore04),
        ARCHIVIO_BOX(Valore05),
        ARCHIVIO_BOX(Valore06),
        ARCHIVIO_BOX(Valore07),
        ARCHIVIO_BOX(Valore08),
    };
}

#undef ARCHIVIO_BOX

#define ARCHIVIO_BUTTON(N, X, Y, W, H, HINT) \
    ArchivioButton { #N, {X, Y, W, H}, HINT, &TfrmArchivioDati::N##Click, &TfrmArchivioDati::N##MouseMove }

QList<ArchivioButton> toolbarButtons()
{
    return {
        ARCHIVIO_BUTTON(btnNuovo, 25, 25, 42, 40, "Prepara la schermata per l'inserimento di una nuova scheda."),
        ARCHIVIO_BUTTON(btnDuplica, 73, 25, 42, 40,
                        "Prepara la schermata per l'inserimento di una nuova scheda duplicando i dati correnti."),
        ARCHIVIO_BUTTON(btnSalva, 121, 25, 42, 40, "Salva la scheda corrente in archivio."),
        ARCHIVIO_BUTTON(btnTrova, 169, 25, 42, 40, "Trova una scheda in archivio."),
        ARCHIVIO_BUTTON(btnAnteprima, 217, 25, 157, 40,
                        "Visualizza l'anteprima di stampa dell'etichetta corrente nei formati piccolo, medio e grande."),
        ARCHIVIO_BUTTON(btnStampa, 380, 25, 157, 40, "Stampa l'etichetta corrente nei formati piccolo, medio e grande."),
        ARCHIVIO_BUTTON(btnEsporta, 543, 25, 42, 40, "Esporta l'archivio in un file di Microsoft Excel."),
        ARCHIVIO_BUTTON(btnGuida, 591, 25, 42, 40, "Visualizza la pagina della guida sensibile al contesto."),
        ARCHIVIO_BUTTON(btnEsci, 639, 25, 42, 40, "Esci da questa schermata di lavoro."),
        ARCHIVIO_BUTTON(cmdPrimo, 704, 26, 37, 39, "Visualizza la prima scheda in archivio."),
        ARCHIVIO_BUTTON(cmdIndietro, 746, 26, 37, 39, "Visualizza la scheda precedente in archivio."),
        ARCHIVIO_BUTTON(cmdAvanti, 891, 26, 37, 39, "Visualizza la scheda successiva in archivio."),
        ARCHIVIO_BUTTON(cmdUltimo, 933, 26, 37, 39, "Visualizza l'ultima scheda in archivio."),
    };
}

QList<ArchivioButton> photoButtons()
{
    return {
        ARCHIVIO_BUTTON(btnCancFoto, 378, 350, 22, 22, "Cancella la foto."),
        ARCHIVIO_BUTTON(btnCaricaFoto, 22, 380, 157, 40, "Carica una foto esistente."),
        ARCHIVIO_BUTTON(btnAcquisisciFoto, 191, 380, 157, 40, "Acquisisci la foto da WebCam."),
        ARCHIVIO_BUTTON(btnSalvaFoto, 359, 380, 42, 40, "Salva la foto su disco."),
    };
}

#undef ARCHIVIO_BUTTON

} // namespace

TfrmArchivioDati::TfrmArchivioDati(QWidget *owner)
    : Form(owner)
{
    setObjectName(QStringLiteral("frmArchivioDati"));
    setCaption(QStringLiteral(" Velmarin - Archivio Foto e Dati"));
    setClientSize(1016, 713);
    setOpenMaximized(true);
    setGradient(QColor(0x9D, 0xB5, 0xCA), Qt::white);
    setMouseTracking(true);
    installEventFilter(this);

    QWidget *pan = createContainer(995, 692);
    pan->setMouseTracking(true);
    pan->installEventFilter(this);

    buildFrame(pan);
    buildToolbar(pan);
    buildPhoto(pan);
    buildFields(pan);
    buildPreview(pan);
    buildStatusLine(pan);

    FormCreate();
}

void TfrmArchivioDati::FormCreate()
{
    FormatSettings::applyProgramDefaults();
    for (int f = 0; f < TScheda::FieldCount; ++f)
        m_edits[f]->setMaxLength(TScheda::width(TScheda::Field(f)));
}

TfrmArchivioDati::~TfrmArchivioDati() = default;

void TfrmArchivioDati::buildFrame(QWidget *pan)
{
    bindClearing(new Shape(pan, QStringLiteral("shpContainer"), {8, 8, 976, 675}, QColor(0xC8, 0xD6, 0xE3)));
    auto *nuovo = new Shape(pan, QStringLiteral("shpNuovo"), {16, 16, 674, 57}, QColor());
    nuovo->setGradient(QColor(0x39, 0x6E, 0x9A), Qt::white);
    bindClearing(nuovo);
    bindClearing(new Shape(pan, QStringLiteral("shpRecord"), {696, 16, 281, 57}, Qt::white));
    bindClearing(new Shape(pan, QStringLiteral("shpSezione01"), {16, 80, 390, 554}, Qt::white));
    bindClearing(new Shape(pan, QStringLiteral("shpSfondo03"), {414, 80, 562, 554}, Qt::white));
    bindClearing(new Shape(pan, QStringLiteral("shpSfondo02"), {420, 86, 550, 542}, QColor(0xD3, 0xE2, 0xEE)));
}

void TfrmArchivioDati::buildToolbar(QWidget *pan)
{
    for (const ArchivioButton &b : toolbarButtons())
        addButton(pan, b);
    m_lblPosizione = Controls::label(pan, QStringLiteral("lblPosizione"), {782, 34, 108, 24}, QString(),
                                     Controls::font(QStringLiteral("Verdana"), 16, true), Qt::AlignCenter);
}

void TfrmArchivioDati::buildPhoto(QWidget *pan)
{
    bindClearing(new Shape(pan, QStringLiteral("shpFoto"), {22, 86, 378, 286}, QColor(0xD3, 0xE2, 0xEE)));
    m_imgBianco = new ImageBox(pan, QStringLiteral("imgBianco"), {28, 92, 366, 274}, ImageBox::Mode::Fit);
    m_imgBianco->loadArtwork(QStringLiteral("placeholder_giftbox"));
    m_imgBianco->hide();
    m_imgFoto = new ImageBox(pan, QStringLiteral("imgFoto"), {28, 92, 366, 274}, ImageBox::Mode::Fit);
    bindClearing(m_imgFoto);

    for (const ArchivioButton &b : photoButtons())
        addButton(pan, b);

    m_dlgFile = new FileDialog(FileDialog::Kind::Open, this, QStringLiteral("dlgFile"));
    m_dlgFile->title = QStringLiteral("Selezionare un file di immagine in formato Jpeg o Bitmap.");
    m_dlgFile->filter = QStringLiteral("Immagine JPEG (*.jpg; *.jpeg)|*.jpg;*.jpeg|Immagine Bitmap (*.bmp)|*.bmp");
    m_dlgFile->options.hideReadOnly = true;
    m_dlgFile->options.enableSizing = true;

    m_dlgSalvaFile = PhotoSaveDialog::create(this);
}

void TfrmArchivioDati::buildFields(QWidget *pan)
{
    bindClearing(new Shape(pan, QStringLiteral("shpCampi"), {22, 428, 378, 200}, QColor(0xD3, 0xE2, 0xEE)));
    auto *shpNome = new Shape(pan, QStringLiteral("shpNome"), {426, 92, 538, 45}, QColor());
    shpNome->setGradient(QColor(0x6D, 0xA0, 0xD4), Qt::white);
    bindClearing(shpNome);

    const QFont plain = Controls::font(QStringLiteral("Verdana"), 12);
    const QFont bold = Controls::font(QStringLiteral("Verdana"), 12, true);
    Controls::label(pan, QStringLiteral("lblNome"), {434, 106, 48, 18}, QStringLiteral("Nome:"), plain);
    Controls::label(pan, QStringLiteral("lblNote"), {716, 106, 42, 18}, QStringLiteral("Note:"), plain);

    m_edits.resize(TScheda::FieldCount);
    m_edits[TScheda::Nome] = new EditBox(pan, QStringLiteral("txtNome"), {484, 104, 221, 22});
    m_edits[TScheda::Note] = new EditBox(pan, QStringLiteral("txtNote"), {760, 104, 195, 22});
    for (int n = 0; n < 8; ++n) {
        const int y = 433 + 24 * n;
        const auto t = TScheda::Field(TScheda::Titolo01 + n);
        const auto v = TScheda::Field(TScheda::Valore01 + n);
        m_edits[t] = new EditBox(pan, fieldControl(QStringLiteral("txt"), t), {27, y, 214, 22});
        m_edits[v] = new EditBox(pan, fieldControl(QStringLiteral("txt"), v), {245, y, 150, 22});
        m_edits[v]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    for (EditBox *e : m_edits)
        e->setFont(bold);

    const QList<TScheda::Field> ring = focusRing();
    for (qsizetype i = 0; i + 1 < ring.size(); ++i)
        setTabOrder(m_edits[ring[i]], m_edits[ring[i + 1]]);

    for (const BoxHandlers &h : boxHandlers()) {
        EditBox *e = m_edits[h.field];
        connect(e, &EditBox::keyDown, this, h.keyDown);
        if (!h.change)
            continue; // the note has no preview
        connect(e, &QLineEdit::textChanged, this, h.change);
        connect(e, &EditBox::keyUp, this, h.keyUp);
        connect(e, &EditBox::exited, this, h.exit);
    }
}

void TfrmArchivioDati::buildPreview(QWidget *pan)
{
    bindClearing(new Shape(pan, QStringLiteral("shpSfondo01"), {426, 144, 538, 478}, Qt::white));
    auto *outline = new ImageBox(pan, QStringLiteral("icoEtichetta"), {520, 160, 353, 455});
    outline->loadArtwork(QStringLiteral("archivio_icoEtichetta"));
    m_imgProdotto = new ImageBox(pan, QStringLiteral("imgProdotto"), {578, 202, 237, 177}, ImageBox::Mode::Fit);
    m_imgProdotto->setBitmap(m_imgBianco->bitmap());
    bindClearing(m_imgProdotto);

    new Shape(pan, QStringLiteral("shpSepara01"), {536, 386, 320, 7}, kRuleBlue);
    new Shape(pan, QStringLiteral("shpSepara02"), {536, 419, 320, 7}, kRuleBlue);
    new Shape(pan, QStringLiteral("shpSepara03"), {536, 532, 320, 7}, kRuleBlue);
    new Shape(pan, QStringLiteral("shpSepara04"), {536, 574, 320, 5}, kRuleRed);

    m_preview.resize(TScheda::FieldCount);
    for (const PreviewLabel &p : previewLabels()) {
        m_preview[p.field] = Controls::label(pan, fieldControl(QStringLiteral("tit"), p.field), p.geometry, QString(),
                                             Controls::font(QStringLiteral("Arial"), p.pixels, p.bold),
                                             p.align | Qt::AlignVCenter, p.color);
    }
}

void TfrmArchivioDati::buildStatusLine(QWidget *pan)
{
    auto *bar = new Shape(pan, QStringLiteral("shpInfo"), {16, 642, 961, 32}, QColor(0x30, 0x30, 0xDD));
    bar->setBorder(QColor(0x5F, 0x9E, 0xA0));
    m_panInfo = Controls::label(pan, QStringLiteral("panInfo"), {22, 650, 10, 18},
                                QStringLiteral("Pronto per archiviare una nuova scheda..."),
                                Controls::font(QStringLiteral("Tahoma"), 12), Qt::AlignLeft | Qt::AlignVCenter, Qt::white);
    m_panInfo->adjustSize();
}

ImageBox *TfrmArchivioDati::addButton(QWidget *pan, const ArchivioButton &button)
{
    const QString name = QString::fromLatin1(button.name);
    auto *b = new ImageBox(pan, name, button.geometry);
    b->loadArtwork(QStringLiteral("archivio_") + name);
    b->setClickable(true);
    m_hints.insert(name, QString::fromUtf8(button.hint));
    connect(b, &ImageBox::clicked, this, button.click);
    connect(b, &ImageBox::mouseMoved, this, button.mouseMove);
    return b;
}

void TfrmArchivioDati::showHint(const QString &hint)
{
    m_panInfo->setText(hint);
    m_panInfo->adjustSize();
}

void TfrmArchivioDati::showHintOf(const QString &button)
{
    showHint(m_hints.value(button));
}

void TfrmArchivioDati::FormMouseMove()
{
    showHint(QString());
}

void TfrmArchivioDati::bindClearing(QWidget *w)
{
    if (auto *s = qobject_cast<Shape *>(w))
        connect(s, &Shape::mouseMoved, this, &TfrmArchivioDati::FormMouseMove);
    else if (auto *i = qobject_cast<ImageBox *>(w))
        connect(i, &ImageBox::mouseMoved, this, &TfrmArchivioDati::FormMouseMove);
}

bool TfrmArchivioDati::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove && (watched == this || watched == container())) {
        // Only a move over the background itself clears the line: a move over a
        // control (a button that just showed its hint, an edit box) reaches us too
        // when the control lets it through.
        const auto *w = static_cast<QWidget *>(watched);
        const QPoint pos = static_cast<QMouseEvent *>(event)->position().toPoint();
        if (w->rect().contains(pos) && !w->childAt(pos))
            FormMouseMove();
    }
    return Form::eventFilter(watched, event);
}

void TfrmArchivioDati::updatePreview(TScheda::Field f)
{
    if (QLabel *l = m_preview.value(f))
        l->setText(Text::trim(m_edits[f]->text()));
}

void TfrmArchivioDati::returnKey(TScheda::Field f, int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        moveFocusAfter(f);
}

void TfrmArchivioDati::moveFocusAfter(TScheda::Field f)
{
    const QList<TScheda::Field> ring = focusRing();
    const qsizetype i = ring.indexOf(f);
    m_edits[ring[(i + 1) % ring.size()]]->setFocus(Qt::TabFocusReason);
}

void TfrmArchivioDati::putPlaceholder(bool alsoPreview)
{
    m_imgFoto->assign(*m_imgBianco);
    if (alsoPreview)
        m_imgProdotto->assign(*m_imgBianco);
}

void TfrmArchivioDati::accessError()
{
    Messages::error(kAccessError);
}

void TfrmArchivioDati::showEvent(QShowEvent *event)
{
    Form::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TfrmArchivioDati::FormShow()
{
    subNuovoRecord();
}

void TfrmArchivioDati::FormClose()
{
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

void TfrmArchivioDati::btnSalvaClick()
{
    if (Text::trim(m_edits[TScheda::Nome]->text()).isEmpty()) {
        Messages::warning(QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome dell'etichetta."));
        m_edits[TScheda::Nome]->setFocus();
        return;
    }
    const QString p = Text::trim(m_lblPosizione->text());
    bool appended = false;
    try {
        RecordFile file(ArchiveFiles::recordFile(), TScheda::Size);
        file.open();
        if (!p.isEmpty()) {
            bool ok = false;
            const qint64 k = p.toLongLong(&ok);
            if (!ok || k < 1)
                throw RecordFileError("bad card number");
            file.seek(k - 1);
        } else {
            file.seek(file.count());
            appended = true;
        }
        for (int f = 0; f < TScheda::FieldCount; ++f)
            m_buffer.setText(TScheda::Field(f), m_edits[f]->text());
        file.write(m_buffer.bytes());
        m_lblPosizione->setText(QString::number(file.position()));
        file.close();
    } catch (const RecordFileError &) {
        accessError();
        return;
    }
    subSalvaFoto();
    if (appended)
        Messages::information(QStringLiteral("La scheda corrente è stata inserita in archivio."));
    else
        Messages::information(QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
}

void TfrmArchivioDati::showCard(RecordFile &file, qint64 k)
{
    file.seek(k - 1);
    file.read(m_buffer.bytes());
    for (int f = 0; f < TScheda::FieldCount; ++f)
        m_edits[f]->setText(m_buffer.text(TScheda::Field(f)));
    m_lblPosizione->setText(QString::number(k));
    file.close();
    subApriFoto();
}

void TfrmArchivioDati::cmdPrimoClick()
{
    try {
        RecordFile file(ArchiveFiles::recordFile(), TScheda::Size);
        file.open();
        if (file.count() == 0) {
            file.close();
            Messages::information(kEmptyArchive);
            return;
        }
        showCard(file, 1);
    } catch (const RecordFileError &) {
        accessError();
    }
}

void TfrmArchivioDati::cmdIndietroClick()
{
    const QString p = Text::trim(m_lblPosizione->text());
    try {
        RecordFile file(ArchiveFiles::recordFile(), TScheda::Size);
        file.open();
        if (p == QLatin1String("1"))
            return;
        if (file.count() == 0) {
            file.close();
            Messages::information(kEmptyArchive);
            return;
        }
        if (p.isEmpty()) {
            showCard(file, 1);
            return;
        }
        bool ok = false;
        const qint64 k = p.toLongLong(&ok);
        if (!ok)
            throw RecordFileError("bad card number");
        showCard(file, k - 1);
    } catch (const RecordFileError &) {
        accessError();
    }
}

void TfrmArchivioDati::cmdAvantiClick()
{
    const QString p = Text::trim(m_lblPosizione->text());
    try {
        RecordFile file(ArchiveFiles::recordFile(), TScheda::Size);
        file.open();
        qint64 q = 0;
        if (!p.isEmpty()) {
            bool ok = false;
            q = p.toLongLong(&ok);
            if (!ok)
                throw RecordFileError("bad card number");
        }
        const qint64 n = file.count();
        if (n == 0) {
            m_lblPosizione->clear();
            file.close();
            Messages::information(kEmptyArchive);
            return;
        }
        if (q >= n)
            return;
        showCard(file, q + 1);
    } catch (const RecordFileError &) {
        accessError();
    }
}

void TfrmArchivioDati::cmdUltimoClick()
{
    try {
        RecordFile file(ArchiveFiles::recordFile(), TScheda::Size);
        file.open();
        const qint64 n = file.count();
        if (n == 0) {
            file.close();
            Messages::information(kEmptyArchive);
            return;
        }
        showCard(file, n);
    } catch (const RecordFileError &) {
        accessError();
    }
}

void TfrmArchivioDati::btnDuplicaClick()
{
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
    if (m_imgFoto->loadFromFile(m_dlgFile->fileName))
        m_imgProdotto->assign(*m_imgFoto);
    else
        putPlaceholder(true);
}

void TfrmArchivioDati::btnSalvaFotoClick()
{
    if (!PhotoSaveDialog::run(*m_dlgSalvaFile, m_imgFoto->bitmap()))
        putPlaceholder(false);
}

void TfrmArchivioDati::btnCancFotoClick()
{
    putPlaceholder(true);
}

void TfrmArchivioDati::btnAcquisisciFotoClick()
{
    const auto camera = std::make_unique<TfrmWebCam>(this);
    camera->showModal();
}

void TfrmArchivioDati::btnTrovaClick()
{
}

void TfrmArchivioDati::btnAnteprimaClick()
{
}

void TfrmArchivioDati::btnStampaClick()
{
}

void TfrmArchivioDati::btnEsportaClick()
{
}

void TfrmArchivioDati::btnGuidaClick()
{
    openHelpTopic(this, HelpTopic::Archivio);
}

// The handlers bear the names of their controls and events; each previewed box's three do the same.
#define ARCHIVIO_PREVIEW_HANDLERS(F) \
    void TfrmArchivioDati::txt##F##Change() { updatePreview(TScheda::F); } \
    void TfrmArchivioDati::txt##F##KeyUp() { updatePreview(TScheda::F); } \
    void TfrmArchivioDati::txt##F##Exit() { updatePreview(TScheda::F); }
#define ARCHIVIO_KEYDOWN_HANDLER(F) \
    void TfrmArchivioDati::txt##F##KeyDown(int key) { returnKey(TScheda::F, key); }
#define ARCHIVIO_HINT_HANDLER(C) \
    void TfrmArchivioDati::C##MouseMove() { showHintOf(QStringLiteral(#C)); }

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
    TfrmArchivioDati *w = frmArchivioDati;
    for (int f = 0; f < TScheda::FieldCount; ++f)
        w->edit(TScheda::Field(f))->clear();
    w->putPlaceholder(true);
    w->lblPosizione()->clear();
    w->edit(TScheda::Nome)->setFocus();
}

void subSalvaFoto()
{
    TfrmArchivioDati *w = frmArchivioDati;
    const QImage copy = Images::resizeBitmap(w->imgFoto()->bitmap(), 366, 274);
    if (!Images::save(copy, ArchiveFiles::photoFile(w->lblPosizione()->text())))
        w->putPlaceholder(false);
}

void subApriFoto()
{
    TfrmArchivioDati *w = frmArchivioDati;
    if (w->imgFoto()->loadFromFile(ArchiveFiles::photoFile(w->lblPosizione()->text())))
        w->imgProdotto()->assign(*w->imgFoto());
    else
        w->putPlaceholder(true);
}
