/*
 * Drives the camera window TfrmWebCam through its buttons, with a FakeCameraSource whose installer
 * each test creates in open() before building the window under the archive window frmArchivioDati.
 * Frames come either from the fake's worker thread or from direct deliverFrame() calls. Tests then
 * check the live picture imgCamera, the captured picture imgTarget and the archive window's
 * pictures. init() sets up the fixture with scripted file dialogs and creates the application
 * windows. cleanup() tears everything down and fails the test if any message was shown.
 */
#include "app/Startup.h"
#include "archive/TfrmArchivioDati.h"
#include "archive/TfrmWebCam.h"
#include "platform/CameraSource.h"
#include "platform/FileDialog.h"
#include "platform/ImageBox.h"
#include "platform/QtCameraSource.h"
#include "platform/testing/FakeCameraSource.h"
#include "tests/support/TestImages.h"
#include "tests/support/WindowTest.h"
#include "tests/support/WindowTestFixture.h"

#include <QCameraDevice>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImageReader>
#include <QMediaDevices>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <thread>

// The camera window, with a stand-in camera whose frames come from a worker thread.
class TstWebCam : public QObject, protected WindowTestFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void layout();
    void switchingOnWithoutDeviceDoesNothing();
    void framesFromWorkerReachLiveImageUntilOff();
    void frameOnTheInterfaceThreadIsConvertedAtOnce();
    void captureBeforeAndAfterFrames();
    void frameSave();
    void frameSaveFailureGivesWebcamDrawing();
    void importHandsOverCapturedFrame();
    void closeSwitchesOffAndImportsNothing();
    void systemCameraWithoutDeviceDoesNothing();

private:
    // A camera window owned by the archive window, with the given stand-in camera.
    TfrmWebCam *open(const FakeCameraSource::Settings &settings = {});
    // Valid only after open(), since m_cameras is empty until then;
    // systemCameraWithoutDeviceDoesNothing never calls open() and so cannot use it.
    FakeCameraSource *camera() const { return m_cameras->last; }
    bool showsFrame(const QImage &img) const;

    std::unique_ptr<FakeCameraSource::Installer> m_cameras;
    // Owns the window even though frmArchivioDati is its parent widget, so it must be deleted
    // before that parent is destroyed.
    std::unique_ptr<TfrmWebCam> m_window;
};

void TstWebCam::init()
{
    setUp(FileDialogs);
    Startup::createWindows();
}

void TstWebCam::cleanup()
{
    // The window goes first, while its parent and the camera installer still exist; deleting it
    // detaches it from frmArchivioDati, so Startup::destroyWindows() does not delete it a second
    // time.
    m_window.reset();
    m_cameras.reset();
    Startup::destroyWindows();
    // Read before tearDown() but checked after it, so a failing QVERIFY2, which returns at once,
    // still leaves the fixture torn down.
    const bool silent = m_messages->shown().isEmpty();
    tearDown();
    QVERIFY2(silent, "the camera window never shows a message");
}

TfrmWebCam *TstWebCam::open(const FakeCameraSource::Settings &settings)
{
    // The installer must exist before the window is built so that the window's camera is a fake
    // one; calling open() again replaces both.
    m_cameras = std::make_unique<FakeCameraSource::Installer>(settings);
    m_window = std::make_unique<TfrmWebCam>(frmArchivioDati);
    m_window->show();
    return m_window.get();
}

bool TstWebCam::showsFrame(const QImage &img) const
{
    // Only a full-size frame counts; the start drawing has another size, so it is rejected here.
    if (img.size() != m_cameras->settings.frameSize)
        return false;
    const QColor c = img.pixelColor(img.width() / 2, img.height() / 2);
    // The centre pixel must equal one of the first six fake frame colours.
    for (int n = 0; n < 6; ++n)
        if (c == FakeCameraSource::frameColour(n))
            return true;
    return false;
}

