// links: vtemplates
#include "platform/FormatSettings.h"
#include "platform/Images.h"
#include "platform/report/Report.h"
#include "platform/report/ReportLine.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/ReportRenderer.h"
#include "platform/report/ReportShape.h"
#include "platform/report/ReportUnits.h"
#include "platform/report/ReportPreviewWindow.h"
#include "platform/report/SystemReportOutput.h"
#include "platform/testing/FakeReportOutput.h"
#include "platform/testing/ScriptedPrintSystem.h"
#include "tests/support/TestImages.h"
#include "tests/support/WindowTest.h"
#include "tests/support/WindowTestFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QScreen>

#include <QBuffer>
#include <QPainter>
#include <QtTest>

namespace {

constexpr double DotsPerMm = 10.0; // 254 dpi: 0.1 mm per pixel
// The 10 mm margin that a new report's Page1 has on each side; rendered images include it, so
// at(img, 20, 20) reads pixel (300, 300).
constexpr double Margin = 10.0;

// Colour at a place in mm from the printable area's corner.
QColor at(const QImage &img, double xMm, double yMm)
{
    // Truncates to whole pixels, so a probe at 15.2 mm lands on pixel 252.
    return img.pixelColor(int((xMm + Margin) * DotsPerMm), int((yMm + Margin) * DotsPerMm));
}

// Number of dark pixels inside an area given in mm from the printable area.
int ink(const QImage &img, const QRectF &mm)
{
    int n = 0;
    // The right and bottom corners step back one pixel so the far edges are excluded: QRectF(100,
    // 0, 40, 40) scans x 1100 to 1499 and y 100 to 499.
    const QRect px(QPoint(int((mm.left() + Margin) * DotsPerMm), int((mm.top() + Margin) * DotsPerMm)),
                   QPoint(int((mm.right() + Margin) * DotsPerMm) - 1, int((mm.bottom() + Margin) * DotsPerMm) - 1));
    for (int y = px.top(); y <= px.bottom(); ++y) {
        for (int x = px.left(); x <= px.right(); ++x) {
            // Dark means a gray value under 128, so the pale smoothing at glyph edges does not
            // count.
            if (qGray(img.pixel(x, y)) < 128)
                ++n;
        }
    }
    return n;
}

QImage render(Report &r)
{
    // Prepares afresh and renders only the first prepared page, at DotsPerMm × 25.4 = 254 dpi.
    r.prepare();
    return ReportRenderer::renderImage(r.preparedPages().front(), DotsPerMm * 25.4);
}

// A report whose one band runs over `pages` pages (277 mm each), with a blue
// square at the top of the printable area of every page, 20 mm further right
// on each page.
void spreadOver(Report &r, int pages)
{
    // 277 mm is the printable height of portrait A4 (297 mm minus two 10 mm margins), so a band of
    // 277 × pages mm needs that many pages.
    auto *band = r.reportPage().add<ReportBand>(QStringLiteral("MasterData"), ReportBand::Type::MasterData,
                                                277.0 * pages);
    // Without splitting, the band could not run onto later pages.
    band->setAllowSplit(true);
    for (int i = 0; i < pages; ++i)
        band->add<ReportShape>(QStringLiteral("s%1").arg(i), QRectF(20.0 * i, 277.0 * i, 10, 10), Qt::blue, Qt::blue);
    r.prepare();
}

bool isBlue(QColor c)
{
    // Loose thresholds, so a blue square still counts after being scaled down into a thumbnail.
    return c.blue() > 150 && c.red() < 120 && c.green() < 120;
}

ReportMemo::Style labelStyle(ReportMemo::HAlign align, bool wrap = false)
{
    // 10 pt, vertically centred, with the given alignment and wrapping; every other field keeps
    // the Style defaults.
    ReportMemo::Style s;
    s.fontSizePt = 10;
    s.hAlign = align;
    s.vAlign = ReportMemo::VAlign::Center;
    s.wordWrap = wrap;
    return s;
}

} // namespace

class TestReportEngine : public QObject, protected WindowTestFixture
{
    Q_OBJECT

private slots:
    // The program's own number and date formats, and a clock stopped at 5 March 2024, 9:41:07.
    void init() { setUp(ProgramFormats, QDateTime(QDate(2024, 3, 5), QTime(9, 41, 7))); }
    void cleanup() { tearDown(); }

