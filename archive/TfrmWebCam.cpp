/*
 * Runs a webcam preview window. Frames from a CameraSource are drawn into the left image,
 * Acquisisci copies the current preview into the right image, and the right image can be saved to
 * disk or imported into the archive window's two photo boxes. Frames are announced on the camera's
 * thread, and the drawing is passed through the source's synchronize call before it runs. The
 * camera is switched off on close, on import and in the destructor.
 */
#include "archive/TfrmWebCam.h"

#include "archive/PhotoSaveDialog.h"
#include "archive/TfrmArchivioDati.h"
#include "platform/CameraSource.h"
#include "platform/Controls.h"
#include "platform/FileDialog.h"
#include "platform/ImageBox.h"
#include "platform/Images.h"

#include <QFrame>
#include <QPushButton>

TfrmWebCam *frmWebCam = nullptr;

TfrmWebCam::TfrmWebCam(QWidget *owner)
    : Form(owner)
{
    setObjectName(QStringLiteral("frmWebCam"));
    setCaption(QStringLiteral(" Acquisisci foto da WebCam"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowContextHelpButtonHint | Qt::WindowCloseButtonHint);
    setClientSize(807, 405);
    setCenterOnOwner(true);
    setGradient(QColor(0x4F, 0x73, 0x97), Qt::white);

    QFrame *panCamera = panel(QStringLiteral("panCamera"), {16, 16, 382, 290});
    m_imgCamera = new ImageBox(panCamera, QStringLiteral("imgCamera"), {8, 8, 366, 274}, ImageBox::Mode::Fit);
    m_imgCamera->loadArtwork(QStringLiteral("webcam_drawing"));
    QFrame *panTarget = panel(QStringLiteral("panTarget"), {408, 16, 382, 290});
    m_imgTarget = new ImageBox(panTarget, QStringLiteral("imgTarget"), {8, 8, 366, 274}, ImageBox::Mode::Fit);
    m_imgTarget->loadArtwork(QStringLiteral("photocamera_drawing"));

    // In tab order.
    QPushButton *accendi = addButton(QStringLiteral("btnAccendi"), {16, 312, 382, 34}, QStringLiteral("Accendi WebCam"));
    QPushButton *cattura = addButton(QStringLiteral("btnCattura"), {408, 312, 188, 34}, QStringLiteral("Acquisisci foto"));
    QPushButton *salva = addButton(QStringLiteral("btnSalvaFotogramma"), {603, 312, 188, 34},
                                   QStringLiteral("Salva foto su disco"));
    QPushButton *spegni = addButton(QStringLiteral("btnSpegni"), {16, 352, 382, 34}, QStringLiteral("Spegni WebCam"));
    QPushButton *importa = addButton(QStringLiteral("btnImportaFoto"), {408, 352, 382, 34},
                                     QStringLiteral("Importa foto acquisita"));
    Controls::tabOrder({accendi, cattura, salva, spegni, importa, panTarget, panCamera});

    // A hidden blank drawing, used only to reset the right image when saving does not complete.
    m_imgBianco = new ImageBox(this, QStringLiteral("imgBianco"), {0, 0, 366, 274}, ImageBox::Mode::Fit);
    m_imgBianco->loadArtwork(QStringLiteral("webcam_drawing"));
    m_imgBianco->hide();

    m_dlgSalvaFile = PhotoSaveDialog::create(this);

    m_camCamera = CameraSource::create(this);
    m_camCamera->setObjectName(QStringLiteral("camCamera"));
    // Direct: the handler runs on the camera's thread and hands over from there.
    connect(m_camCamera.get(), &CameraSource::sampleBufferReady, this, &TfrmWebCam::camCameraSampleBufferReady,
            Qt::DirectConnection);
    bindHandlers();
}

TfrmWebCam::~TfrmWebCam()
{
    // No frame may reach the window while it is taken apart.
    m_camCamera->setActive(false);
}

QFrame *TfrmWebCam::panel(const QString &name, const QRect &geometry)
{
    auto *p = new QFrame(this);
    p->setObjectName(name);
    p->setGeometry(geometry);
    p->setFrameShape(QFrame::StyledPanel);
    p->setFrameShadow(QFrame::Raised);
    p->setAutoFillBackground(true);
    return p;
}

QPushButton *TfrmWebCam::addButton(const QString &name, const QRect &geometry, const QString &text)
{
    QPushButton *b = Controls::button(this, name, geometry, text, Controls::font(QStringLiteral("Verdana"), 12));
    b->setAutoDefault(false);
    return b;
}

void TfrmWebCam::btnAccendiClick()
{
    m_camCamera->setActive(true);
}

void TfrmWebCam::btnSpegniClick()
{
    m_camCamera->setActive(false);
}

void TfrmWebCam::FormClose()
{
    m_camCamera->setActive(false);
}

// Draws nothing itself. The drawing happens in Camera, inside synchronize.
void TfrmWebCam::camCameraSampleBufferReady()
{
    m_camCamera->synchronize([this] { Camera(); });
}

// When a frame cannot be converted, the previous frame stays on screen.
void TfrmWebCam::Camera()
{
    QImage frame;
    if (m_camCamera->sampleBufferToBitmap(frame))
        m_imgCamera->setBitmap(frame);
}

void TfrmWebCam::btnCatturaClick()
{
    // Copies whatever the preview shows at this moment; the camera keeps running.
    m_imgTarget->assign(*m_imgCamera);
}

void TfrmWebCam::btnSalvaFotogrammaClick()
{
    // When run returns false, the captured photo is replaced by the blank drawing.
    if (!PhotoSaveDialog::run(*m_dlgSalvaFile, m_imgTarget->bitmap()))
        m_imgTarget->assign(*m_imgBianco);
}

void TfrmWebCam::btnImportaFotoClick()
{
    // The camera is switched off before the copy. When the archive window does not exist, the
    // window only closes.
    m_camCamera->setActive(false);
    if (frmArchivioDati) {
        frmArchivioDati->imgFoto()->assign(*m_imgTarget);
        frmArchivioDati->imgProdotto()->assign(*m_imgTarget);
    }
    close();
}