void TstWebCam::layout()
{
    TfrmWebCam *w = open();
    QCOMPARE(w->windowTitle(), QStringLiteral(" Acquisisci foto da WebCam"));
    QCOMPARE(w->size(), QSize(807, 405));
    const Qt::WindowFlags f = w->windowFlags();
    QVERIFY(f & Qt::WindowSystemMenuHint);
    QVERIFY(f & Qt::WindowMinimizeButtonHint);
    QVERIFY(f & Qt::WindowContextHelpButtonHint);
    QVERIFY(!(f & Qt::WindowMaximizeButtonHint));
    QCOMPARE(w->parentWidget(), frmArchivioDati);

    // Each entry is object name, position and size relative to the widget's parent; the images sit
    // 8 pixels inside their panels.
    checkDesign(w, {
        {"panCamera", {16, 16}, {382, 290}},
        {"panTarget", {408, 16}, {382, 290}},
        {"imgCamera", {8, 8}, {366, 274}},
        {"imgTarget", {8, 8}, {366, 274}},
    });
    const DesignFont verdana("Verdana");
    constexpr Qt::CursorShape hand = Qt::PointingHandCursor;
    checkDesign<QPushButton>(w, {
        {"btnAccendi", {16, 312}, {382, 34}, verdana, "Accendi WebCam", hand},
        {"btnCattura", {408, 312}, {188, 34}, verdana, "Acquisisci foto", hand},
        {"btnSalvaFotogramma", {603, 312}, {188, 34}, verdana, "Salva foto su disco", hand},
        {"btnSpegni", {16, 352}, {382, 34}, verdana, "Spegni WebCam", hand},
        {"btnImportaFoto", {408, 352}, {382, 34}, verdana, "Importa foto acquisita", hand},
    });
    QCOMPARE(w->imgCamera()->parentWidget()->objectName(), QStringLiteral("panCamera"));
    QCOMPARE(w->imgTarget()->parentWidget()->objectName(), QStringLiteral("panTarget"));

    // Tab order of the buttons.
    QWidget *at = find(w, "btnAccendi");
    for (const char *next : {"btnCattura", "btnSalvaFotogramma", "btnSpegni", "btnImportaFoto"}) {
        at = at->nextInFocusChain();
        // Panels and images take no focus, so they are skipped and only the buttons' relative
        // order is compared.
        while (at->focusPolicy() == Qt::NoFocus)
            at = at->nextInFocusChain();
        QCOMPARE(at->objectName(), QString::fromLatin1(next));
    }

    // Start pictures: the webcam drawing (also the hidden placeholder) and the photo camera.
    QVERIFY(!w->imgCamera()->isEmpty() && !w->imgTarget()->isEmpty());
    QVERIFY(w->imgBianco()->isHidden());
    // The hidden imgBianco keeps a copy of the start drawing; capture before any frame and a
    // failed save both copy it into imgTarget.
    QCOMPARE(w->imgBianco()->bitmap(), w->imgCamera()->bitmap());
    QVERIFY(w->imgTarget()->bitmap() != w->imgCamera()->bitmap());

    auto *dlg = find<FileDialog>(w, "dlgSalvaFile");
    QCOMPARE(dlg->kind(), FileDialog::Kind::Save);
    QCOMPARE(dlg->title, QStringLiteral("Selezionare la cartella in cui si desidera salvare il file Jpeg."));
    QCOMPARE(dlg->qtNameFilters(), QStringList{QStringLiteral("File Jpeg (*.jpg)")});
    QVERIFY(dlg->options.overwritePrompt && dlg->options.hideReadOnly && dlg->options.enableSizing);
    // Opening the window does not switch the camera on.
    QVERIFY(!camera()->isActive());
}

void TstWebCam::switchingOnWithoutDeviceDoesNothing()
{
    FakeCameraSource::Settings none;
    none.devicePresent = false;
    TfrmWebCam *w = open(none);
    const QImage drawing = w->imgCamera()->bitmap();
    click<QPushButton>(w, "btnAccendi");
    QVERIFY(!camera()->isActive());
    // Gives a worker time to deliver if one had wrongly been started.
    QTest::qWait(50);
    QCOMPARE(camera()->framesDelivered(), 0);
    QCOMPARE(w->imgCamera()->bitmap(), drawing);
    // Off is safe when already off, and capture still works on the start picture.
    click<QPushButton>(w, "btnSpegni");
    click<QPushButton>(w, "btnSpegni");
    click<QPushButton>(w, "btnCattura");
    // Capture copies whatever the live picture holds, here still the start drawing.
    QCOMPARE(w->imgTarget()->bitmap(), drawing);
}

