/*
 * Drives the photo commands of the archive window (load, save, clear and webcam acquire) by
 * clicking its controls, then checks imgFoto, imgProdotto and the files in the fixture folder.
 * init() builds the application windows through Startup and shows frmArchivioDati. cleanup()
 * destroys the windows and fails the test if any message was shown. Most tests use the fixture's
 * scripted file dialogs: each path appended to m_dialogs->choices answers the next dialog, an
 * empty queue cancels it, and seen() records the settings of every dialog shown. RealFileDialogs
 * brings Qt's own dialog back for the tests that check what it offers, and
 * FakeCameraSource::Installer provides the camera.
 */
#include "app/Startup.h"
#include "archive/TfrmArchivioDati.h"
#include "archive/TfrmWebCam.h"
#include "platform/CameraSource.h"
#include "platform/FileDialog.h"
#include "platform/ImageBox.h"
#include "platform/Images.h"
#include "platform/testing/FakeCameraSource.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TestImages.h"
#include "tests/support/WindowTest.h"
#include "tests/support/WindowTestFixture.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QTest>

// The photo commands of the archive window, driven through its controls.
class TstPhoto : public QObject, protected WindowTestFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void loadBitmapShownFitted();
    void loadFailureGivesPlaceholder_data();
    void loadFailureGivesPlaceholder();
    void cancelledDialogsChangeNothing();
    void saveKeepsPixelSizeAndProposesFotoJpg();
    void saveFailureGivesPlaceholderInPhotoOnly_data();
    void saveFailureGivesPlaceholderInPhotoOnly();
    void clearTouchesNoFileAndCardSaveWritesPlaceholder();
    void hints_data();
    void hints();
    void acquireImportsWithoutCapture();
    void acquireClosedImportsNothing();
    void realOpenDialogOffersJpegAndBitmap();
    void realSaveDialogKeepsTheJpegType();
    void damagedPaletteGivesPictureOrPlaceholder();

private:
    // Saves the picture into the fixture folder, queues that path for the next open dialog and
    // clicks load; the photo must then have the picture's own pixel size. Each call uses up one
    // dialog, which the later seen() counts include.
    void loadPicture(const QImage &picture, const QString &fileName);
};

namespace {

// Four quadrants of distinct colours: a fitted picture shows all four corners.
QImage quadrants(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    p.fillRect(0, 0, w / 2, h / 2, Qt::red);
    // The right and bottom parts take w - w / 2 and h - h / 2, so odd sizes still cover every
    // pixel. For w = 5, the left part is 2 wide and the right part 3.
    p.fillRect(w / 2, 0, w - w / 2, h / 2, Qt::green);
    p.fillRect(0, h / 2, w / 2, h - h / 2, Qt::blue);
    p.fillRect(w / 2, h / 2, w - w / 2, h - h / 2, Qt::yellow);
    return img;
}

// Qt's own file dialog in place of the scripted one while it lives.
struct RealFileDialogs
{
    // The destructor puts the scripted runner back, even when a failing QVERIFY returns early from
    // the test.
    explicit RealFileDialogs(FileDialog::Runner *scripted) : m_scripted(scripted) { FileDialog::setRunner(nullptr); }
    ~RealFileDialogs() { FileDialog::setRunner(m_scripted); }
    FileDialog::Runner *m_scripted;
};

// Lists the entries of the combo box named fileTypeCombo inside Qt's dialog. If there is no such
// box the list is empty, and the comparison with the expected types fails.
QStringList typeEntries(QFileDialog *d)
{
    QStringList out;
    if (auto *types = d->findChild<QComboBox *>(QStringLiteral("fileTypeCombo")))
        for (int i = 0; i < types->count(); ++i)
            out << types->itemText(i);
    return out;
}

// Types a name into Qt's file dialog and presses its Open or Save.
void typeAndAccept(QFileDialog *d, const QString &name)
{
    auto *edit = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    // Without the name field the dialog is rejected, so the modal loop still ends and the test
    // fails on its later checks instead of hanging.
    if (!edit) {
        d->reject();
        return;
    }
    edit->setFocus();
    edit->setText(name);
    // Return triggers the dialog's default button, which is Open or Save.
    QTest::keyClick(edit, Qt::Key_Return);
}

} // namespace

