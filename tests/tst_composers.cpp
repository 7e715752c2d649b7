/*
 * Qt Test suite for the three label-sheet composers (TfrmEtichette for sizes G, M and P). It
 * checks their instances and slot controls, window and per-slot geometry, how pictures and texts
 * render, and emptying the sheet on showing and through btnNuovo. It also covers the numbered
 * import buttons and erasers, leaving to frmAvvio, and the help. Each test gets fresh windows:
 * init runs the fixture's setUp and then Startup::createWindows, and cleanup tears them down in
 * reverse order. The helpers fill slots with "<name> testo" texts and a coloured photo, and
 * isEmpty/isFilled test that state against imgBianco's bitmap. Data-driven tests carry LabelSize
 * as an int.
 */
#include "app/HelpTopics.h"
#include "app/TfrmAvvio.h"
#include "app/TfrmGuida.h"
#include "platform/ImageBox.h"
#include "platform/Shape.h"
#include "sheets/LabelSize.h"
#include "sheets/SlotNames.h"
#include "sheets/TfrmEtichette.h"
#include "sheets/TfrmImportaEtichette.h"
#include "app/Startup.h"
#include "tests/support/WindowTest.h"
#include "tests/support/WindowTestFixture.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace {

// Expected shape and text colours: blue for the first three separator bars of a slot, red for the
// fourth, dark blue for the eighth title/value row.
const QColor kBlue(0x00, 0x00, 0xFF);
const QColor kRed(0xFF, 0x00, 0x00);
const QColor kDarkBlue(0x00, 0x00, 0x8B);

// Appends n zero-padded to at least two digits, e.g. numbered("btnEtichetta", 3) gives
// "btnEtichetta03" and 12 gives "btnEtichetta12".
QString numbered(const char *prefix, int n)
{
    return QStringLiteral("%1%2").arg(QLatin1StringView(prefix)).arg(n, 2, 10, QLatin1Char('0'));
}

// One-colour image used as a slot photo; RGB32 so every pixel holds exactly the fill colour.
QImage solid(QSize size, const QColor &color)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(color);
    return img;
}

// A slot filled as the card picker fills it: 17 texts and a photo of its own.
void fill(TfrmEtichette *c, QChar letter)
{
    for (const QString &name : SlotNames::Label::slot(letter).texts())
        c->slotLabel(name)->setText(name + QStringLiteral(" testo"));
    // The green channel depends on the letter: 'A' (65) gives QColor(20, 165, 200). isFilled
    // relies on this photo differing from imgBianco's bitmap.
    c->slotPicture(letter)->setBitmap(solid({366, 274}, QColor(20, 100 + letter.unicode() % 100, 200)));
}

// Fills every slot of the composer's size and sets lblPosizione to "7", a marker later checks use
// to see whether the position text was touched.
void fillAll(TfrmEtichette *c)
{
    for (QChar letter : labelSize(c->size()).slotLetters())
        fill(c, letter);
    c->lblPosizione()->setText(QStringLiteral("7"));
}

// Empty means every label the composer reports for the slot is blank and the picture compares
// equal to imgBianco's bitmap.
bool isEmpty(TfrmEtichette *c, QChar letter)
{
    for (QLabel *text : c->slotLabels(letter)) {
        if (!text->text().isEmpty())
            return false;
    }
    // A slot whose picture was never replaced passes only if the composer placed imgBianco's
    // bitmap there itself.
    return c->slotPicture(letter)->bitmap() == c->imgBianco()->bitmap();
}

// Filled means every text holds exactly what fill wrote and the picture differs from imgBianco's
// bitmap; a partly cleared slot is neither filled nor empty.
bool isFilled(TfrmEtichette *c, QChar letter)
{
    // Names come from SlotNames here, while isEmpty walks the composer's own slotLabels list, so
    // the two checks also cross-check those lists.
    for (const QString &name : SlotNames::Label::slot(letter).texts()) {
        if (c->slotLabel(name)->text() != name + QStringLiteral(" testo"))
            return false;
    }
    return c->slotPicture(letter)->bitmap() != c->imgBianco()->bitmap();
}