    void findObjectIgnoresCaseAndTakesTheFirst_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("expected"); // name of the object found; empty: nothing
        QTest::newRow("exact") << "titNome_A" << "titNome_A";
        QTest::newRow("lower") << "titnome_a" << "titNome_A";
        QTest::newRow("upper") << "TITNOME_A" << "titNome_A";
        // Two names that differ only in case: the picture imgProdotto_a, stored first, wins over
        // the memo imgProdotto_A.
        QTest::newRow("duplicate in other case: first stored") << "IMGPRODOTTO_A" << "imgProdotto_a";
        // The band itself is found by its name, ahead of the objects it holds.
        QTest::newRow("band before its objects") << "masterdata" << "MasterData";
        // Lookup also reaches objects inside bands.
        QTest::newRow("object inside a band") << "TXTRIEPILOGO" << "txtRiepilogo";
        QTest::newRow("missing") << "titNome_Z" << "";
        QTest::newRow("empty") << "" << "";
        // Names must match whole, so a prefix finds nothing.
        QTest::newRow("prefix is not a match") << "titNome" << "";
    }
    void findObjectIgnoresCaseAndTakesTheFirst()
    {
        QFETCH(QString, query);
        QFETCH(QString, expected);
        Report r(QStringLiteral("Prova"));
        r.reportPage().add<ReportMemo>(QStringLiteral("titNome_A"), QRectF(0, 0, 10, 5), ReportMemo::Style());
        r.reportPage().add<ReportPicture>(QStringLiteral("imgProdotto_a"), QRectF(0, 0, 10, 5));
        r.reportPage().add<ReportMemo>(QStringLiteral("imgProdotto_A"), QRectF(0, 0, 10, 5), ReportMemo::Style());
        // The band is added to the page after the plain objects, and txtRiepilogo lives inside it.
        auto *band = r.reportPage().add<ReportBand>(QStringLiteral("MasterData"), ReportBand::Type::MasterData, 10);
        band->add<ReportMemo>(QStringLiteral("txtRiepilogo"), QRectF(0, 0, 10, 5), ReportMemo::Style());

        ReportObject *found = r.findObject(query);
        // An empty expected name means findObject must return null.
        QCOMPARE(found ? found->name() : QString(), expected);
    }

    void typedLookupsRefuseOtherKinds()
    {
        Report r(QStringLiteral("Prova"));
        r.reportPage().add<ReportPicture>(QStringLiteral("imgFoto"), QRectF(0, 0, 10, 5));
        // Typed lookups ignore case as findObject does, but return null for an object of another
        // kind and for a name no object carries.
        QVERIFY(r.findPicture(QStringLiteral("IMGFOTO")));
        QVERIFY(!r.findMemo(QStringLiteral("imgFoto")));
        QVERIFY(!r.findBand(QStringLiteral("imgFoto")));
        QVERIFY(!r.findMemo(QStringLiteral("nessuno")));
    }

    void pagesAndOrientation()
    {
        Report r(QStringLiteral("Prova"));
        // A new report holds a data page with no objects, then a report page on A4 with paper code
        // 9 and 10 mm margins.
        QCOMPARE(r.pageCount(), 2);
        QCOMPARE(r.page(0).name(), QStringLiteral("Data"));
        QCOMPARE(r.page(0).kind(), ReportPage::Kind::Data);
        QVERIFY(r.page(0).objects().empty());
        QCOMPARE(r.page(1).name(), QStringLiteral("Page1"));
        QCOMPARE(r.page(1).paperCode(), 9);
        QCOMPARE(r.page(1).margins(), QMarginsF(10, 10, 10, 10));
        QCOMPARE(r.page(1).paperSize(), QSizeF(210, 297));

        // Landscape swaps the paper to 297 × 210, which leaves a printable area of 277 × 190 once
        // the margins are taken off.
        r.setOrientation(ReportOrientation::Landscape);
        QCOMPARE(r.page(1).paperSize(), QSizeF(297, 210));
        QCOMPARE(r.page(1).printableSize(), QSizeF(277, 190));
        r.prepare();
        // Prepared pages carry the orientation and the already swapped paper size.
        QCOMPARE(r.preparedPages().front().orientation, ReportOrientation::Landscape);
        QCOMPARE(r.preparedPages().front().paperMm, QSizeF(297, 210));
        // The printer is given A4 lying, not a paper 297 mm wide standing.
        const QPageLayout layout = ReportRenderer::pageLayout(r.preparedPages().front());
        QCOMPARE(layout.orientation(), QPageLayout::Landscape);
        QCOMPARE(layout.pageSize().size(QPageSize::Millimeter), QSizeF(210, 297));
        QCOMPARE(layout.fullRect(QPageLayout::Millimeter).size(), QSizeF(297, 210));

        r.setOrientation(ReportOrientation::Portrait); // what every fill does: the stored A4 stays
        QCOMPARE(r.page(1).paperSize(), QSizeF(210, 297));
    }

    void preparedPagesAreSnapshots()
    {
        Report r(QStringLiteral("Prova"));
        // Created with the stored text "Campo", which setText below replaces.
        ReportMemo *memo =
            r.reportPage().add<ReportMemo>(QStringLiteral("txt"), QRectF(0, 0, 50, 5), ReportMemo::Style(), "Campo");
        ReportPicture *pic = r.reportPage().add<ReportPicture>(QStringLiteral("img"), QRectF(0, 10, 50, 50));
        QImage source = solid(20, 20, Qt::red);
        pic->setPicture(source);
        source.fill(Qt::green); // the object keeps its own copy
        QCOMPARE(pic->picture().pixelColor(5, 5), QColor(Qt::red));

        memo->setText(QStringLiteral("primo"));
        // prepare copies the memo's current text into the prepared page, so the later setText must
        // not reach it.
        r.prepare();
        memo->setText(QStringLiteral("secondo"));
        auto preparedText = [&] {
            // The memo was added first, so it is the first object of the first prepared page.
            return static_cast<const ReportMemo &>(*r.preparedPages().front().objects.front()).text();
        };
        QCOMPARE(preparedText(), QStringLiteral("primo"));
        r.prepare(); // discards the earlier pages
        QCOMPARE(r.preparedPages().size(), size_t(1));
        QCOMPARE(preparedText(), QStringLiteral("secondo"));
    }

    void memoLines()
    {
        // The stored text makes a single line.
        ReportMemo memo(QStringLiteral("m"), QRectF(0, 0, 10, 10), ReportMemo::Style(), "Campo");
        QCOMPARE(memo.lines(), QStringList{QStringLiteral("Campo")});
        memo.clearLines();
        QVERIFY(memo.lines().isEmpty());
        // addLine keeps trailing blanks and empty lines exactly as given.
        memo.addLine(QStringLiteral("uno   "));
        memo.addLine(QString());
        memo.addLine(QStringLiteral("tre"));
        QCOMPARE(memo.lines(), (QStringList{"uno   ", "", "tre"}));
        // setText splits at both CR LF and a bare LF, dropping the break characters.
        memo.setText(QStringLiteral("a\r\nb\nc"));
        QCOMPARE(memo.lines(), (QStringList{"a", "b", "c"}));
        // An empty text gives no lines, not one empty line.
        memo.setText(QString());
        QVERIFY(memo.lines().isEmpty());
        // Height units are 96 per inch: 1282.2 units × 25.4 / 96 ≈ 339.25 mm, and reading the
        // units back returns 1282.2 within 1e-9.
        memo.setHeightUnits(1282.2);
        QCOMPARE(memo.height(), 1282.2 * 25.4 / 96.0);
        QVERIFY(qAbs(memo.heightUnits() - 1282.2) < 1e-9);
    }

    void expressions_data()
    {
        QTest::addColumn<QString>("stored");   // design text (evaluated)
        QTest::addColumn<QString>("filled");   // text set at fill time (never evaluated); null: not set
        QTest::addColumn<QString>("expected");
        // The date built with the current separator, matching the clock fixed in init.
        const QString d = QStringLiteral("05") + FormatSettings::dateSeparator() + QStringLiteral("03")
                          + FormatSettings::dateSeparator() + QStringLiteral("2024");
        QTest::newRow("date in stored text") << "Stampa eseguita in data [DATE]" << QString()
                                             << "Stampa eseguita in data " + d;
        // Expression names match in any case, and every occurrence is replaced.
        QTest::newRow("any case, twice") << "[date]-[Date]" << QString() << d + "-" + d;
        // Unknown expressions and an unclosed bracket pass through unchanged.
        QTest::newRow("unknown expression stays") << "[PAGE#] [DATE" << QString() << "[PAGE#] [DATE";
        // Text set by a fill is never evaluated, even when it holds [DATE].
        QTest::newRow("card text with brackets stays") << "Campo" << "Vaso [DATE] [Nome] [[" << "Vaso [DATE] [Nome] [[";
        QTest::newRow("lone closing bracket") << "Campo" << "]a[b" << "]a[b";
    }
    void expressions()
    {
        QFETCH(QString, stored);
        QFETCH(QString, filled);
        QFETCH(QString, expected);
        Report r(QStringLiteral("Prova"));
        ReportMemo *memo =
            r.reportPage().add<ReportMemo>(QStringLiteral("m"), QRectF(0, 0, 100, 5), ReportMemo::Style(), stored);
        // A null filled value leaves the stored text in place; any other value, even one with
        // brackets, replaces it.
        if (!filled.isNull())
            memo->setText(filled);
        r.prepare();
        // Evaluation happens only in the prepared copy.
        QCOMPARE(static_cast<const ReportMemo &>(*r.preparedPages().front().objects.front()).text(), expected);
        QCOMPARE(memo->text(), filled.isNull() ? stored : filled); // the template keeps its text
    }

    void fittedPictureRect_data()
    {
        QTest::addColumn<QRectF>("box");
        QTest::addColumn<QSizeF>("picture");
        QTest::addColumn<QRectF>("expected");
        // Card photos, 366 × 274, in the photo boxes of the three label designs.
        QTest::newRow("small photo box") << QRectF(14, 4, 27, 18) << QSizeF(366, 274)
                                         << QRectF(15.48, 4, 24.04, 18);
        // 366 / 274 ≈ 1.336 is narrower than the box's 38 / 25 = 1.52, so the height limits: 25 mm
        // high, 25 × 366 / 274 ≈ 33.39 mm wide, centred at x 10 + (38 − 33.39) / 2 ≈ 12.30.
        QTest::newRow("medium photo box") << QRectF(10, 6, 38, 25) << QSizeF(366, 274)
                                          << QRectF(12.30, 6, 33.39, 25);
        // The box ratio 58 / 43 ≈ 1.349 only just exceeds the photo's, so the photo nearly fills
        // the box, with 0.28 mm left on each side.
        QTest::newRow("large photo box") << QRectF(11, 13, 58, 43) << QSizeF(366, 274)
                                         << QRectF(11.28, 13, 57.44, 43);
        // A picture taller than the box's shape takes the full height and is centred across it: 10
        // mm wide at x 15.
        QTest::newRow("tall picture: full height") << QRectF(0, 0, 40, 40) << QSizeF(100, 400)
                                                   << QRectF(15, 0, 10, 40);
        QTest::newRow("wide picture: full width") << QRectF(0, 0, 40, 40) << QSizeF(400, 100)
                                                  << QRectF(0, 15, 40, 10);
        // Pictures are scaled up as well as down: 2 × 2 grows to 20 × 20, centred at x 10 in the
        // 40 mm box.
        QTest::newRow("small picture grows") << QRectF(0, 0, 40, 20) << QSizeF(2, 2) << QRectF(10, 0, 20, 20);
    }
    void fittedPictureRect()
    {
        QFETCH(QRectF, box);
        QFETCH(QSizeF, picture);
        QFETCH(QRectF, expected);
        const QRectF got = Images::fitRect(picture, box);
        // Within 0.01 mm, which is enough for the two-decimal expectations above.
        COMPARE_NEAR(got, expected, 0.01);
    }

    void picturesDrawFittedCentredOrNotAtAll()
    {
        Report r(QStringLiteral("Prova"));
        // The 100 × 400 picture fits to 10 × 40 mm, centred between x 15 and 25, so 15.2 is red
        // while 14.8 and 25.2 are white.
        r.reportPage().add<ReportPicture>(QStringLiteral("tall"), QRectF(0, 0, 40, 40), solid(100, 400, Qt::red));
        // The 400 × 100 picture fits to 40 × 10 mm in the box at x 50, between y 15 and 25.
        r.reportPage().add<ReportPicture>(QStringLiteral("wide"), QRectF(50, 0, 40, 40), solid(400, 100, Qt::blue));
        // A picture object with no image draws nothing, not even a frame.
        r.reportPage().add<ReportPicture>(QStringLiteral("empty"), QRectF(100, 0, 40, 40));
        QImage alpha(10, 10, QImage::Format_ARGB32);
        alpha.fill(Qt::transparent);
        // The shape is added before the transparent picture in the same box; the checks expect
        // white there, not green.
        r.reportPage().add<ReportShape>(QStringLiteral("under"), QRectF(150, 0, 20, 20), Qt::green, Qt::green);
        r.reportPage().add<ReportPicture>(QStringLiteral("clear"), QRectF(150, 0, 20, 20), alpha);
        const QImage img = render(r);

        QCOMPARE(at(img, 20, 20), QColor(Qt::red));
        QCOMPARE(at(img, 15.2, 1), QColor(Qt::red));
        QCOMPARE(at(img, 14.8, 20), QColor(Qt::white));
        QCOMPARE(at(img, 25.2, 20), QColor(Qt::white));
        QCOMPARE(at(img, 70, 15.2), QColor(Qt::blue));
        QCOMPARE(at(img, 70, 14.8), QColor(Qt::white));
        QCOMPARE(at(img, 70, 25.2), QColor(Qt::white));
        QCOMPARE(ink(img, QRectF(100, 0, 40, 40)), 0);
        QCOMPARE(at(img, 120, 20), QColor(Qt::white));
        QCOMPARE(at(img, 160, 10), QColor(Qt::white)); // opaque: the shape below does not show
    }

    void picturesDrawnSmallerKeepTheirThinLines()
    {
        // A one-pixel frame drawn at a fifth of its size, as the label outline
        // is in the preview: no stretch of it may drop out.
        QImage frame(500, 500, QImage::Format_RGB32);
        frame.fill(Qt::white);
        // The temporary painter draws with a black one-pixel pen and finishes when it is destroyed
        // at the end of the statement.
        QPainter(&frame).drawRect(0, 0, 499, 499);
        Report r(QStringLiteral("Prova"));
        r.reportPage().add<ReportPicture>(QStringLiteral("frame"), QRectF(0, 0, 50, 50), frame);
        r.prepare();
        const QImage img = ReportRenderer::renderImage(r.preparedPages().front(), 2 * 25.4); // 2 dots per mm: 1:5
        // At 2 dots per mm the 10 mm margin is 20 pixels and the 50 mm box is 100 pixels, so the
        // outline lies in columns 20 and 119.
        const int left = int(Margin * 2), right = left + 99;
        // Checks every row except two at each end, where the corners are; a gray value under 230
        // lets smoothing lighten the line but not lose it.
        for (int y = left + 2; y < right - 2; ++y) {
            QVERIFY2(qGray(img.pixel(left, y)) < 230, qPrintable(QString::number(y)));
            QVERIFY2(qGray(img.pixel(right, y)) < 230, qPrintable(QString::number(y)));
        }
    }

    void shapesAndLines()
    {
        Report r(QStringLiteral("Prova"));
        // Filled blue with a red outline: the outline lies on the edges at y 10 and 14, and the
        // fill lies between them.
        r.reportPage().add<ReportShape>(QStringLiteral("bar"), QRectF(10, 10, 50, 4), Qt::blue, Qt::red);
        // A rule from x 10 along y 30, spanning to x 60, so 9.5 and 60.5 mm lie outside it.
        r.reportPage().add<ReportLine>(QStringLiteral("rule"), 10, 30, 50);
        const QImage img = render(r);
        QCOMPARE(at(img, 30, 12), QColor(Qt::blue));
        QCOMPARE(at(img, 30, 10), QColor(Qt::red));    // 1-unit outline on the edge
        QCOMPARE(at(img, 30, 14), QColor(Qt::red));
        QCOMPARE(at(img, 30, 15), QColor(Qt::white));
        QCOMPARE(at(img, 11, 30), QColor(Qt::black));  // rule along its top
        QCOMPARE(at(img, 59.5, 30), QColor(Qt::black));
        QCOMPARE(at(img, 60.5, 30), QColor(Qt::white));
        QCOMPARE(at(img, 9.5, 30), QColor(Qt::white));
        QCOMPARE(at(img, 30, 30.5), QColor(Qt::white)); // 1 unit = 0.26 mm thick
    }

    void memoAlignmentAndClipping_data()
    {
        QTest::addColumn<int>("align");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("inkLeftEdge");   // ink in the first mm of the box
        QTest::addColumn<bool>("inkMiddle");
        QTest::addColumn<bool>("inkRightEdge");  // ink in the last mm of the box
        // 60 M's at 10 pt are far wider than the 40 mm box.
        const QString longText = QString(60, u'M');
        // Short text leaves ink only on the side it is aligned to, or only in the middle when
        // centred.
        QTest::newRow("short left") << int(ReportMemo::HAlign::Left) << "MM" << true << false << false;
        QTest::newRow("short centre") << int(ReportMemo::HAlign::Center) << "MM" << false << true << false;
        QTest::newRow("short right") << int(ReportMemo::HAlign::Right) << "MM" << false << false << true;
        // Long text spans the whole box whatever the alignment.
        QTest::newRow("long centred: cut both sides") << int(ReportMemo::HAlign::Center) << longText << true << true << true;
        QTest::newRow("long left: cut at the right") << int(ReportMemo::HAlign::Left) << longText << true << true << true;
        QTest::newRow("long right: cut at the left") << int(ReportMemo::HAlign::Right) << longText << true << true << true;
    }
    void memoAlignmentAndClipping()
    {
        QFETCH(int, align);
        QFETCH(QString, text);
        QFETCH(bool, inkLeftEdge);
        QFETCH(bool, inkMiddle);
        QFETCH(bool, inkRightEdge);
        Report r(QStringLiteral("Prova"));
        const QRectF box(20, 20, 40, 6);
        r.reportPage().add<ReportMemo>(QStringLiteral("m"), box, labelStyle(ReportMemo::HAlign(align)), text);
        const QImage img = render(r);
        // The 2-unit inner inset, about 0.53 mm; the edge probes are 1 mm strips just inside it.
        const double gap = ReportUnits::toMm(2);
        QCOMPARE(ink(img, QRectF(box.left() + gap, box.top(), 1.0, box.height())) > 0, inkLeftEdge);
        QCOMPARE(ink(img, QRectF(box.center().x() - 1.0, box.top(), 2.0, box.height())) > 0, inkMiddle);
        QCOMPARE(ink(img, QRectF(box.right() - gap - 1.0, box.top(), 1.0, box.height())) > 0, inkRightEdge);
        // Never anything outside the box, however long the text.
        QCOMPARE(ink(img, QRectF(0, 0, box.left(), 60)), 0);
        QCOMPARE(ink(img, QRectF(box.right(), 0, 100, 60)), 0);
        QCOMPARE(ink(img, QRectF(0, 0, 190, box.top())), 0);
        QCOMPARE(ink(img, QRectF(0, box.bottom(), 190, 20)), 0);
    }

    void longTextCutOnTheCorrectSide_data()
    {
        QTest::addColumn<int>("align");
        QTest::addColumn<bool>("inkLeft");
        QTest::addColumn<bool>("inkRight");
        // 30 blanks then 60 M's, far wider than the box: the blank start shows
        // only where the text is not cut at the left.
        QTest::newRow("left: cut at the right") << int(ReportMemo::HAlign::Left) << false << true;
        // Centred and right-aligned text loses its blank start to the cut, so M's reach both
        // edges.
        QTest::newRow("centred: cut on both sides") << int(ReportMemo::HAlign::Center) << true << true;
        QTest::newRow("right: cut at the left") << int(ReportMemo::HAlign::Right) << true << true;
    }
    void longTextCutOnTheCorrectSide()
    {
        QFETCH(int, align);
        QFETCH(bool, inkLeft);
        QFETCH(bool, inkRight);
        Report r(QStringLiteral("Prova"));
        r.reportPage().add<ReportMemo>(QStringLiteral("m"), QRectF(20, 20, 40, 6),
                                       labelStyle(ReportMemo::HAlign(align)), QString(30, u' ') + QString(60, u'M'));
        const QImage img = render(r);
        // Probes the first 3 mm and the last 3 mm of the box.
        QCOMPARE(ink(img, QRectF(20, 20, 3, 6)) > 0, inkLeft);
        QCOMPARE(ink(img, QRectF(57, 20, 3, 6)) > 0, inkRight);
    }

    void verticalCentringAndInsets()
    {
        Report r(QStringLiteral("Prova"));
        // The same text in two boxes 20 mm high: one top-aligned at x 20, one centred at x 80.
        r.reportPage().add<ReportMemo>(QStringLiteral("top"), QRectF(20, 20, 40, 20),
                                       [] { auto s = labelStyle(ReportMemo::HAlign::Left); s.vAlign = ReportMemo::VAlign::Top; return s; }(),
                                       QStringLiteral("MMM"));
        r.reportPage().add<ReportMemo>(QStringLiteral("centre"), QRectF(80, 20, 40, 20),
                                       labelStyle(ReportMemo::HAlign::Left), QStringLiteral("MMM"));
        const QImage img = render(r);
        // Top-aligned ink lies in the first 6 mm, with none from 28 mm down.
        QVERIFY(ink(img, QRectF(20, 20, 40, 6)) > 0);
        QCOMPARE(ink(img, QRectF(20, 28, 40, 12)), 0);
        // Centred ink sits around the box's middle at 30 mm: none above 27 mm, some between 27 and
        // 33 mm.
        QCOMPARE(ink(img, QRectF(80, 20, 40, 7)), 0);
        QVERIFY(ink(img, QRectF(80, 27, 40, 6)) > 0);
        // Inset 2 units from the left edge: nothing in the first 0.4 mm.
        QCOMPARE(ink(img, QRectF(20, 20, 0.4, 20)), 0);
        // Some ink does appear between 20.5 and 22 mm.
        QVERIFY(ink(img, QRectF(20.5, 20, 1.5, 6)) > 0);
    }

    void wordWrapAndFillAsStored()
    {
        const QString words = QStringLiteral("uno due tre quattro cinque sei sette otto nove dieci undici");
        Report r(QStringLiteral("Prova"));
        auto wrap = labelStyle(ReportMemo::HAlign::Left, true);
        wrap.vAlign = ReportMemo::VAlign::Top;
        // Only the wrapping box gets a fill colour.
        wrap.fill = QColor(0xFF, 0x8C, 0x00);
        r.reportPage().add<ReportMemo>(QStringLiteral("wrap"), QRectF(10, 10, 30, 40), wrap, words);
        auto noWrap = labelStyle(ReportMemo::HAlign::Left, false);
        noWrap.vAlign = ReportMemo::VAlign::Top;
        r.reportPage().add<ReportMemo>(QStringLiteral("line"), QRectF(60, 10, 30, 40), noWrap, words);
        const QImage img = render(r);
        QCOMPARE(at(img, 38, 48), QColor(0xFF, 0x8C, 0x00)); // filled where stored
        QCOMPARE(at(img, 88, 48), QColor(Qt::white));        // transparent otherwise
        QVERIFY(ink(img, QRectF(10, 18, 30, 10)) > 0);       // wrapped onto further lines
        QCOMPARE(ink(img, QRectF(60, 18, 30, 30)), 0);       // one line only
    }

    // Lines of a memo follow one another at its pitch: the stored one, or the
    // font's own line spacing.
    void memoLinePitch()
    {
        Report r(QStringLiteral("Prova"));
        auto style = labelStyle(ReportMemo::HAlign::Left);
        style.vAlign = ReportMemo::VAlign::Top;
        style.fontName = QStringLiteral("Courier New");
        style.fontSizePt = 8;
        const ReportMemo own(QStringLiteral("own"), QRectF(0, 0, 10, 10), style);
        // Without a stored pitch, the font's own line spacing applies: between 10 and 14 units for
        // 8 pt Courier New.
        QVERIFY(own.linePitchMm() > ReportUnits::toMm(10) && own.linePitchMm() < ReportUnits::toMm(14));
        style.linePitchUnits = 20; // far from the font's own, so the rows cannot be confused
        // About 5.29 mm; the box is made exactly four pitches high.
        const double pitch = ReportUnits::toMm(20);
        ReportMemo *memo = r.reportPage().add<ReportMemo>(QStringLiteral("m"), QRectF(20, 20, 60, 4 * pitch), style);
        QCOMPARE(memo->linePitchMm(), pitch);
        for (int i = 0; i < 4; ++i)
            memo->addLine(QStringLiteral("MMMM"));
        const QImage img = render(r);
        // Each line's ink sits in its own row of the pitch, below the top inset.
        const double first = 20 + ReportUnits::toMm(ReportMemo::GapYUnits);
        for (int i = 0; i < 4; ++i) {
            const double top = first + i * pitch;
            // Each row, trimmed by 0.8 mm at top and bottom, holds ink, and a 0.5 mm strip
            // straddling each row's top holds none, so line i sits at first + i × pitch.
            QVERIFY2(ink(img, QRectF(20, top + 0.8, 60, pitch - 1.6)) > 0, qPrintable(QString::number(i)));
            QCOMPARE(ink(img, QRectF(20, top - 0.3, 60, 0.5)), 0);
        }
    }

    // A band split between the lines of a memo goes on at the first line that
    // did not fit: every piece of the memo is as high as its lines, and what
    // lies below the memo keeps its distance, wherever the page ended.
    void splitMemoGoesOnAtItsFirstMovedLine_data()
    {
        QTest::addColumn<double>("titleHeight"); // moves the cut across a line
        // Title heights that shift where the page end falls within a line of the memo.
        for (double h : {8.0, 8.9, 9.7, 10.6})
            QTest::newRow(qPrintable(QStringLiteral("title %1 mm").arg(h))) << h;
    }
    void splitMemoGoesOnAtItsFirstMovedLine()
    {
        QFETCH(double, titleHeight);
        // 12.822 units is about 3.39 mm, so 80 lines make about 271 mm, more than a landscape
        // page's 190 mm printable height.
        const double pitch = ReportUnits::toMm(12.822);
        const int lines = 80;
        // Landscape, so each page's printable area is 190 mm high.
        Report r(QStringLiteral("Prova"), QStringLiteral("Page"), ReportOrientation::Landscape);
        r.reportPage().add<ReportBand>(QStringLiteral("ReportTitle"), ReportBand::Type::ReportTitle, titleHeight);
        auto *data = r.reportPage().add<ReportBand>(QStringLiteral("MasterData"), ReportBand::Type::MasterData, 0);
        // The data band may split across pages, and the memo must follow it line by line.
        data->setAllowSplit(true);
        auto style = labelStyle(ReportMemo::HAlign::Left);
        style.vAlign = ReportMemo::VAlign::Top;
        style.linePitchUnits = 12.822;
        auto *memo = data->add<ReportMemo>(QStringLiteral("list"), QRectF(3, 0, 273, 0), style);
        for (int i = 0; i < lines; ++i)
            memo->addLine(QStringLiteral("riga %1").arg(i));
        // The memo is exactly as high as its lines and its band is 10 units higher, a distance the
        // footer check at the end relies on.
        memo->setHeightUnits(lines * 12.822);
        data->setHeightUnits(memo->heightUnits() + 10);
        auto *footer = r.reportPage().add<ReportBand>(QStringLiteral("Footer"), ReportBand::Type::Footer, 8);
        // The mark sits 2 mm into the footer band.
        footer->add<ReportShape>(QStringLiteral("mark"), QRectF(3, 2, 10, 5), Qt::blue, Qt::blue);
        r.prepare();

        const auto &pages = r.preparedPages();
        // About 271 mm of lines below the title need two pages.
        QCOMPARE(pages.size(), size_t(2));
        const double gap = ReportUnits::toMm(ReportMemo::GapYUnits);
        int printed = 0;
        const ReportObject *last = nullptr;
        for (size_t p = 0; p < pages.size(); ++p) {
            for (const auto &o : pages[p].objects) {
                if (o->name() != QStringLiteral("list"))
                    continue;
                const auto &piece = static_cast<const ReportMemo &>(*o);
                const int n = int(piece.lines().size());
                // Each piece begins with the first line not yet printed, so no line is lost or
                // repeated across the cut.
                QCOMPARE(piece.lines().front(), QStringLiteral("riga %1").arg(printed));
                printed += n;
                if (p == 0) { // as many lines as fit above the end of the page
                    QCOMPARE(o->rect().top(), titleHeight);
                    // With the piece's top at t, n is the largest count for which t + gap + n ×
                    // pitch still ends by 190 mm; one more line would cross it.
                    QVERIFY(o->rect().top() + gap + n * pitch <= 190 + 1e-6);
                    QVERIFY(o->rect().top() + gap + (n + 1) * pitch > 190);
                } else {
                    // The continuation starts at the top of the printable area and is exactly n
                    // pitches high, with no top inset added.
                    QCOMPARE(o->rect().top(), 0.0);
                    QVERIFY(qAbs(o->rect().height() - n * pitch) < 1e-6);
                }
                last = o.get();
            }
        }
        QCOMPARE(printed, lines);
        const auto mark = std::find_if(pages.back().objects.begin(), pages.back().objects.end(),
                                       [](const auto &o) { return o->name() == QStringLiteral("mark"); });
        QVERIFY(mark != pages.back().objects.end());
        const double markTop = (*mark)->rect().top();
        // The footer follows the data band directly: the mark's top equals the end of the last
        // piece, plus the band's 10 extra units, plus the mark's 2 mm offset.
        QVERIFY2(qAbs(markTop - (last->rect().bottom() + ReportUnits::toMm(10) + 2)) < 1e-6,
                 qPrintable(QStringLiteral("footer at %1, list ends at %2").arg(markTop).arg(last->rect().bottom())));
    }

    void anyTextIsSafe()
    {
        Report r(QStringLiteral("Prova"));
        // Two 30 mm boxes at the left edge, one without and one with wrapping.
        ReportMemo *memo = r.reportPage().add<ReportMemo>(QStringLiteral("m"), QRectF(0, 0, 30, 5),
                                                          labelStyle(ReportMemo::HAlign::Center));
        ReportMemo *wrapped = r.reportPage().add<ReportMemo>(QStringLiteral("w"), QRectF(0, 10, 30, 5),
                                                             labelStyle(ReportMemo::HAlign::Center, true));
        QString huge;
        // 20000 repetitions of brackets, a tab, non-ASCII letters and a line break: about 280000
        // characters and 20000 lines.
        for (int i = 0; i < 20000; ++i)
            huge += QStringLiteral("[x] [ ]] \t\u00e8\u20ac\r\n");
        memo->setText(huge);
        wrapped->setText(huge);
        const QImage img = render(r);
        // Nothing is drawn to the right of the boxes, and these page objects, lying in no band,
        // make only one page however long their text.
        QCOMPARE(ink(img, QRectF(40, 0, 100, 100)), 0);
        QCOMPARE(r.preparedPages().size(), size_t(1));
    }

    void outputSeam()
    {
        // Outside a FakeReportOutput's lifetime the shared instance is some other output.
        QVERIFY(dynamic_cast<FakeReportOutput *>(&ReportOutput::instance()) == nullptr);
        Report r(QStringLiteral("Etichette formato piccolo"));
        r.reportPage().add<ReportMemo>(QStringLiteral("m"), QRectF(0, 0, 30, 5), ReportMemo::Style(), "x");
        {
            FakeReportOutput fake;
            // Constructing the fake makes it the instance while it lives; after the closing brace
            // the instance is no longer a fake.
            QCOMPARE(&ReportOutput::instance(), static_cast<ReportOutput *>(&fake));
            ReportOutput::instance().preview(r); // not prepared: pages made on the fly
            r.prepare();
            ReportOutput::instance().print(r);
            QCOMPARE(fake.previewCount(), 1);
            QCOMPARE(fake.printCount(), 1);
            QCOMPARE(fake.calls().front().reportName, QStringLiteral("Etichette formato piccolo"));
            QCOMPARE(fake.calls().front().pages.size(), size_t(1));
            QCOMPARE(fake.lastPages().front().objects.size(), size_t(1));
            // Printing the prepared report leaves its single prepared page in place.
            QVERIFY(r.preparedPages().size() == 1);
        }
        QVERIFY(dynamic_cast<FakeReportOutput *>(&ReportOutput::instance()) == nullptr);
    }

    void pdfHoldsEveryPreparedPage()
    {
        Report r(QStringLiteral("Prova"));
        // 600 mm on 277 mm pages: 277 + 277 = 554 mm is not enough, so the band needs three pages.
        auto *band = r.reportPage().add<ReportBand>(QStringLiteral("MasterData"), ReportBand::Type::MasterData, 600);
        band->setAllowSplit(true);
        band->add<ReportShape>(QStringLiteral("s"), QRectF(0, 0, 10, 10), Qt::blue, Qt::blue);
        // A square at 590 mm lands on the third page.
        band->add<ReportShape>(QStringLiteral("t"), QRectF(0, 590, 10, 10), Qt::blue, Qt::blue);
        r.prepare();
        QCOMPARE(r.preparedPages().size(), size_t(3)); // 277 mm a page
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        ReportRenderer::writePdf(&pdf, r.preparedPages(), r.name());
        QVERIFY(pdf.data().startsWith("%PDF"));
        // The PDF's page tree counts three pages.
        QVERIFY(pdf.data().contains("/Count 3"));
    }

    void previewWindow()
    {
        Report r(QStringLiteral("Riepilogo dati"));
        auto *band = r.reportPage().add<ReportBand>(QStringLiteral("MasterData"), ReportBand::Type::MasterData, 600);
        band->setAllowSplit(true);
        band->add<ReportShape>(QStringLiteral("s"), QRectF(0, 0, 10, 10), Qt::blue, Qt::blue);
        r.prepare();

        QStringList seen;
        // withModal runs the opener, which blocks in the preview window, and performs the action
        // on the window once it is up.
        withModal<ReportPreviewWindow>([&] { SystemReportOutput().preview(r); }, [&](ReportPreviewWindow *w) {
            seen << w->windowTitle();
            auto *page = find<QLabel>(w, "lblPagina");
            seen << page->text();
            click<QPushButton>(w, "btnSuccessiva");
            seen << page->text();
            click<QPushButton>(w, "btnUltima");
            seen << page->text();
            // On the last page the next-page button is disabled, which is recorded as "0".
            seen << QString::number(find<QPushButton>(w, "btnSuccessiva")->isEnabled());
            // The first zoom entry gives 0.5.
            find<QComboBox>(w, "cmbZoom")->setCurrentIndex(0);
            seen << QString::number(w->zoom());
            click<QPushButton>(w, "btnChiudi");
        });
        // The title taken from the report name, then the page label after the first, next and last
        // pages, then the disabled next button, then the zoom.
        QCOMPARE(seen, (QStringList{"Riepilogo dati", "Pagina 1 di 3", "Pagina 2 di 3", "Pagina 3 di 3", "0", "0.5"}));
    }

    void previewButtons()
    {
        Report r(QStringLiteral("Prova"));
        spreadOver(r, 1);
        withModal<ReportPreviewWindow>([&] { SystemReportOutput().preview(r); }, [&](ReportPreviewWindow *w) {
            const std::pair<const char *, const char *> captions[] = {
                {"btnStampa", "Stampa"},         {"btnSchermoIntero", "Schermo intero"},
                {"btnMiniature", "Miniature"}, {"btnChiudi", "Chiudi"},
            };
            for (const auto &[name, caption] : captions)
                QCOMPARE(find<QPushButton>(w, name)->text(), QString::fromUtf8(caption));
            // The thumbnail list starts hidden.
            QVERIFY(find<QListWidget>(w, "lstMiniature")->isHidden());
            click<QPushButton>(w, "btnChiudi");
        });
    }

    void fullScreenKeepsPageZoomAndModality()
    {
        Report r(QStringLiteral("Prova"));
        // Two pages, so the last one has page index 1 and its label reads "Pagina 2 di 2".
        spreadOver(r, 2);
        withModal<ReportPreviewWindow>([&] { SystemReportOutput().preview(r); }, [&](ReportPreviewWindow *w) {
            click<QPushButton>(w, "btnUltima");
            // Zoom entry 3 gives 1.5.
            find<QComboBox>(w, "cmbZoom")->setCurrentIndex(3);
            auto *button = find<QPushButton>(w, "btnSchermoIntero");
            // Full screen must change none of these: the page, the zoom, the label, visibility,
            // and being the active modal window.
            const auto unchanged = [&] {
                QCOMPARE(w->currentPage(), 1);
                QCOMPARE(w->zoom(), 1.5);
                QCOMPARE(find<QLabel>(w, "lblPagina")->text(), QStringLiteral("Pagina 2 di 2"));
                QVERIFY(w->isVisible());
                QCOMPARE(QApplication::activeModalWidget(), static_cast<QWidget *>(w));
            };

            // The whole screen, also where no window manager acts on the flag.
            const QRect normal = w->geometry();
            click(button);
            QTRY_VERIFY(w->isFullScreen());
            // QTRY_ waits for the window system; the geometry must match the screen itself.
            QTRY_COMPARE(w->geometry(), w->screen()->geometry());
            QVERIFY(button->isChecked());
            unchanged();
            click(button);
            QTRY_VERIFY(!w->isFullScreen());
            // Leaving full screen returns the window to its earlier geometry.
            QTRY_COMPARE(w->geometry(), normal);
            QVERIFY(!button->isChecked());
            unchanged();

            // Escape leaves full screen and keeps the preview open; then it closes it.
            click(button);
            QTRY_VERIFY(w->isFullScreen());
            // The first Escape only leaves full screen and releases the toggle.
            QTest::keyClick(w, Qt::Key_Escape);
            QTRY_VERIFY(!w->isFullScreen());
            QVERIFY(!button->isChecked());
            unchanged();
            // A second Escape closes the preview, which ends withModal.
            QTest::keyClick(w, Qt::Key_Escape);
            QVERIFY(!w->isVisible());
        });
    }

    void thumbnails_data()
    {
        QTest::addColumn<int>("pages");
        QTest::newRow("one page") << 1;
        QTest::newRow("two pages") << 2;
    }

    void thumbnails()
    {
        QFETCH(int, pages);
        Report r(QStringLiteral("Prova"));
        spreadOver(r, pages);
        withModal<ReportPreviewWindow>([&] { SystemReportOutput().preview(r); }, [&](ReportPreviewWindow *w) {
            auto *list = find<QListWidget>(w, "lstMiniature");
            auto *label = find<QLabel>(w, "lblPagina");
            click<QPushButton>(w, "btnMiniature");
            QVERIFY(list->isVisible());
            QCOMPARE(list->count(), pages);
            QCOMPARE(list->currentRow(), 0);
            // Each thumbnail is its own page: its page's blue square, and not the other's.
            for (int i = 0; i < pages; ++i) {
                // The icon, rendered at the list's icon size.
                const QImage picture = list->item(i)->icon().pixmap(list->iconSize()).toImage();
                // Assumes the thumbnail spans the 210 mm A4 width, so millimetres scale straight
                // to its pixels.
                const double pxPerMm = picture.width() / 210.0;
                for (int square = 0; square < 2; ++square) {
                    // Square k's centre lies 5 + 20k mm across and 5 mm down in the printable
                    // area, plus the 10 mm margin, giving (15 + 20k, 15); only square i belongs on
                    // page i.
                    const QColor c = picture.pixelColor(int((15 + 20 * square) * pxPerMm), int(15 * pxPerMm));
                    QVERIFY2(isBlue(c) == (square == i), qPrintable(QStringLiteral("%1 %2").arg(i).arg(square)));
                }
            }

            if (pages == 2) {
                // A click on the second thumbnail moves to page index 1.
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
                QCOMPARE(w->currentPage(), 1);
                QCOMPARE(label->text(), QStringLiteral("Pagina 2 di 2"));
                QVERIFY(!find<QPushButton>(w, "btnSuccessiva")->isEnabled());
                QVERIFY(find<QPushButton>(w, "btnPrecedente")->isEnabled());
                // The navigator moves the selection with it.
                click<QPushButton>(w, "btnPrima");
                QCOMPARE(list->currentRow(), 0);
                QCOMPARE(label->text(), QStringLiteral("Pagina 1 di 2"));
            }
            click<QPushButton>(w, "btnMiniature");
            QVERIFY(list->isHidden());
            // Hiding the thumbnails keeps the page chosen last.
            QCOMPARE(w->currentPage(), 0);
            click<QPushButton>(w, "btnChiudi");
        });
    }

    void printCancelledPrintsNothing()
    {
        // The system print dialog comes up (with a printer or print-to-file); a cancel prints nothing.
        Report r(QStringLiteral("Prova"));
        r.reportPage().add<ReportMemo>(QStringLiteral("m"), QRectF(0, 0, 30, 5), ReportMemo::Style(), "x");
        r.prepare();
        // Starts true, so only printPages can make it false.
        bool printed = true;
        withModal<QPrintDialog>([&] { printed = SystemReportOutput::printPages(r.preparedPages(), r.name()); },
                                [](QPrintDialog *dialog) { dialog->reject(); });
        QVERIFY(!printed);
    }

    void printTargets_data()
    {
        QTest::addColumn<bool>("toFile");
        QTest::addColumn<QString>("name"); // file or printer
        QTest::addColumn<QString>("message");
        const QString notPrinted = QStringLiteral(" La stampa non è stata eseguita.");
        // A chosen file name is accepted as it is.
        QTest::newRow("PDF file") << true << "/tmp/foglio.pdf" << QString();
        QTest::newRow("PDF without a file") << true << "" << "Attenzione: non è stato scelto il file in cui stampare." + notPrinted;
        QTest::newRow("offered printer") << false << "Ufficio" << QString();
        // What the dialog leaves when the print system does not answer.
        QTest::newRow("no printer")
            << false << " " << "Attenzione: non è stata scelta nessuna stampante oppure il sistema di stampa non risponde." + notPrinted;
        // A name absent from the offered printers is refused by name.
        QTest::newRow("unknown printer")
            << false << "Magazzino" << "Attenzione: la stampante \"Magazzino\" non è raggiungibile." + notPrinted;
    }

    void printTargets()
    {
        QFETCH(bool, toFile);
        QFETCH(QString, name);
        QFETCH(QString, message);
        SystemReportOutput::Target target;
        target.toFile = toFile;
        (toFile ? target.fileName : target.printerName) = name;
        // targetProblem returns an empty string for an acceptable target and the full message
        // otherwise, judged against the two offered printers.
        QCOMPARE(SystemReportOutput::targetProblem(target, {QStringLiteral("Ufficio"), QStringLiteral("Reparto")}), message);
    }

    void printToAPrinter_data()
    {
        QTest::addColumn<QString>("printer");
        QTest::addColumn<QString>("refusal"); // the print system's answer to the job
        QTest::addColumn<QString>("message");
        const QString notPrinted = QStringLiteral(" La stampa non è stata eseguita.");
        QTest::newRow("offered, takes the job") << "Ufficio" << QString() << QString();
        QTest::newRow("not offered")
            << "Magazzino" << QString() << "Attenzione: la stampante \"Magazzino\" non è raggiungibile." + notPrinted;
        // Reachability is checked first: a printer that is not offered gets that message even when
        // the print system would refuse the job.
        QTest::newRow("not offered, would refuse")
            << "Magazzino" << "Stopped" << "Attenzione: la stampante \"Magazzino\" non è raggiungibile." + notPrinted;
        QTest::newRow("offered, refuses the job")
            << "Reparto" << "Stopped" << "Attenzione: la stampante \"Reparto\" ha rifiutato la stampa." + notPrinted;
    }

    void printToAPrinter()
    {
        QFETCH(QString, printer);
        QFETCH(QString, refusal);
        QFETCH(QString, message);
        ScriptedPrintSystem system;
        // The scripted print dialog picks the given printer; a non-empty refusal is the print
        // system's answer to the job.
        system.answer = ScriptedPrintSystem::Answer::Printer;
        system.target = printer;
        system.spool = m_folder->file(QStringLiteral("spool.pdf"));
        system.printers = {QStringLiteral("Ufficio"), QStringLiteral("Reparto")};
        system.refusal = refusal;
        Report r(QStringLiteral("Prova"));
        r.reportPage().add<ReportMemo>(QStringLiteral("m"), QRectF(0, 0, 30, 5), ReportMemo::Style(), "x");
        r.prepare();

        const bool printed = SystemReportOutput::printPages(r.preparedPages(), r.name());
        QCOMPARE(system.dialogs, 1);
        QCOMPARE(m_messages->texts(), message.isEmpty() ? QStringList() : QStringList{message});
        // Every failure is shown as an error.
        if (!message.isEmpty())
            QCOMPARE(m_messages->lastType(), Messages::Type::Error);
        // printPages reports success only when no message was shown.
        QCOMPARE(printed, message.isEmpty());
        // A printer that cannot be reached is sent nothing at all.
        QFile spool(system.spool);
        // The spool file exists unless the printer was unreachable: a refused job was still
        // written before it was sent.
        QCOMPARE(spool.exists(), !message.contains(QLatin1String("raggiungibile")));
        // When it was written, the spool file holds a PDF.
        if (spool.open(QIODevice::ReadOnly))
            QCOMPARE(spool.read(5), QByteArray("%PDF-"));
    }

};

// Creates the QApplication and runs every private slot; the .moc include is needed because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestReportEngine)
#include "tst_report_engine.moc"
