#pragma once
#include "platform/CameraSource.h"

#include <QMutex>
#include <QVideoFrame>

class QCamera;
class QMediaCaptureSession;
class QVideoSink;

// The system's default video input through Qt Multimedia. The camera objects
// are made at the first switching on, so windows that never use the camera
// never load the multimedia backend.
class QtCameraSource : public CameraSource
{
    Q_OBJECT
public:
    explicit QtCameraSource(QObject *parent = nullptr);
    ~QtCameraSource() override;

protected:
    bool start() override;
    void stop() override;
    QImage currentFrame() override;

private:
    // Called on whichever thread the backend delivers on.
    void frameChanged(const QVideoFrame &frame);

    std::unique_ptr<QMediaCaptureSession> m_session;
    std::unique_ptr<QCamera> m_camera;
    std::unique_ptr<QVideoSink> m_sink;
    QMutex m_frameLock; // the backend may write the next frame while we read this one
    QVideoFrame m_frame;
};