// The label printing help opens over the window, owned by it; closed again by the check.
void expectLabelPrintingHelp(QWidget *owner, const std::function<void()> &command)
{
    // Set only after the cast succeeds, so the check after command() fails when no TfrmGuida
    // became the active modal widget.
    bool seen = false;
    // Queued before command() so it fires from the modal loop the help runs while command() is
    // still executing; closing the help lets command() return.
    QTimer::singleShot(0, [&] {
        auto *help = qobject_cast<TfrmGuida *>(QApplication::activeModalWidget());
        QVERIFY(help);
        seen = true;
        QCOMPARE(help->parentWidget(), owner);
        QCOMPARE(help->lblTitolo()->text(), HelpTopics::title(HelpTopic::StampaEtichette));
        help->close();
    });
    command();
    QVERIFY(seen);
}

} // namespace

// Protected base WindowTestFixture supplies setUp, tearDown and m_messages, which the tests use
// unqualified.
class TstComposers : public QObject, protected WindowTestFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void instancesAndSlotControls();
    void windowControls_data();
    void windowControls();
    void slotGeometry_data();
    void slotGeometry();
    void slotPictureKeepsProportions();
    void textsStayOnOneLineCutAtTheirBox();
    void showingEmptiesTheSheet_data();
    void showingEmptiesTheSheet();
    void newSheet();
    void numberedButtonsReachTheirSlot_data();
    void numberedButtonsReachTheirSlot();
    void exitShowsTheMainMenu_data();
    void exitShowsTheMainMenu();
    void helpOpensTheLabelPrintingTopic();
};

void TstComposers::initTestCase()
{
    // Tests close and hide windows repeatedly; without this, closing the last visible one would
    // quit the application mid-run.
    QApplication::setQuitOnLastWindowClosed(false);
}

void TstComposers::init()
{
    setUp();
    Startup::createWindows();
}

void TstComposers::cleanup()
{
    Startup::destroyWindows();
    tearDown();
}

void TstComposers::instancesAndSlotControls()
{
    // composer(size) must hand back the same instance as the window pointer of that size.
    QCOMPARE(composer(LabelSize::G), static_cast<TfrmEtichette *>(frmEtichette_G));
    QCOMPARE(composer(LabelSize::M), static_cast<TfrmEtichette *>(frmEtichette_M));
    QCOMPARE(composer(LabelSize::P), static_cast<TfrmEtichette *>(frmEtichette_P));
    // The medium composer is a distinct class whose meta-object name is TfrmEtichette_M.
    QCOMPARE(QString::fromLatin1(frmEtichette_M->metaObject()->className()), QStringLiteral("TfrmEtichette_M"));
    for (const LabelSizeInfo &s : kLabelSizes) {
        TfrmEtichette *c = composer(s.size);
        QCOMPARE(c->size(), s.size);
        QCOMPARE(c->objectName(), QString::fromLatin1(s.composerName));
        int texts = 0;
        for (QChar letter : s.slotLetters()) {
            const SlotNames::Label names = SlotNames::Label::slot(letter);
            QVERIFY(c->slotPicture(letter));
            QCOMPARE(c->slotPicture(letter), find<ImageBox>(c, names.picture()));
            for (const QString &name : names.texts()) {
                QVERIFY2(c->slotLabel(name), qPrintable(name));
                QCOMPARE(c->slotLabel(name), find<QLabel>(c, name));
                ++texts;
            }
        }
        // Each slot has 17 texts, titNome plus eight titTitolo and eight titValore, so a medium
        // sheet with 9 slots must yield 153.
        QCOMPARE(texts, 17 * s.slotCount);
        // Nothing beyond the sheet's slots.
        const QChar next = LabelSizeInfo::slotLetter(s.slotCount + 1);
        QVERIFY(!c->slotPicture(next));
        QVERIFY(!c->slotLabel(QStringLiteral("titNome_") + next));
        QVERIFY(!c->findChild<QWidget *>(numbered("btnEtichetta", s.slotCount + 1)));
        QCOMPARE(c->lblPosizione(), find<QLabel>(c, QStringLiteral("lblPosizione")));
        QCOMPARE(c->imgBianco(), find<ImageBox>(c, QStringLiteral("imgBianco")));
    }
}

void TstComposers::windowControls_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("large") << int(LabelSize::G);
    QTest::newRow("medium") << int(LabelSize::M);
    QTest::newRow("small") << int(LabelSize::P);
}