void TstWebCam::framesFromWorkerReachLiveImageUntilOff()
{
    TfrmWebCam *w = open();
    click<QPushButton>(w, "btnAccendi");
    click<QPushButton>(w, "btnAccendi"); // already on: nothing more
    QVERIFY(camera()->isActive());
    // QTRY_VERIFY keeps processing events until frames have crossed from the worker to the live
    // picture.
    QTRY_VERIFY(camera()->framesDelivered() >= 5 && showsFrame(w->imgCamera()->bitmap()));
    // Proves the frames were handed over across threads rather than delivered by the test thread.
    QVERIFY(camera()->lastDeliveringThread() != std::this_thread::get_id());

    click<QPushButton>(w, "btnSpegni");
    QVERIFY(!camera()->isActive());
    const int delivered = camera()->framesDelivered();
    const QImage last = w->imgCamera()->bitmap();
    // Frozen count and picture over this wait show that switching off stopped delivery and no
    // queued frame was still applied.
    QTest::qWait(60);
    QCOMPARE(camera()->framesDelivered(), delivered);
    QCOMPARE(w->imgCamera()->bitmap(), last);

    // A frame arriving after switching off: its thread is not held, and the picture stays.
    std::thread late([this] { camera()->deliverFrame(); });
    // join() returning shows that deliverFrame() did not block waiting on the interface thread
    // after the camera was off.
    late.join();
    QTest::qWait(20);
    QCOMPARE(w->imgCamera()->bitmap(), last);
}

void TstWebCam::frameOnTheInterfaceThreadIsConvertedAtOnce()
{
    // Some backends signal frames on the interface thread: the hand-over must not wait on itself.
    FakeCameraSource::Settings manual;
    manual.worker = false;
    TfrmWebCam *w = open(manual);
    click<QPushButton>(w, "btnAccendi");
    camera()->deliverFrame();
    // No event processing happens before this check, so the frame must be converted inside
    // deliverFrame() itself.
    QVERIFY(showsFrame(w->imgCamera()->bitmap()));
    QCOMPARE(w->imgCamera()->bitmap().pixelColor(0, 0), FakeCameraSource::frameColour(0));
    camera()->deliverFrame();
    // Each delivery moves to the next colour, so the second frame must replace the first.
    QCOMPARE(w->imgCamera()->bitmap().pixelColor(0, 0), FakeCameraSource::frameColour(1));
}

void TstWebCam::captureBeforeAndAfterFrames()
{
    TfrmWebCam *w = open();
    click<QPushButton>(w, "btnCattura");
    // With no frame yet, capture copies the start drawing held by imgBianco.
    QCOMPARE(w->imgTarget()->bitmap(), w->imgBianco()->bitmap());

    click<QPushButton>(w, "btnAccendi");
    QTRY_VERIFY(showsFrame(w->imgCamera()->bitmap()));
    click<QPushButton>(w, "btnCattura");
    QVERIFY(showsFrame(w->imgTarget()->bitmap()));
    QVERIFY(camera()->isActive()); // capture leaves the camera running
    const QImage captured = w->imgTarget()->bitmap();
    // Waits until the live picture moves on, then checks the capture did not follow it.
    QTRY_VERIFY(w->imgCamera()->bitmap() != captured);
    QCOMPARE(w->imgTarget()->bitmap(), captured); // stays until the next capture
}

void TstWebCam::frameSave()
{
    TfrmWebCam *w = open();
    click<QPushButton>(w, "btnAccendi");
    QTRY_VERIFY(showsFrame(w->imgCamera()->bitmap()));
    click<QPushButton>(w, "btnCattura");
    const QImage captured = w->imgTarget()->bitmap();

    // Two scripted answers: a file path for the first dialog, then an empty string, which the
    // dialog treats as cancel.
    m_dialogs->choices << m_folder->file(QStringLiteral("frame.jpg")) << QString();
    click<QPushButton>(w, "btnSalvaFotogramma");
    click<QPushButton>(w, "btnSalvaFotogramma"); // cancelled
    QCOMPARE(m_dialogs->seen().size(), 2);
    for (const auto &seen : m_dialogs->seen())
        QCOMPARE(seen.fileName, QStringLiteral("Foto.jpg"));
    QImageReader reader(m_folder->file(QStringLiteral("frame.jpg")));
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    const QImage saved = reader.read();
    QCOMPARE(saved.size(), m_cameras->settings.frameSize);
    // JPEG is lossy, so colours are compared with near() rather than exactly.
    QVERIFY(near(saved.pixelColor(10, 10), captured.pixelColor(10, 10)));
    QCOMPARE(w->imgTarget()->bitmap(), captured);
}

