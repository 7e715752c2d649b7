#pragma once
#include "platform/CameraSource.h"

#include <QColor>
#include <QMutex>
#include <QSize>
#include <QVideoFrame>
#include <QVideoFrameFormat>

#include <atomic>
#include <thread>

// Test double of the camera: while on, a worker thread of its own makes frames
// one after the other and signals each, exactly as the system camera does from
// its thread. Frame n is filled with frameColour(n), so a test can tell frames
// apart by a pixel. Install one with FakeCameraSource::Installer before the
// window is made.
class FakeCameraSource : public CameraSource
{
    Q_OBJECT
public:
    struct Settings
    {
        bool devicePresent = true;
        QSize frameSize{320, 240};
        // The camera's pixel layout; frames in other layouts than 32-bit RGB are
        // filled with plain bytes (for timing the conversion, not for looking at).
        QVideoFrameFormat::PixelFormat pixelFormat = QVideoFrameFormat::pixelFormatFromImageFormat(QImage::Format_RGB32);
        int intervalMs = 5; // pause between frames; 0 delivers as fast as they are taken
        bool worker = true; // false: frames come only from deliverFrame()
    };

    explicit FakeCameraSource(const Settings &settings, QObject *parent = nullptr);
    ~FakeCameraSource() override;

    static QColor frameColour(int n);

    // Frames made and signalled so far, and the last thread that signalled one.
    int framesDelivered() const { return m_delivered; }
    std::thread::id lastDeliveringThread() const;
    // Signals one more frame from the calling thread, whether on or off.
    void deliverFrame();

    // Makes every camera of the windows a fake while it lives.
    class Installer
    {
    public:
        Installer();
        explicit Installer(const Settings &settings);
        ~Installer();
        Settings settings;
        FakeCameraSource *last = nullptr; // the most recently made camera
        int made = 0;
    };

protected:
    bool start() override;
    void stop() override;
    QImage currentFrame() override;

private:
    void run();
    QVideoFrame makeFrame(int n) const;

    Settings m_settings;
    std::thread m_worker;
    std::atomic<bool> m_running{false};
    std::atomic<int> m_delivered{0};
    std::atomic<std::thread::id> m_lastThread;
    QMutex m_frameLock; // a test may signal a frame itself while the worker runs
    QVideoFrame m_frame;
};