void TstComposers::windowControls()
{
    QFETCH(int, size);
    const auto s = LabelSize(size);
    const bool large = s == LabelSize::G;
    TfrmEtichette *c = composer(s);
    // Indexed by the LabelSize int, so this relies on G, M and P being 0, 1 and 2 in that order.
    const char *captions[] = {" Velmarin - Etichette formato grande", " Velmarin - Etichette formato medio",
                              " Velmarin - Etichette formato piccolo"};
    QCOMPARE(c->windowTitle(), QString::fromLatin1(captions[size]));
    // Qualified because TfrmEtichette::size() returns the LabelSize, not the widget size.
    QCOMPARE(c->QWidget::size(), QSize(1016, 713));
    QCOMPARE(find(c, QStringLiteral("panContainer"))->size(), QSize(995, 692));

    // Expected geometry of a named child and whether it shows the pointing-hand cursor.
    struct Place { const char *name; QRect geometry; bool clickable; };
    QList<Place> places{
        {"shpContainer", {8, 8, 977, 675}, false},
        {large ? "shpSfondo01" : "shpSezione01", {16, 16, 961, 658}, false},
        {"icoInfo01", {32, 27, 15, 15}, false},
        {"shpInfo01", {28, 49, 936, 9}, false},
        {"shpSfondo02", {28, 62, 936, large ? 68 : 52}, false},
        {"btnNuovo", {large ? 42 : 34, large ? 76 : 68, 157, 40}, true},
        {"btnAnteprima", {large ? 218 : 210, large ? 76 : 68, 157, 40}, true},
        {"btnStampa", {large ? 394 : 386, large ? 76 : 68, 157, 40}, true},
        {"shpSfondo03", large ? QRect(28, 568, 936, 18) : QRect(28, 590, 936, 6), false},
        {"imgGuida", {26, 604, 141, 67}, true},
        {"imgEsci", {826, 604, 140, 67}, true},
    };
    // The large sheet frames its three command buttons with shpNuovo, shpAnteprima and shpStampa;
    // the two-row sheets instead use shpSfondo01 as a strip at y 350 between rows.
    if (large)
        places << Place{"shpNuovo", {36, 70, 169, 52}, false} << Place{"shpAnteprima", {212, 70, 169, 52}, false}
               << Place{"shpStampa", {388, 70, 169, 52}, false};
    else
        places << Place{"shpSfondo01", {28, 350, 936, 6}, false};
    for (const Place &p : places) {
        QWidget *w = find(c, QString::fromLatin1(p.name));
        QVERIFY2(w, p.name);
        QCOMPARE(w->geometry(), p.geometry);
        QCOMPARE(w->cursor().shape(), p.clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    // Each layout has only one of the two: shpSezione01 exists only on the smaller sizes, shpNuovo
    // only on the large one.
    QVERIFY(!c->findChild<QWidget *>(large ? QStringLiteral("shpSezione01") : QStringLiteral("shpNuovo")));
    QCOMPARE(find<Shape>(c, QStringLiteral("shpSfondo03"))->fill(), QColor(0xDC, 0xD8, 0xAC));

    auto *info = find<QLabel>(c, QStringLiteral("lblInfo001"));
    QCOMPARE(info->pos(), QPoint(54, 24));
    QCOMPARE(info->text(), QStringLiteral("Importare i dati delle etichette dall'Archivio Foto e Dati, quindi premere il "
                                          "pulsante per l'anteprima o per la stampa su foglio A4."));
    QCOMPARE(info->font().family(), QStringLiteral("Verdana"));
    QCOMPARE(info->font().pixelSize(), 12);
    QVERIFY(!info->wordWrap());

    // lblPosizione and imgBianco are hidden helpers; imgBianco holds a 366 x 274 blank matching
    // the photos that fill writes.
    QVERIFY(c->lblPosizione()->isHidden());
    QVERIFY(c->lblPosizione()->text().isEmpty());
    QVERIFY(c->lblPosizione()->font().bold());
    QCOMPARE(c->lblPosizione()->alignment(), Qt::AlignCenter);
    QVERIFY(c->imgBianco()->isHidden());
    QCOMPARE(c->imgBianco()->size(), QSize(366, 274));
    QCOMPARE(c->imgBianco()->bitmap().size(), QSize(366, 274));

    // Every slot number up to slotCount has a captioned import button and an eraser icon with the
    // hand cursor.
    for (int n = 1; n <= labelSize(s).slotCount; ++n) {
        auto *button = find<QPushButton>(c, numbered("btnEtichetta", n));
        QCOMPARE(button->text(), QStringLiteral("Importa etichetta %1").arg(n));
        QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(find(c, numbered("icoGomma", n))->cursor().shape(), Qt::PointingHandCursor);
    }
}

void TstComposers::slotGeometry_data()
{
    // The outline of slot N by the size table's formulas; the first and the
    // last slot of each size, and the two slots where a second row begins.
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("n");
    QTest::addColumn<QPoint>("outline");
    // G has one row stepping 234 px; M has 5 slots from x 94 then 4 from x 176, stepping 166; P
    // has two rows of 6 from x 30, stepping 158. Second rows start at y 364.
    QTest::newRow("G 1") << int(LabelSize::G) << 1 << QPoint(38, 160);
    QTest::newRow("G 4") << int(LabelSize::G) << 4 << QPoint(38 + 234 * 3, 160);
    QTest::newRow("M 1") << int(LabelSize::M) << 1 << QPoint(94, 126);
    QTest::newRow("M 5") << int(LabelSize::M) << 5 << QPoint(94 + 166 * 4, 126);
    QTest::newRow("M 6") << int(LabelSize::M) << 6 << QPoint(176, 364);
    QTest::newRow("M 9") << int(LabelSize::M) << 9 << QPoint(176 + 166 * 3, 364);
    QTest::newRow("P 1") << int(LabelSize::P) << 1 << QPoint(30, 126);
    QTest::newRow("P 6") << int(LabelSize::P) << 6 << QPoint(30 + 158 * 5, 126);
    QTest::newRow("P 7") << int(LabelSize::P) << 7 << QPoint(30, 364);
    QTest::newRow("P 12") << int(LabelSize::P) << 12 << QPoint(30 + 158 * 5, 364);
}

void TstComposers::slotGeometry()
{
    QFETCH(int, size);
    QFETCH(int, n);
    QFETCH(QPoint, outline);
    TfrmEtichette *c = composer(LabelSize(size));
    const bool large = LabelSize(size) == LabelSize::G;
    // Slot letter from its number, e.g. n 6 gives 'F'.
    const QChar x = QChar(u'A' + n - 1);
    const QString end = QStringLiteral("_") + x;
    const int ox = outline.x(), oy = outline.y();
    // Rectangle offset from the slot's outline corner.
    auto at = [&](int dx, int dy, int w, int h) { return QRect(ox + dx, oy + dy, w, h); };

    QCOMPARE(find(c, numbered("icoEtichetta", n))->geometry(), large ? at(0, 0, 218, 284) : at(0, 0, 144, 188));
    auto *button = find<QPushButton>(c, numbered("btnEtichetta", n));
    // On the large sheet the button and eraser y values are absolute; with every large outline at
    // y 160, the button sits 288 below the outline.
    QCOMPARE(button->geometry(), large ? QRect(ox + 2, 448, 212, 34) : at(1, 192, 142, 24));
    QCOMPARE(button->font().family(), QStringLiteral("Verdana"));
    QCOMPARE(button->font().pixelSize(), large ? 11 : 10);
    QCOMPARE(find(c, numbered("icoGomma", n))->geometry(),
             large ? QRect(ox + 72, 492, 76, 48) : at(120, -6, 24, 16));
    QCOMPARE(find(c, QStringLiteral("imgProdotto") + end)->geometry(),
             large ? at(46, 22, 125, 73) : at(44, 5, 53, 43));

    // The mock-up, relative to the outline.
    const int barX = large ? 7 : 4;
    const QSize bar = large ? QSize(200, 4) : QSize(134, 3);
    // Vertical offsets of the four separator bars within the mock-up.
    const int barY[] = {large ? 102 : 50, large ? 124 : 69, large ? 212 : 136, large ? 250 : 167};
    for (int b = 0; b < 4; ++b) {
        // Slot n owns bars 4n-3 to 4n, e.g. slot 2 owns shpSepara05 to shpSepara08.
        auto *shape = find<Shape>(c, numbered("shpSepara", 4 * n - 3 + b));
        QVERIFY(shape);
        QCOMPARE(shape->geometry(), QRect(QPoint(ox + barX, oy + barY[b]), bar));
        QCOMPARE(shape->fill(), b == 3 ? kRed : kBlue);
    }

    struct Text { QString name; QRect box; int pixels; bool bold; Qt::Alignment align; QColor color; };
    QList<Text> texts{{QStringLiteral("titNome") + end,
                       large ? at(7, 107, 200, 18) : at(4, 54, 134, 14), large ? 12 : 10, true, Qt::AlignHCenter,
                       Qt::black}};
    // Eight title/value rows. Large rows 1 to 5 step 16 from y 130, so k 3 gives 162; rows 6 and 7
    // are 16 high and not bold, and row 8 is dark blue.
    for (int k = 1; k <= 8; ++k) {
        int y, h;
        if (large) {
            y = k <= 5 ? 130 + 16 * (k - 1) : k == 6 ? 217 : k == 7 ? 233 : 257;
            h = k == 6 || k == 7 ? 16 : 18;
        } else {
            y = k <= 5 ? 73 + 12 * (k - 1) : k == 6 ? 140 : k == 7 ? 152 : 171;
            h = 14;
        }
        const int px = large ? 11 : 10;
        const bool bold = k != 6 && k != 7;
        const QColor color = k == 8 ? kDarkBlue : QColor(Qt::black);
        // Titles fill the left column aligned left, values the right column aligned right, both on
        // the same row box height.
        texts << Text{numbered("titTitolo", k) + end, large ? at(7, y, 116, h) : at(4, y, 80, h), px, bold,
                      Qt::AlignLeft, color}
              << Text{numbered("titValore", k) + end, large ? at(127, y, 80, h) : at(88, y, 52, h), px, bold,
                      Qt::AlignRight, color};
    }
    for (const Text &t : texts) {
        QLabel *label = c->slotLabel(t.name);
        QVERIFY2(label, qPrintable(t.name));
        QCOMPARE(label->geometry(), t.box);
        QCOMPARE(label->font().family(), QStringLiteral("Arial"));
        QCOMPARE(label->font().pixelSize(), t.pixels);
        QCOMPARE(label->font().bold(), t.bold);
        // Only horizontal alignment is pinned; the vertical part is free.
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, t.align);
        QCOMPARE(label->palette().color(QPalette::WindowText), t.color);
        QVERIFY(!label->wordWrap());
    }
}

void TstComposers::slotPictureKeepsProportions()
{
    // A photo of 366 x 274 in the large picture box (125 x 73): 97.5 wide, centred.
    TfrmEtichette *c = frmEtichette_G;
    // Shown so grab renders the laid-out widget.
    c->show();
    ImageBox *picture = c->slotPicture(u'A');
    picture->setBitmap(solid({366, 274}, Qt::red));
    const QImage shot = picture->grab().toImage();
    QCOMPARE(shot.size(), QSize(125, 73));
    // 366 x 274 scaled to 73 high is about 97.5 wide, leaving about 13.75 px each side: the centre
    // and the top row are red, x 4 and x 120 fall in the margins.
    QCOMPARE(QColor(shot.pixel(62, 36)), QColor(Qt::red));
    QCOMPARE(QColor(shot.pixel(62, 1)), QColor(Qt::red));
    QVERIFY(QColor(shot.pixel(4, 36)) != QColor(Qt::red));
    QVERIFY(QColor(shot.pixel(120, 36)) != QColor(Qt::red));
}

void TstComposers::textsStayOnOneLineCutAtTheirBox()
{
    TfrmEtichette *c = frmEtichette_G;
    c->show();
    // Grabs the composer's pixels under the label, so anything drawn outside the label's box is
    // excluded.
    auto shot = [c](QLabel *label) { return c->grab(QRect(label->mapTo(c, QPoint(0, 0)), label->size())).toImage(); };
    // A column counts as inked when any pixel in it has a gray level below 128.
    auto inkInColumn = [](const QImage &img, int x) {
        for (int y = 0; y < img.height(); ++y) {
            if (qGray(img.pixel(x, y)) < 128)
                return true;
        }
        return false;
    };

    // A line break is shown as a blank; the text itself stays as it was set.
    QLabel *title = c->slotLabel(QStringLiteral("titTitolo01_A"));
    title->setText(QStringLiteral("Peso netto"));
    const QImage oneLine = shot(title);
    title->setText(QStringLiteral("Peso\nnetto"));
    // The broken text must render pixel for pixel like the single-line one.
    QCOMPARE(shot(title), oneLine);
    QCOMPARE(title->text(), QStringLiteral("Peso\nnetto"));

    // Too long for its box: a centred name is cut on both sides, a right-aligned value on the left.
    QLabel *name = c->slotLabel(QStringLiteral("titNome_A"));
    // Sixty W far exceed the 200 px name box.
    name->setText(QString(60, u'W'));
    const QImage nameShot = shot(name);
    // Ink at both outer columns shows the text is centred and clipped on both sides, not elided.
    QVERIFY(inkInColumn(nameShot, 0));
    QVERIFY(inkInColumn(nameShot, nameShot.width() - 1));
    QLabel *value = c->slotLabel(QStringLiteral("titValore01_A"));
    value->setText(QString(40, u'W'));
    // Ink at the left edge shows the right-aligned value overflows leftwards; the size check shows
    // the font was not shrunk to fit.
    QVERIFY(inkInColumn(shot(value), 0));
    QCOMPARE(value->font().pixelSize(), 11);
}

void TstComposers::showingEmptiesTheSheet_data()
{
    // Same three size rows as windowControls.
    windowControls_data();
}

void TstComposers::showingEmptiesTheSheet()
{
    QFETCH(int, size);
    TfrmEtichette *c = composer(LabelSize(size));
    c->show();
    fillAll(c);
    // close only hides the composer, so its content stays until the next show.
    c->close();
    // Hidden, the sheet keeps its content; nothing reads it.
    QVERIFY(c->isHidden());
    QVERIFY(isFilled(c, u'A'));
    QCOMPARE(c->lblPosizione()->text(), QStringLiteral("7"));

    // Showing again must empty every slot and the position text.
    c->show();
    for (QChar letter : labelSize(c->size()).slotLetters())
        QVERIFY2(isEmpty(c, letter), qPrintable(QString(letter)));
    QVERIFY(c->lblPosizione()->text().isEmpty());
    // The blank itself survives the clearing, which isEmpty needs as its reference.
    QVERIFY(!c->imgBianco()->bitmap().isNull());
}

void TstComposers::newSheet()
{
    // Small sheet; B and L are the second and the twelfth (last) slots.
    TfrmEtichette *c = frmEtichette_P;
    c->show();
    fill(c, u'B');
    fill(c, u'L');
    c->lblPosizione()->setText(QStringLiteral("12"));
    // btnNuovo empties the sheet at once: it stays visible and no message is raised.
    click(c, QStringLiteral("btnNuovo"));
    for (QChar letter : labelSize(LabelSize::P).slotLetters())
        QVERIFY2(isEmpty(c, letter), qPrintable(QString(letter)));
    QVERIFY(c->lblPosizione()->text().isEmpty());
    QVERIFY(c->isVisible());
    QVERIFY(m_messages->shown().isEmpty());
}

void TstComposers::numberedButtonsReachTheirSlot_data()
{
    // Import button and eraser N of each composer, and the key and letter of
    // the slot they belong to.
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QChar>("letter");
    struct Button
    {
        LabelSize size;
        int n;
        const char *key;
        char16_t letter;
    };
    // Keys follow etichette_<size>_<letter> in lower case; each row's name is its key.
    const Button buttons[] = {
        {LabelSize::G, 1, "etichette_g_a", u'A'},  {LabelSize::G, 2, "etichette_g_b", u'B'},
        {LabelSize::G, 3, "etichette_g_c", u'C'},  {LabelSize::G, 4, "etichette_g_d", u'D'},
        {LabelSize::M, 1, "etichette_m_a", u'A'},  {LabelSize::M, 2, "etichette_m_b", u'B'},
        {LabelSize::M, 3, "etichette_m_c", u'C'},  {LabelSize::M, 4, "etichette_m_d", u'D'},
        {LabelSize::M, 5, "etichette_m_e", u'E'},  {LabelSize::M, 6, "etichette_m_f", u'F'},
        {LabelSize::M, 7, "etichette_m_g", u'G'},  {LabelSize::M, 8, "etichette_m_h", u'H'},
        {LabelSize::M, 9, "etichette_m_i", u'I'},  {LabelSize::P, 1, "etichette_p_a", u'A'},
        {LabelSize::P, 2, "etichette_p_b", u'B'},  {LabelSize::P, 3, "etichette_p_c", u'C'},
        {LabelSize::P, 4, "etichette_p_d", u'D'},  {LabelSize::P, 5, "etichette_p_e", u'E'},
        {LabelSize::P, 6, "etichette_p_f", u'F'},  {LabelSize::P, 7, "etichette_p_g", u'G'},
        {LabelSize::P, 8, "etichette_p_h", u'H'},  {LabelSize::P, 9, "etichette_p_i", u'I'},
        {LabelSize::P, 10, "etichette_p_j", u'J'}, {LabelSize::P, 11, "etichette_p_k", u'K'},
        {LabelSize::P, 12, "etichette_p_l", u'L'},
    };
    for (const Button &b : buttons)
        QTest::newRow(b.key) << int(b.size) << b.n << QString::fromLatin1(b.key) << QChar(b.letter);
}

void TstComposers::numberedButtonsReachTheirSlot()
{
    QFETCH(int, size);
    QFETCH(int, n);
    QFETCH(QString, key);
    QFETCH(QChar, letter);
    TfrmEtichette *c = composer(LabelSize(size));
    c->show();

    // Import button N opens the card picker on its slot's key.
    QString memory;
    // withModal runs the first callable and handles the TfrmImportaEtichette it opens with the
    // second; the picker is cancelled after reading lblMemory.
    withModal<TfrmImportaEtichette>([c, n] { click(c, numbered("btnEtichetta", n)); },
                                    [&memory](TfrmImportaEtichette *picker) {
                                        memory = find<QLabel>(picker, QStringLiteral("lblMemory"))->text();
                                        click(picker, QStringLiteral("btnAnnulla"));
                                    });
    QCOMPARE(memory, key);

    // Eraser N empties its slot and nothing else, whichever slots are filled.
    fillAll(c);
    click(c, numbered("icoGomma", n));
    for (QChar other : labelSize(c->size()).slotLetters()) {
        if (other == letter)
            QVERIFY2(isEmpty(c, other), qPrintable(QString(other)));
        else
            QVERIFY2(isFilled(c, other), qPrintable(QString(other)));
    }
    // Erasing a slot leaves the position marker as it was.
    QCOMPARE(c->lblPosizione()->text(), QStringLiteral("7"));
    // On an empty slot it changes nothing.
    click(c, numbered("icoGomma", n));
    QVERIFY(isEmpty(c, letter));
    QVERIFY(m_messages->shown().isEmpty());
}

void TstComposers::exitShowsTheMainMenu_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("closeButton");
    // One row closes through the window handle, as the title-bar close button does; the others
    // click imgEsci.
    QTest::newRow("large, Esci") << int(LabelSize::G) << false;
    QTest::newRow("medium, close button") << int(LabelSize::M) << true;
    QTest::newRow("small, Esci") << int(LabelSize::P) << false;
}

