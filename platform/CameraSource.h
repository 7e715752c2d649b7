#pragma once
#include <QImage>
#include <QObject>

#include <atomic>
#include <functional>
#include <memory>

class QVideoFrame;

// The camera component of the camera window: switched on and off on the
// user-interface thread, it signals each frame on the thread that delivers it
// and keeps that frame as its current one until the next.
//
// The frame handler (connected directly to sampleBufferReady) runs on the
// delivering thread and uses synchronize() to have the user-interface thread
// convert the current frame while it waits.
class CameraSource : public QObject
{
    Q_OBJECT
public:
    explicit CameraSource(QObject *parent = nullptr);
    ~CameraSource() override;

    bool isActive() const { return m_active; }
    // Switches the camera on or off; nothing happens when it is already so,
    // and switching on without a capture device does nothing.
    void setActive(bool on);

    // Converts the current frame into `out` at the frame's own size; false (and
    // `out` untouched) while the camera is off or before the first frame.
    bool sampleBufferToBitmap(QImage &out);

    // Runs `work` on the user-interface thread and returns when it has run. On
    // that thread already it simply calls it. A waiting frame thread is released
    // when the camera is switched off, so switching off never waits on itself.
    void synchronize(const std::function<void()> &work);

    // The one place windows get their camera from; tests install their own.
    using Factory = std::function<std::unique_ptr<CameraSource>(QObject *parent)>;
    static std::unique_ptr<CameraSource> create(QObject *parent);
    static void setFactory(Factory factory); // empty restores the system camera

    // The frame conversion shared by the real camera and its stand-ins.
    static QImage frameToImage(const QVideoFrame &frame);

signals:
    // Emitted on the delivering thread for each frame.
    void sampleBufferReady();

protected:
    // Starts delivering frames; false when there is no capture device.
    virtual bool start() = 0;
    // Stops delivering frames. The frame thread may be waiting in synchronize()
    // meanwhile: it has already been released.
    virtual void stop() = 0;
    // The current frame as a picture (user-interface thread, camera on).
    virtual QImage currentFrame() = 0;

private:
    std::atomic<bool> m_active{false};
};
