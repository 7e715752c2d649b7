#include "platform/CameraSource.h"

#include "platform/QtCameraSource.h"

#include <QMetaObject>
#include <QSemaphore>
#include <QThread>
#include <QVideoFrame>

namespace {

CameraSource::Factory &factory()
{
    static CameraSource::Factory f;
    return f;
}

} // namespace

CameraSource::CameraSource(QObject *parent)
    : QObject(parent)
{
}

CameraSource::~CameraSource() = default;

void CameraSource::setActive(bool on)
{
    if (on == m_active)
        return;
    if (on) {
        if (start())
            m_active = true;
    } else {
        // Cleared first: it releases a frame thread waiting in synchronize().
        m_active = false;
        stop();
    }
}

bool CameraSource::sampleBufferToBitmap(QImage &out)
{
    if (!m_active)
        return false;
    QImage frame = currentFrame();
    if (frame.isNull())
        return false;
    out = std::move(frame);
    return true;
}

void CameraSource::synchronize(const std::function<void()> &work)
{
    if (QThread::currentThread() == thread()) {
        work();
        return;
    }
    auto done = std::make_shared<QSemaphore>();
    QMetaObject::invokeMethod(
        this, [work, done] { work(); done->release(); }, Qt::QueuedConnection);
    // Not a plain blocking call: the user-interface thread may be stopping the
    // camera and waiting for this thread. A call left queued then finds the
    // camera off and converts nothing.
    while (!done->tryAcquire(1, 10)) {
        if (!m_active)
            return;
    }
}

std::unique_ptr<CameraSource> CameraSource::create(QObject *parent)
{
    if (factory())
        return factory()(parent);
    return std::make_unique<QtCameraSource>(parent);
}

void CameraSource::setFactory(Factory f)
{
    factory() = std::move(f);
}

QImage CameraSource::frameToImage(const QVideoFrame &frame)
{
    if (!frame.isValid())
        return {};
    return frame.toImage();
}