void TstPhoto::init()
{
    setUp(FileDialogs);
    // The windows are created after setUp(FileDialogs), and every test reaches the archive window
    // through the global frmArchivioDati.
    Startup::createWindows();
    frmArchivioDati->show();
    QVERIFY(QTest::qWaitForWindowExposed(frmArchivioDati));
    // Tests compare against imgBianco as the placeholder, so it must already hold a picture.
    QVERIFY(!frmArchivioDati->imgBianco()->isEmpty());
}

void TstPhoto::cleanup()
{
    Startup::destroyWindows();
    // No command of these speaks (and every prepared file choice was used: see tearDown()).
    const QStringList spoken = m_messages->texts();
    tearDown();
    QVERIFY2(spoken.isEmpty(), qPrintable(spoken.join(QLatin1Char('|'))));
}

void TstPhoto::loadPicture(const QImage &picture, const QString &fileName)
{
    QVERIFY(picture.save(m_folder->file(fileName)));
    m_dialogs->choices << m_folder->file(fileName);
    click(frmArchivioDati, "btnCaricaFoto");
    QCOMPARE(frmArchivioDati->imgFoto()->bitmap().size(), picture.size());
}

void TstPhoto::loadBitmapShownFitted()
{
    const QString card = m_folder->file(QStringLiteral("3.jpg"));
    // Card 3's photo file holds known bytes and lblPosizione names card 3, so any write to the
    // card's photo would show.
    writeAll(card, "card three's photo");
    frmArchivioDati->lblPosizione()->setText(QStringLiteral("3"));
    const QStringList before = QDir(m_folder->path()).entryList(QDir::Files);

    loadPicture(quadrants(1024, 768), QStringLiteral("big.bmp"));

    // The dialog as the window holds it, and as Qt's dialog receives it.
    QCOMPARE(m_dialogs->seen().size(), 1);
    const auto &seen = m_dialogs->seen().first();
    QCOMPARE(seen.kind, FileDialog::Kind::Open);
    QCOMPARE(seen.objectName, QStringLiteral("dlgFile"));
    QCOMPARE(seen.title, QStringLiteral("Selezionare un file di immagine in formato Jpeg o Bitmap."));
    QVERIFY(seen.options.hideReadOnly && seen.options.enableSizing && !seen.options.overwritePrompt);
    const auto *dlgFile = frmArchivioDati->findChild<FileDialog *>(QStringLiteral("dlgFile"));
    QVERIFY(dlgFile);
    // These are the type entries Qt's dialog will list, one for each image format.
    QCOMPARE(dlgFile->qtNameFilters(),
             QStringList({QStringLiteral("Immagine JPEG (*.jpg *.jpeg)"), QStringLiteral("Immagine Bitmap (*.bmp)")}));

    // The picture keeps its pixel size, the preview holds a copy, and the box shows it whole.
    QCOMPARE(frmArchivioDati->imgProdotto()->bitmap().size(), QSize(1024, 768));
    const QImage shown = frmArchivioDati->imgFoto()->grab().toImage();
    const int w = shown.width(), h = shown.height();
    // Samples at one eighth and seven eighths of the grabbed box fall inside each quadrant only if
    // the whole picture is scaled into the box. A crop or an offset would put a wrong colour at
    // one of the corners.
    QVERIFY(near(shown.pixel(w / 8, h / 8), Qt::red));
    QVERIFY(near(shown.pixel(w * 7 / 8, h / 8), Qt::green));
    QVERIFY(near(shown.pixel(w / 8, h * 7 / 8), Qt::blue));
    QVERIFY(near(shown.pixel(w * 7 / 8, h * 7 / 8), Qt::yellow));

    // Nothing written: the card's photo waits for the card to be saved.
    QCOMPARE(readAll(card), QByteArray("card three's photo"));
    // The only new file is big.bmp, which loadPicture wrote itself.
    QStringList expected = before;
    expected << QStringLiteral("big.bmp");
    expected.sort();
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files, QDir::Name), expected);
}

