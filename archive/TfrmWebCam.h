#pragma once
#include "platform/Form.h"

#include <memory>

class CameraSource;
class FileDialog;
class ImageBox;
class QFrame;
class QPushButton;

// Takes a photo with the system's camera and hands it to the archive window.
// Opened per use by the archive window; each opening starts with the camera off.
class TfrmWebCam : public Form
{
    Q_OBJECT
public:
    explicit TfrmWebCam(QWidget *owner = nullptr);
    ~TfrmWebCam() override;

    ImageBox *imgCamera() const { return m_imgCamera; }
    ImageBox *imgTarget() const { return m_imgTarget; }
    ImageBox *imgBianco() const { return m_imgBianco; }
    CameraSource *camCamera() const { return m_camCamera.get(); }

public slots:
    void btnAccendiClick();
    void btnSpegniClick();
    void btnCatturaClick();
    void btnSalvaFotogrammaClick();
    void btnImportaFotoClick();
    void FormClose() override;
    // Runs on the camera's thread for every frame.
    void camCameraSampleBufferReady();
    // Runs on the user-interface thread: the current frame becomes the live image.
    void Camera();

private:
    QFrame *panel(const QString &name, const QRect &geometry);
    QPushButton *addButton(const QString &name, const QRect &geometry, const QString &text);

    ImageBox *m_imgCamera = nullptr;
    ImageBox *m_imgTarget = nullptr;
    ImageBox *m_imgBianco = nullptr;
    FileDialog *m_dlgSalvaFile = nullptr;
    std::unique_ptr<CameraSource> m_camCamera;
};

extern TfrmWebCam *frmWebCam;