void TstWebCam::frameSaveFailureGivesWebcamDrawing()
{
    TfrmWebCam *w = open();
    // A directory named like the target file makes the JPEG write fail.
    QVERIFY(QDir(m_folder->path()).mkdir(QStringLiteral("Foto.jpg")));
    m_dialogs->choices << m_folder->file(QStringLiteral("Foto.jpg"));
    click<QPushButton>(w, "btnSalvaFotogramma");
    // On failure imgTarget gets the start drawing, and no message is shown, which cleanup()
    // checks.
    QCOMPARE(w->imgTarget()->bitmap(), w->imgBianco()->bitmap());
    QVERIFY(QFileInfo(m_folder->file(QStringLiteral("Foto.jpg"))).isDir());
}

void TstWebCam::importHandsOverCapturedFrame()
{
    TfrmWebCam *w = open();
    w->hide();
    // The first lambda opens the window modally; the second runs while it is open and must end by
    // closing it, or showModal() would not return.
    withModal<TfrmWebCam>([w] { w->showModal(); }, [this](TfrmWebCam *w) {
        click<QPushButton>(w, "btnAccendi");
        QTRY_VERIFY(showsFrame(w->imgCamera()->bitmap()));
        click<QPushButton>(w, "btnCattura");
        click<QPushButton>(w, "btnImportaFoto"); // closes the window: showModal() returns
    });

    QVERIFY(!w->isVisible());
    QVERIFY(!camera()->isActive());
    const QImage captured = w->imgTarget()->bitmap();
    QVERIFY(showsFrame(captured));
    // Import puts the captured frame into both the archive photo and its product preview.
    QCOMPARE(frmArchivioDati->imgFoto()->bitmap(), captured);
    QCOMPARE(frmArchivioDati->imgProdotto()->bitmap(), captured);
}

void TstWebCam::closeSwitchesOffAndImportsNothing()
{
    TfrmWebCam *w = open();
    w->hide();
    const QImage photo = frmArchivioDati->imgFoto()->bitmap();
    const QImage preview = frmArchivioDati->imgProdotto()->bitmap();
    withModal<TfrmWebCam>([w] { w->showModal(); }, [this](TfrmWebCam *w) {
        click<QPushButton>(w, "btnAccendi");
        QTRY_VERIFY(showsFrame(w->imgCamera()->bitmap()));
        click<QPushButton>(w, "btnCattura");
        // Closing without import must switch the camera off and leave the archive pictures
        // unchanged.
        w->close();
    });

    QVERIFY(!camera()->isActive());
    const int delivered = camera()->framesDelivered();
    QTest::qWait(30);
    // No more frames arrive after the close.
    QCOMPARE(camera()->framesDelivered(), delivered);
    QCOMPARE(frmArchivioDati->imgFoto()->bitmap(), photo);
    QCOMPARE(frmArchivioDati->imgProdotto()->bitmap(), preview);
}

void TstWebCam::systemCameraWithoutDeviceDoesNothing()
{
    // The real camera component, on a machine without a capture device (as CI is).
    if (!QMediaDevices::videoInputs().isEmpty())
        QSKIP("this machine has a camera");
    // No installer is made here, so the window gets the real QtCameraSource, checked just below.
    m_window = std::make_unique<TfrmWebCam>(frmArchivioDati);
    m_window->show();
    TfrmWebCam *w = m_window.get();
    QVERIFY(qobject_cast<QtCameraSource *>(w->camCamera()));
    const QImage drawing = w->imgCamera()->bitmap();

    QElapsedTimer t;
    t.start();
    click<QPushButton>(w, "btnAccendi");
    // Switching on with no device must fail within 5 s rather than hang the interface thread.
    QVERIFY(t.elapsed() < 5000);
    QVERIFY(!w->camCamera()->isActive());
    QTest::qWait(100);
    QCOMPARE(w->imgCamera()->bitmap(), drawing);
    click<QPushButton>(w, "btnSpegni");
    click<QPushButton>(w, "btnCattura");
    QCOMPARE(w->imgTarget()->bitmap(), drawing);
    w->close();
    QVERIFY(!w->camCamera()->isActive());
}

// Unlike the text tests, widgets need an application object, so the full QTEST_MAIN is used.
QTEST_MAIN(TstWebCam)
#include "tst_webcam.moc"