void TstPhoto::loadFailureGivesPlaceholder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");

    QByteArray jpeg, bmp, png;
    {
        // The same quadrant picture is encoded in memory three times, once per format, for the
        // corrupted and misnamed rows.
        const QImage img = quadrants(400, 300);
        QBuffer bj(&jpeg), bb(&bmp), bp(&png);
        bj.open(QIODevice::WriteOnly);
        bb.open(QIODevice::WriteOnly);
        bp.open(QIODevice::WriteOnly);
        QVERIFY(img.save(&bj, "JPG"));
        QVERIFY(img.save(&bb, "BMP"));
        QVERIFY(img.save(&bp, "PNG"));
    }
    // A whole JPEG whose frame header claims 60000 by 60000 pixels.
    QByteArray hugeJpeg = jpeg;
    // Finds the baseline frame marker, which must exist past the first byte. In the JPEG layout,
    // the two-byte height and width follow the marker at offsets 5 and 7. Both are overwritten and
    // the rest of the file stays as it was.
    const qsizetype sof = hugeJpeg.indexOf(QByteArray("\xFF\xC0", 2));
    QVERIFY(sof > 0);
    for (int i : {5, 7}) {
        hugeJpeg[sof + i] = char(0xEA);
        hugeJpeg[sof + i + 1] = char(0x60);
    }
    // A bitmap header that claims 30000 by 30000 pixels at 32 bits, with no pixels behind it.
    QByteArray huge = bmp.left(54);
    // Writes v little-endian, as BMP fields are stored; 30000 becomes the bytes 0x30, 0x75, 0, 0.
    auto put32 = [&huge](int at, quint32 v) {
        for (int i = 0; i < 4; ++i)
            huge[at + i] = char((v >> (8 * i)) & 0xff);
    };
    // The file size field at offset 2 claims 54, which is the length kept. Offsets 18 and 22 hold
    // the width and height, and offset 28 holds the two-byte bit count.
    put32(2, 54);
    put32(18, 30000);
    put32(22, 30000);
    huge[28] = 32;
    huge[29] = 0;

    QTest::newRow("text named .jpg") << "notes.jpg" << QByteArray("these are not pixels\n");
    QTest::newRow("empty .jpg") << "empty.jpg" << QByteArray();
    QTest::newRow("truncated jpeg") << "half.jpg" << jpeg.left(jpeg.size() / 2);
    QTest::newRow("truncated bitmap") << "half.bmp" << bmp.left(bmp.size() / 2);
    QTest::newRow("huge bitmap header") << "huge.bmp" << huge;
    QTest::newRow("huge jpeg header") << "huge.jpg" << hugeJpeg;
    QTest::newRow("png named .jpg") << "png.jpg" << png;
    QTest::newRow("bitmap named .jpg") << "bmp.jpg" << bmp;
    QTest::newRow("jpeg named .bmp") << "jpeg.bmp" << jpeg;
    // The bytes of these two rows are never written: the test makes a folder for one row and
    // nothing at all for the other.
    QTest::newRow("missing file") << "gone.jpg" << QByteArray("-");
    QTest::newRow("folder") << "folder.jpg" << QByteArray("-");
}

void TstPhoto::loadFailureGivesPlaceholder()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    const QString path = m_folder->file(name);
    if (name == QLatin1String("folder.jpg"))
        QVERIFY(QDir(m_folder->path()).mkdir(name));
    else if (name != QLatin1String("gone.jpg"))
        writeAll(path, bytes);

    // A good picture is loaded first, so the failed load has a real picture to replace.
    loadPicture(quadrants(200, 100), QStringLiteral("good.jpg"));
    m_dialogs->choices << path;
    click(frmArchivioDati, "btnCaricaFoto");

    const QImage placeholder = frmArchivioDati->imgBianco()->bitmap();
    // A failed load puts the placeholder in both the photo and the preview, rather than keeping
    // the previous picture.
    QCOMPARE(frmArchivioDati->imgFoto()->bitmap(), placeholder);
    QCOMPARE(frmArchivioDati->imgProdotto()->bitmap(), placeholder);

    // The same bytes as a card's photo file: the photo load puts the placeholder too.
    if (QFileInfo(path).isFile() && name.endsWith(QLatin1String(".jpg"))) {
        loadPicture(quadrants(200, 100), QStringLiteral("good.jpg"));
        QVERIFY(QFile::copy(path, m_folder->file(QStringLiteral("5.jpg"))));
        frmArchivioDati->lblPosizione()->setText(QStringLiteral("5"));
        // subApriFoto() loads the photo of the card that lblPosizione names, here 5.jpg.
        subApriFoto();
        QCOMPARE(frmArchivioDati->imgFoto()->bitmap(), placeholder);
        QCOMPARE(frmArchivioDati->imgProdotto()->bitmap(), placeholder);
    }
}