void TstComposers::exitShowsTheMainMenu()
{
    QFETCH(int, size);
    QFETCH(bool, closeButton);
    TfrmEtichette *c = composer(LabelSize(size));
    c->show();
    // Waits for exposure so windowHandle() is backed by a platform window before close is sent to
    // it.
    QVERIFY(QTest::qWaitForWindowExposed(c));
    fillAll(c);
    if (closeButton)
        c->windowHandle()->close();
    else
        click(c, QStringLiteral("imgEsci"));
    QVERIFY(frmAvvio->isVisible());
    QVERIFY(c->isHidden());
    // Only hidden, not destroyed; the sheet is emptied at the next showing, not now.
    QCOMPARE(composer(LabelSize(size)), c);
    QVERIFY(isFilled(c, u'A'));
}

void TstComposers::helpOpensTheLabelPrintingTopic()
{
    TfrmEtichette *c = frmEtichette_M;
    c->show();
    // imgGuida opens the label printing help owned by the composer, which stays visible once the
    // help is closed.
    expectLabelPrintingHelp(c, [c] { click(c, QStringLiteral("imgGuida")); });
    QVERIFY(c->isVisible());
}

// QTEST_MAIN creates the QApplication and runs the private slots; the moc include is needed
// because Q_OBJECT is declared in this .cpp.
QTEST_MAIN(TstComposers)
#include "tst_composers.moc"
