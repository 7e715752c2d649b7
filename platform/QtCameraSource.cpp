/*
 * Delivers frames from the system's default video input. start builds the camera, sink and capture
 * session, and connects the sink's frame signal straight to frameChanged, which keeps the latest
 * frame under m_frameLock and emits sampleBufferReady. currentFrame copies that frame under the
 * same lock and converts it outside the lock. stop disconnects the sink before tearing anything
 * down, then clears the kept frame.
 */
#include "platform/QtCameraSource.h"

#include <QCamera>
#include <QCameraDevice>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMutexLocker>
#include <QVideoSink>

QtCameraSource::QtCameraSource(QObject *parent)
    : CameraSource(parent)
{
}

QtCameraSource::~QtCameraSource()
{
    setActive(false);
}

bool QtCameraSource::start()
{
    const QCameraDevice device = QMediaDevices::defaultVideoInput();
    if (device.isNull())
        return false;
    m_camera = std::make_unique<QCamera>(device);
    m_sink = std::make_unique<QVideoSink>();
    m_session = std::make_unique<QMediaCaptureSession>();
    // Direct: the frame is taken on the backend's own thread, as it comes.
    connect(m_sink.get(), &QVideoSink::videoFrameChanged, this, &QtCameraSource::frameChanged, Qt::DirectConnection);
    m_session->setCamera(m_camera.get());
    m_session->setVideoSink(m_sink.get());
    m_camera->start();
    return true;
}

void QtCameraSource::stop()
{
    if (m_sink)
        disconnect(m_sink.get(), nullptr, this, nullptr);
    if (m_camera)
        m_camera->stop();
    // The session holds plain pointers to the camera and sink, so it is destroyed first.
    m_session.reset();
    m_camera.reset();
    m_sink.reset();
    QMutexLocker lock(&m_frameLock);
    m_frame = QVideoFrame();
}

QImage QtCameraSource::currentFrame()
{
    QVideoFrame frame;
    {
        QMutexLocker lock(&m_frameLock);
        frame = m_frame;
    }
    return frameToImage(frame);
}

void QtCameraSource::frameChanged(const QVideoFrame &frame)
{
    // Frames that arrive after switching off are dropped.
    if (!isActive())
        return;
    {
        QMutexLocker lock(&m_frameLock);
        m_frame = frame;
    }
    emit sampleBufferReady();
}