void TstPhoto::cancelledDialogsChangeNothing()
{
    loadPicture(quadrants(200, 100), QStringLiteral("good.bmp"));
    const QStringList before = QDir(m_folder->path()).entryList(QDir::Files);

    click(frmArchivioDati, "btnCaricaFoto"); // no choice prepared: cancel
    click(frmArchivioDati, "btnSalvaFoto");
    // Three dialogs were shown: loadPicture's, the cancelled open and the save. The save was
    // cancelled too, because the queue was empty.
    QCOMPARE(m_dialogs->seen().size(), 3);
    QCOMPARE(frmArchivioDati->imgFoto()->bitmap().size(), QSize(200, 100));
    QCOMPARE(frmArchivioDati->imgProdotto()->bitmap().size(), QSize(200, 100));
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files), before);
}

void TstPhoto::saveKeepsPixelSizeAndProposesFotoJpg()
{
    loadPicture(quadrants(1024, 768), QStringLiteral("big.bmp"));
    const QString first = m_folder->file(QStringLiteral("holiday.jpg"));
    const QString second = m_folder->file(QStringLiteral("again.jpg"));
    // Two choices are queued, one for each save click, in order.
    m_dialogs->choices << first << second;
    click(frmArchivioDati, "btnSalvaFoto");
    click(frmArchivioDati, "btnSalvaFoto");

    QCOMPARE(m_dialogs->seen().size(), 3);
    // Index 0 is loadPicture's open dialog, so indices 1 and 2 are the two saves.
    for (int i = 1; i < 3; ++i) {
        const auto &seen = m_dialogs->seen().at(i);
        QCOMPARE(seen.kind, FileDialog::Kind::Save);
        QCOMPARE(seen.objectName, QStringLiteral("dlgSalvaFile"));
        QCOMPARE(seen.fileName, QStringLiteral("Foto.jpg")); // also after "holiday.jpg" was chosen
        QCOMPARE(seen.title, QStringLiteral("Selezionare la cartella in cui si desidera salvare il file Jpeg."));
        QCOMPARE(seen.filter, QStringLiteral("File Jpeg (*.jpg)|*.jpg"));
        QVERIFY(seen.options.overwritePrompt && seen.options.hideReadOnly && seen.options.enableSizing);
    }
    for (const QString &path : {first, second}) {
        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        const QImage saved = reader.read();
        QCOMPARE(saved.size(), QSize(1024, 768));
        // JPEG is lossy, so colours are compared with near(). The point (1013, 757) lies 10 pixels
        // in from the bottom-right corner of 1024x768, inside the yellow quadrant.
        QVERIFY(near(saved.pixel(10, 10), Qt::red));
        QVERIFY(near(saved.pixel(1013, 757), Qt::yellow));
    }
}

void TstPhoto::saveFailureGivesPlaceholderInPhotoOnly_data()
{
    QTest::addColumn<QString>("setup");
    QTest::newRow("a folder where the file should be") << "folder";
    QTest::newRow("parent is a file") << "parentfile";
}

