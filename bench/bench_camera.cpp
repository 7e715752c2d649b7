/*
 * For each of six cases (two frame sizes, each in three pixel formats), prints two rates side by
 * side. The first comes from a real TfrmWebCam fed by a fake camera for two seconds. The second is
 * the frame-to-image conversion plus setBitmap, timed alone on 200 frames. The gap between the
 * columns is the cost of handing the frames over.
 */
#include "archive/TfrmWebCam.h"
#include "platform/CameraSource.h"
#include "platform/ImageBox.h"
#include "platform/testing/FakeCameraSource.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QVideoFrame>

#include <cstdio>
#include <cstring>

// How many camera frames per second the interface thread keeps up with: frames
// come from a worker thread as fast as they are taken, each handed over and
// converted into the live image while the worker waits.
namespace {

struct Case
{
    QSize size;
    QVideoFrameFormat::PixelFormat format;
    const char *formatName;
};

double handOverRate(const Case &c, double seconds)
{
    FakeCameraSource::Settings s;
    s.frameSize = c.size;
    s.pixelFormat = c.format;
    // A zero interval makes the fake source deliver frames back to back, so the rate is set by how
    // fast they are taken in.
    s.intervalMs = 0;
    // Kept alive for the whole measurement, because its last member is read after the loop.
    FakeCameraSource::Installer cameras(s);
    TfrmWebCam window;
    window.show();
    window.btnAccendiClick();
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < seconds * 1000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    // The count is read before the camera is switched off: for example, 120 frames over 2.0 s give
    // 60 fps.
    const int frames = cameras.last->framesDelivered();
    const double elapsed = t.elapsed() / 1000.0;
    window.btnSpegniClick();
    return frames / elapsed;
}

// The conversion alone, on frames made beforehand.
double conversionRate(const Case &c, int frames)
{
    ImageBox box(nullptr, QStringLiteral("imgCamera"), {0, 0, 366, 274}, ImageBox::Mode::Fit);
    qint64 spent = 0;
    for (int i = 0; i < frames; ++i) {
        QVideoFrame frame(QVideoFrameFormat(c.size, c.format));
        frame.map(QVideoFrame::WriteOnly);
        for (int p = 0; p < frame.planeCount(); ++p)
            std::memset(frame.bits(p), 40 + i % 200, frame.mappedBytes(p));
        frame.unmap();
        // Started after the frame is built, so only the conversion and setBitmap are counted.
        QElapsedTimer t;
        t.start();
        box.setBitmap(CameraSource::frameToImage(frame));
        spent += t.nsecsElapsed();
    }
    // The time spent is in nanoseconds: 200 frames in 0.5e9 ns give 400 fps.
    return frames / (spent / 1e9);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const Case cases[] = {
        {{640, 480}, QVideoFrameFormat::Format_YUYV, "YUYV"},
        {{640, 480}, QVideoFrameFormat::Format_NV12, "NV12"},
        {{640, 480}, QVideoFrameFormat::pixelFormatFromImageFormat(QImage::Format_RGB32), "RGB32"},
        {{1280, 720}, QVideoFrameFormat::Format_YUYV, "YUYV"},
        {{1280, 720}, QVideoFrameFormat::Format_NV12, "NV12"},
        {{1280, 720}, QVideoFrameFormat::pixelFormatFromImageFormat(QImage::Format_RGB32), "RGB32"},
    };
    std::printf("%-10s %-6s %22s %22s\n", "frame", "pixels", "sustained hand-over", "conversion alone");
    for (const Case &c : cases) {
        const double sustained = handOverRate(c, 2.0);
        const double alone = conversionRate(c, 200);
        std::printf("%4dx%-5d %-6s %16.1f fps %16.1f fps\n", c.size.width(), c.size.height(), c.formatName, sustained,
                    alone);
    }
    return 0;
}
