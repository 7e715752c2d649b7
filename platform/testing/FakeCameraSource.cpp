/*
 * Produces camera frames for tests without a device. start fails when the settings say no device
 * is present; with a worker it starts a thread that calls deliverFrame in a loop, pausing
 * intervalMs between frames. deliverFrame builds a solid frame whose colour or byte value cycles
 * with the frame count, stores it under m_frameLock, records the delivering thread and count, and
 * emits sampleBufferReady. currentFrame copies the frame under the same lock. Installer registers
 * a factory that makes these sources with its settings and clears the factory when it goes.
 */
#include "platform/testing/FakeCameraSource.h"

#include <QMutexLocker>

#include <chrono>
#include <cstring>

FakeCameraSource::FakeCameraSource(const Settings &settings, QObject *parent)
    : CameraSource(parent), m_settings(settings)
{
}

FakeCameraSource::~FakeCameraSource()
{
    setActive(false);
}

QColor FakeCameraSource::frameColour(int n)
{
    // Distinct, fully saturated colours that survive no conversion loss.
    static const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::cyan, Qt::magenta, Qt::yellow};
    // Cycles every six frames: frame 7 gets 7 % 6 = 1, green.
    return colours[n % 6];
}

std::thread::id FakeCameraSource::lastDeliveringThread() const
{
    return m_lastThread.load();
}

bool FakeCameraSource::start()
{
    if (!m_settings.devicePresent)
        return false;
    // Without a worker start succeeds, but no thread produces frames.
    if (!m_settings.worker)
        return true;
    // Set before the thread starts, so its loop does not end at once.
    m_running = true;
    m_worker = std::thread(&FakeCameraSource::run, this);
    return true;
}

void FakeCameraSource::stop()
{
    // The loop sees the cleared flag after its current frame and pause; join waits for it. Without
    // a worker the join is skipped.
    m_running = false;
    if (m_worker.joinable())
        m_worker.join();
}

QImage FakeCameraSource::currentFrame()
{
    QVideoFrame frame;
    {
        QMutexLocker lock(&m_frameLock);
        // Copied under the lock; the conversion runs after the lock is released.
        frame = m_frame;
    }
    return frameToImage(frame);
}

void FakeCameraSource::run()
{
    while (m_running) {
        deliverFrame();
        // An interval of 0 delivers frames back to back.
        if (m_settings.intervalMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(m_settings.intervalMs));
    }
}

void FakeCameraSource::deliverFrame()
{
    // The count before this delivery picks the frame's colour.
    const int n = m_delivered;
    QVideoFrame frame = makeFrame(n);
    {
        QMutexLocker lock(&m_frameLock);
        m_frame = frame;
    }
    // Recorded before the count and the signal, so a listener sees the thread that delivered this
    // frame.
    m_lastThread = std::this_thread::get_id();
    ++m_delivered;
    emit sampleBufferReady();
}

QVideoFrame FakeCameraSource::makeFrame(int n) const
{
    QVideoFrame frame(QVideoFrameFormat(m_settings.frameSize, m_settings.pixelFormat));
    // If mapping fails, the frame is returned without its contents being filled.
    if (!frame.map(QVideoFrame::WriteOnly))
        return frame;
    if (m_settings.pixelFormat == QVideoFrameFormat::pixelFormatFromImageFormat(QImage::Format_RGB32)) {
        QImage picture(m_settings.frameSize, QImage::Format_RGB32);
        picture.fill(frameColour(n));
        for (int y = 0; y < picture.height(); ++y)
            std::memcpy(frame.bits(0) + y * frame.bytesPerLine(0), picture.constScanLine(y), picture.bytesPerLine());
    } else {
        for (int p = 0; p < frame.planeCount(); ++p)
            std::memset(frame.bits(p), 40 + 30 * (n % 6), frame.mappedBytes(p));
    }
    frame.unmap();
    return frame;
}

FakeCameraSource::Installer::Installer()
    : Installer(Settings())
{
}

FakeCameraSource::Installer::Installer(const Settings &s)
    : settings(s)
{
    // The factory captures this Installer, so it is cleared in the destructor; last and made track
    // the newest source and how many were made.
    CameraSource::setFactory([this](QObject *parent) {
        auto camera = std::make_unique<FakeCameraSource>(settings, parent);
        last = camera.get();
        ++made;
        return std::unique_ptr<CameraSource>(std::move(camera));
    });
}

FakeCameraSource::Installer::~Installer()
{
    CameraSource::setFactory({});
}