void TstPhoto::saveFailureGivesPlaceholderInPhotoOnly()
{
    QFETCH(QString, setup);
    QString target;
    // Both setups make the target impossible to write: a folder already has its name, or its
    // parent path is a plain file.
    if (setup == QLatin1String("folder")) {
        target = m_folder->file(QStringLiteral("Foto.jpg"));
        QVERIFY(QDir(m_folder->path()).mkdir(QStringLiteral("Foto.jpg")));
    } else {
        writeAll(m_folder->file(QStringLiteral("plain")), "a file");
        target = m_folder->file(QStringLiteral("plain/Foto.jpg"));
    }
    loadPicture(quadrants(300, 200), QStringLiteral("good.bmp"));
    m_dialogs->choices << target;
    click(frmArchivioDati, "btnSalvaFoto");

    // A failed save puts the placeholder in the photo box only. The preview keeps its 300x200
    // picture, and no file is created.
    QCOMPARE(frmArchivioDati->imgFoto()->bitmap(), frmArchivioDati->imgBianco()->bitmap());
    QCOMPARE(frmArchivioDati->imgProdotto()->bitmap().size(), QSize(300, 200));
    QVERIFY(!QFileInfo(target).isFile());
}

void TstPhoto::clearTouchesNoFileAndCardSaveWritesPlaceholder()
{
    const QString card = m_folder->file(QStringLiteral("4.jpg"));
    QVERIFY(quadrants(640, 360).save(card));
    const QByteArray before = readAll(card);
    // The blanks around the number still lead to 4.jpg, as the size check below shows.
    frmArchivioDati->lblPosizione()->setText(QStringLiteral(" 4 "));
    subApriFoto();
    QCOMPARE(frmArchivioDati->imgFoto()->bitmap().size(), QSize(640, 360));

    click(frmArchivioDati, "btnCancFoto");
    const QImage placeholder = frmArchivioDati->imgBianco()->bitmap();
    QCOMPARE(frmArchivioDati->imgFoto()->bitmap(), placeholder);
    QCOMPARE(frmArchivioDati->imgProdotto()->bitmap(), placeholder);
    // Clearing changes only the boxes and leaves the card's photo file as it was.
    QCOMPARE(readAll(card), before);

    // Saving to a file of the user's choice, then saving the card: both hold the placeholder.
    m_dialogs->choices << m_folder->file(QStringLiteral("cleared.jpg"));
    click(frmArchivioDati, "btnSalvaFoto");
    // subSalvaFoto() writes the card's photo to 4.jpg, after the chosen file was written by the
    // save button.
    subSalvaFoto();
    for (const QString &name : {QStringLiteral("cleared.jpg"), QStringLiteral("4.jpg")}) {
        const QImage saved(m_folder->file(name));
        // Both files come out 366 by 274. The first sample point, (183, 137), is their centre, and
        // each point must match the placeholder drawn on white.
        QCOMPARE(saved.size(), QSize(366, 274));
        for (const QPoint &p : {QPoint(183, 137), QPoint(20, 20), QPoint(300, 250), QPoint(100, 200)})
            QVERIFY2(near(saved.pixel(p), onWhite(placeholder).pixel(p)), qPrintable(name));
    }
}

void TstPhoto::hints_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("hint");
    QTest::newRow("load") << "btnCaricaFoto" << QStringLiteral("Carica una foto esistente.");
    QTest::newRow("camera") << "btnAcquisisciFoto" << QStringLiteral("Acquisisci la foto da WebCam.");
    QTest::newRow("save") << "btnSalvaFoto" << QStringLiteral("Salva la foto su disco.");
    QTest::newRow("clear") << "btnCancFoto" << QStringLiteral("Cancella la foto.");
}

void TstPhoto::hints()
{
    QFETCH(QString, control);
    QFETCH(QString, hint);
    QWidget *w = find(frmArchivioDati, control);
    // At its design size, so that every control lies inside the window as a real pointer finds it
    // (the offscreen screen is smaller than the maximised window).
    frmArchivioDati->showNormal();
    frmArchivioDati->resize(1016, 713);
    // The pointer goes five pixels inside the control's top-left corner, and the info panel must
    // then show that control's hint.
    hover(w, {5, 5});
    QCOMPARE(frmArchivioDati->panInfo()->text(), hint);
}

void TstPhoto::acquireImportsWithoutCapture()
{
    // While cameras lives, made counts the camera sources created and settings holds the frame
    // settings they use.
    FakeCameraSource::Installer cameras;
    QPointer<TfrmWebCam> opened;
    QImage startPicture;
    // withModal clicks the button, then hands the TfrmWebCam window it opened to the second
    // function while that window is modal.
    withModal<TfrmWebCam>([] { click(frmArchivioDati, "btnAcquisisciFoto"); }, [&](TfrmWebCam *w) {
        opened = w;
        QCOMPARE(w->parentWidget(), frmArchivioDati);
        // This is the picture the webcam window starts with in its target box. Importing without a
        // capture must carry it over unchanged.
        startPicture = w->imgTarget()->bitmap();
        click(w, "btnImportaFoto");
    });

    QVERIFY(!startPicture.isNull());
    QVERIFY(!opened); // destroyed as soon as it closed
    QCOMPARE(frmArchivioDati->imgFoto()->bitmap(), startPicture);
    QCOMPARE(frmArchivioDati->imgProdotto()->bitmap(), startPicture);
    // One camera source was made, for the one window.
    QCOMPARE(cameras.made, 1);

    // Each opening is a new window.
    withModal<TfrmWebCam>([] { click(frmArchivioDati, "btnAcquisisciFoto"); }, [](TfrmWebCam *w) { w->close(); });
    QCOMPARE(cameras.made, 2);
}

void TstPhoto::acquireClosedImportsNothing()
{
    FakeCameraSource::Installer cameras;
    loadPicture(quadrants(200, 100), QStringLiteral("good.bmp"));
    bool wasOn = false;
    withModal<TfrmWebCam>([] { click(frmArchivioDati, "btnAcquisisciFoto"); }, [&](TfrmWebCam *w) {
        click(w, "btnAccendi");
        // Waits until a frame of the configured size reaches the camera box, so the camera is
        // running before the capture.
        QTRY_VERIFY(w->imgCamera()->bitmap().size() == cameras.settings.frameSize);
        click(w, "btnCattura");
        // Read inside the modal, because the window is destroyed once it closes.
        wasOn = w->camCamera()->isActive();
        w->close();
    });

    QVERIFY(wasOn);
    // Closing the window without importing leaves the earlier 200x100 picture in both boxes.
    QCOMPARE(frmArchivioDati->imgFoto()->bitmap().size(), QSize(200, 100));
    QCOMPARE(frmArchivioDati->imgProdotto()->bitmap().size(), QSize(200, 100));
}

void TstPhoto::realOpenDialogOffersJpegAndBitmap()
{
    const QString bmp = m_folder->file(QStringLiteral("scaffale.bmp"));
    QVERIFY(quadrants(300, 200).save(bmp));
    RealFileDialogs real(m_dialogs.get());
    QString title;
    QStringList types;
    withModal<QFileDialog>([] { click(frmArchivioDati, "btnCaricaFoto"); }, [&](QFileDialog *d) {
        title = d->windowTitle();
        types = typeEntries(d);
        // A full path typed into the name field selects the file, whatever folder the dialog
        // shows.
        typeAndAccept(d, bmp);
    });

    QCOMPARE(title, QStringLiteral("Selezionare un file di immagine in formato Jpeg o Bitmap."));
    QCOMPARE(types, QStringList({QStringLiteral("Immagine JPEG (*.jpg *.jpeg)"), QStringLiteral("Immagine Bitmap (*.bmp)")}));
    QCOMPARE(frmArchivioDati->imgFoto()->bitmap().size(), QSize(300, 200));
    QCOMPARE(frmArchivioDati->imgProdotto()->bitmap().size(), QSize(300, 200));
}

void TstPhoto::realSaveDialogKeepsTheJpegType()
{
    loadPicture(quadrants(300, 200), QStringLiteral("good.bmp"));
    RealFileDialogs real(m_dialogs.get());
    const QString typed = m_folder->file(QStringLiteral("ricordo.png"));
    // The file is written under the typed name with .jpg appended, so ricordo.png becomes
    // ricordo.png.jpg, and no file with the typed name appears.
    const QString written = typed + QStringLiteral(".jpg");

    // A name typed with another extension still gives a JPEG file with ".jpg".
    QString title, proposed;
    QStringList types;
    withModal<QFileDialog>([] { click(frmArchivioDati, "btnSalvaFoto"); }, [&](QFileDialog *d) {
        title = d->windowTitle();
        types = typeEntries(d);
        if (auto *edit = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            proposed = edit->text();
        typeAndAccept(d, typed);
    });
    QCOMPARE(title, QStringLiteral("Selezionare la cartella in cui si desidera salvare il file Jpeg."));
    QCOMPARE(types, QStringList{QStringLiteral("File Jpeg (*.jpg)")});
    QCOMPARE(proposed, QStringLiteral("Foto.jpg"));
    QVERIFY(!QFileInfo::exists(typed));
    QImageReader reader(written);
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    QCOMPARE(reader.read().size(), QSize(300, 200));

    // The same name again: the overwrite question is asked for the name actually written.
    writeAll(written, "older");
    QString question;
    withModal<QFileDialog>([] { click(frmArchivioDati, "btnSalvaFoto"); }, [&](QFileDialog *d) {
        // The message box opens from inside the dialog's accept, so it is handled in a nested
        // withModal.
        withModal<QMessageBox>([&] { typeAndAccept(d, typed); }, [&](QMessageBox *box) {
            question = box->text();
            click(box->button(QMessageBox::Yes));
        });
    });
    QVERIFY2(question.contains(QStringLiteral("ricordo.png.jpg")), qPrintable(question));
    // Answering Yes replaced the "older" bytes with a JPEG of 300x200.
    QCOMPARE(QImageReader(written).read().size(), QSize(300, 200));
    QCOMPARE(frmArchivioDati->imgFoto()->bitmap().size(), QSize(300, 200));
}

void TstPhoto::damagedPaletteGivesPictureOrPlaceholder()
{
    // A run-length bitmap with a palette of two colours whose pixels point far beyond it.
    const QString damaged = QFINDTESTDATA("fixtures/damaged-palette.bmp");
    // QFINDTESTDATA gives an empty string when the file cannot be found.
    QVERIFY(!damaged.isEmpty());
    QImage picture;
    QVERIFY(Images::load(damaged, picture));
    QCOMPARE(picture.size(), QSize(12, 9));
    // Every pixel value has a colour, so no conversion reads past the table.
    if (picture.colorCount() > 0) {
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                QVERIFY2(picture.pixelIndex(x, y) < picture.colorCount(), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    }
    // Scaled over and over, as the fitting and the card photo do it.
    for (int i = 0; i < 20; ++i) {
        // Repeated scaling must keep giving exactly the requested size.
        QCOMPARE(Images::resizeBitmap(picture, 366, 274).size(), QSize(366, 274));
        QCOMPARE(picture.scaled(200, 150, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).size(), QSize(200, 150));
    }

    // Loaded as a photo and shown fitted in the picture box.
    const QImage placeholder = frmArchivioDati->imgBianco()->bitmap();
    QVERIFY(QFile::copy(damaged, m_folder->file(QStringLiteral("scaffale.bmp"))));
    m_dialogs->choices << m_folder->file(QStringLiteral("scaffale.bmp"));
    click(frmArchivioDati, "btnCaricaFoto");
    // Through the load button, the damaged bitmap arrives as a 12x9 picture, not as the
    // placeholder.
    QCOMPARE(frmArchivioDati->imgFoto()->bitmap().size(), QSize(12, 9));
    QCOMPARE(frmArchivioDati->imgProdotto()->bitmap().size(), QSize(12, 9));
    QVERIFY(!frmArchivioDati->imgFoto()->grab().isNull());

    // Found as a card's photo file, then saved with the card.
    QVERIFY(QFile::copy(damaged, m_folder->file(QStringLiteral("5.jpg"))));
    frmArchivioDati->lblPosizione()->setText(QStringLiteral("5"));
    subApriFoto();
    const QImage shown = frmArchivioDati->imgFoto()->bitmap();
    // On the card path either result is accepted, the picture or the placeholder, but the box must
    // still paint.
    QVERIFY(shown.size() == QSize(12, 9) || shown == placeholder);
    QVERIFY(!frmArchivioDati->imgFoto()->grab().isNull());
    subSalvaFoto();
    QImageReader reader(m_folder->file(QStringLiteral("5.jpg")));
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    // The card save writes JPEG content at 366x274, even though 5.jpg held bitmap bytes before.
    QCOMPARE(reader.read().size(), QSize(366, 274));
}

QTEST_MAIN(TstPhoto)
#include "tst_photo.moc"
