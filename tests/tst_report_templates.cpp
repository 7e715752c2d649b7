// links: vtemplates
#include "archive/templates/SummaryTemplate.h"
#include "platform/FormatSettings.h"
#include "platform/Images.h"
#include "platform/report/ReportLine.h"
#include "platform/report/ReportRenderer.h"
#include "platform/report/ReportShape.h"
#include "platform/report/ReportUnits.h"
#include "reports/templates/CardSamplerTemplate.h"
#include "reports/templates/SheetTemplate.h"
#include "tests/support/WindowTest.h"
#include "tests/support/WindowTestFixture.h"

#include <QBuffer>
#include <QDir>
#include <QtTest>

#include <functional>
#include <set>
#include <stdexcept>

namespace {

// The renders below pass DotsPerMm * 25.4 as the resolution, which is 254 dpi, so one millimetre
// of page is exactly ten pixels and the helpers can convert by multiplying or dividing by ten.
constexpr double DotsPerMm = 10.0; // 0.1 mm per pixel

// The label design of each size, in mm from the label box's corner, as the
// printed format lays it out.
struct DesignTable
{
    // Letter that design() matches on; the same letters appear in sheets() and SamplerLabels.
    QChar size;
    // Width and height of the whole label, which the outline picture must cover exactly.
    QSizeF box;
    // Photo box relative to the label corner, as x, y, width, height.
    QRectF photo;
    // Left edge and width shared by the four bars and the name memo, which is centred across the
    // same span.
    double barX, barWidth;
    // Tops of the four 0.4 mm bars in order; checkLabel expects the fourth to be red and the
    // others blue.
    double barY[4];
    // Top, height and point size of the name memo.
    double nameY, nameHeight, nameFont;
    bool nameBold;
    // Tops of the eight title/value rows; a title and its value share the same top and height.
    double rowY[8];
    double rowHeight[8];
    double rowFont[8];
    bool rowBold[8];
    // Left edge and width of the title column and of the value column, shared by all eight rows.
    double titleX, titleWidth, valueX, valueWidth;
};

// Rows are ordered large, medium, small; design() falls back to the first row, so an unknown
// letter is checked against the large numbers.
const DesignTable Designs[] = {
    {u'G', {80, 115}, {11, 13, 58, 43}, 1, 77.8, {57.6, 64, 91.6, 102}, 59, 4.2, 10, true,
     {66, 71, 76, 81, 86, 93, 97, 104}, {4.2, 4.2, 4.2, 4.2, 4.2, 4.2, 4.2, 4.2}, {8, 8, 8, 8, 8, 8, 8, 8},
     {true, true, true, true, true, false, false, true}, 1, 49, 50.8, 28},
    {u'M', {59, 78}, {10, 6, 38, 25}, 1, 57, {32.8, 38.2, 60.6, 70.8}, 34, 3.2, 8, true,
     {40, 44, 48, 52, 56, 62, 66, 72.4}, {4, 4, 4, 4, 4, 4, 4, 4}, {7, 7, 7, 7, 7, 7, 7, 7},
     {true, true, true, true, true, false, false, true}, 1, 36, 38, 20},
    {u'P', {55, 59}, {14, 4, 27, 18}, 6, 43, {23.6, 28.6, 45.5, 53.4}, 24.8, 3.0, 7, false,
     {30, 33, 36, 39, 42, 46.8, 49.6, 55}, {3, 3, 3, 3, 3, 2.8, 2.8, 3}, {6, 6, 6, 6, 6, 5.5, 5.5, 6},
     {false, false, false, false, false, false, false, true}, 6, 25, 32, 17},
};

// The templates take the size as the program's size type.
LabelSize sizeOf(QChar letter)
{
    // Any letter other than G or M, including the sampler's 'S', maps to the small size;
    // filledSheetsRenderToOnePdfPage only calls this for real sheet letters.
    return letter == u'G' ? LabelSize::G : letter == u'M' ? LabelSize::M : LabelSize::P;
}

// Linear search over the three designs; it never returns an empty result because of the fallback
// below.
const DesignTable &design(QChar size)
{
    for (const DesignTable &d : Designs) {
        if (d.size == size)
            return d;
    }
    // No match: return the large design rather than fail, so a mistyped size shows up as wrong
    // rectangles.
    return Designs[0];
}

// One row per sheet template: the expected report name, title text, first rule position, total
// object count and label positions.
struct Sheet
{
    QChar size;
    const char *name;
    const char *title;
    // Top of the first separator rule; it is 16 mm for G and M and 15 mm for P.
    double ruleTop;
    // Expected size of allObjects(): 96, 211 and 280 for G, M and P.
    int objects;
    // Top-left corner of each label box on the page; the index gives the slot letter, so index 0
    // is A and index 3 is D.
    std::vector<QPointF> boxes; // slots A, B, C...
};

const std::vector<Sheet> &sheets()
{
    // A function-local static is built once, on the first call; the data rows hold only an index
    // into it.
    static const std::vector<Sheet> s = {
        {u'G', "Etichette formato grande", "ETICHETTE DI FORMATO GRANDE", 16, 96, {{6, 21}, {105, 21}, {6, 147}, {105, 147}}},
        {u'M', "Etichette formato medio", "ETICHETTE DI FORMATO MEDIO", 16, 211,
         {{3, 19}, {66, 19}, {129, 19}, {3, 102}, {66, 102}, {129, 102}, {3, 184}, {66, 184}, {129, 184}}},
        {u'P', "Etichette formato piccolo", "ETICHETTE DI FORMATO PICCOLO", 15, 280,
         {{5, 19}, {68, 19}, {130, 19}, {5, 80}, {68, 80}, {130, 80}, {5, 141}, {68, 141}, {130, 141},
          {5, 202}, {68, 202}, {130, 202}}},
    };
    return s;
}

// One label of the sampler page: its size letter, which is also its name suffix, and the corner of
// its box.
struct SamplerLabel
{
    QChar size;
    QPointF box;
};
// The sampler carries exactly one label of each size, with small, medium and large at different
// positions.
const SamplerLabel SamplerLabels[] = {{u'P', {10, 26}}, {u'M', {111, 66}}, {u'G', {10, 134}}};

// Zero-pads to two digits, so 3 becomes "03" and 12 stays "12"; this matches the row numbers in
// the memo names.
QString two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// Names the fill sets for one label: picture first, then 17 memos.
QStringList labelNames(const QString &photo, const QString &prefix, QChar suffix)
{
    // Every name ends in an underscore and the slot or size letter, for example "_A".
    const QString end = QStringLiteral("_") + suffix;
    // Index 0 is the picture and index 1 is the name memo; fillLabel and the checks use these
    // fixed positions.
    QStringList names{photo + end, prefix + QStringLiteral("Nome") + end};
    // Indexes 2 to 9 are Titolo01 to Titolo08, so labelNames("imgProdotto", "tit", 'A') yields
    // "titTitolo01_A" and so on.
    for (int n = 1; n <= 8; ++n)
        names << prefix + QStringLiteral("Titolo") + two(n) + end;
    // Indexes 10 to 17 are Valore01 to Valore08, which makes 18 names in all.
    for (int n = 1; n <= 8; ++n)
        names << prefix + QStringLiteral("Valore") + two(n) + end;
    return names;
}

// Stops with "missing object" before dereferencing a null pointer, and allows 0.05 mm per
// coordinate. The message names the object and both rectangles. The do/while(0) makes the macro
// one statement. Because QVERIFY2 returns from the enclosing function, the checks after a failure
// in a helper are skipped.
#define COMPARE_RECT(obj, expected)                                                                               \
    do {                                                                                                           \
        QVERIFY2((obj), "missing object");                                                                         \
        const QRectF got_ = (obj)->rect();                                                                         \
        const QRectF exp_ = (expected);                                                                            \
        QVERIFY2(isNear(got_, exp_, 0.05),                                                                         \
                 qPrintable((obj)->name() + QStringLiteral(": got ") + describe(got_) + QStringLiteral(" want ")  \
                            + describe(exp_)));                                                                   \
    } while (0)

// Checks one label of a template against the design table.
void checkLabel(const Report &r, QChar size, const QPointF &box, QChar suffix, bool sheet)
{
    // Sheets and the sampler share one design per size, so one table drives both.
    const DesignTable &d = design(size);
    const QString end = QStringLiteral("_") + suffix;
    // Sheet templates name their memos with "tit" and the sampler with "txt"; the photo prefix
    // differs in the same way.
    const QString tx = sheet ? QStringLiteral("tit") : QStringLiteral("txt");
    // Converts label-relative mm to page mm; the large sheet's slot A at (6, 21) puts its photo
    // (11, 13, 58, 43) at (17, 34, 58, 43).
    auto at = [&](double x, double y, double w, double h) { return QRectF(box + QPointF(x, y), QSizeF(w, h)); };

    // The outline is the label box and comes before every object of its label.
    ReportPicture *photo = r.findPicture((sheet ? QStringLiteral("imgProdotto") : QStringLiteral("imgFoto")) + end);
    COMPARE_RECT(photo, at(d.photo.x(), d.photo.y(), d.photo.width(), d.photo.height()));
    // A template's photo holds no picture until the dialogs fill it.
    QVERIFY(photo->picture().isNull());
    // The order of allObjects() matters here: the outline is taken to be the object just before
    // the photo.
    const std::vector<ReportObject *> all = r.allObjects();
    const auto photoIt = std::find(all.begin(), all.end(), photo);
    // Ensures the photo is not the first object, so stepping back one element stays in range.
    QVERIFY(photoIt != all.begin());
    const auto *outline = static_cast<const ReportPicture *>(*(photoIt - 1));
    QCOMPARE(outline->kind(), ReportObject::Kind::Picture);
    COMPARE_RECT(outline, at(0, 0, d.box.width(), d.box.height()));
    // Every size uses the same 337 × 441 outline image, which is scaled into boxes of different
    // shapes.
    QCOMPARE(outline->picture().size(), QSize(337, 441));

    // Four bars, 0.4 mm high, blue but the last, red, right after the outline's objects.
    std::vector<const ReportShape *> bars;
    // Collects the first four shapes from the photo onward and stops once there are four, so
    // shapes further down the list are ignored.
    for (auto it = photoIt; it != all.end() && bars.size() < 4; ++it) {
        if ((*it)->kind() == ReportObject::Kind::Shape)
            bars.push_back(static_cast<const ReportShape *>(*it));
    }
    // Fewer than four shapes stops here, before bars is indexed.
    QCOMPARE(bars.size(), size_t(4));
    for (int i = 0; i < 4; ++i) {
        COMPARE_RECT(bars[size_t(i)], at(d.barX, d.barY[i], d.barWidth, 0.4));
        // Index 3, the fourth bar, is red; the others are blue, for both the fill and the frame.
        const QColor c = i == 3 ? QColor(0xFF, 0, 0) : QColor(0, 0, 0xFF);
        QCOMPARE(bars[size_t(i)]->fill(), c);
        QCOMPARE(bars[size_t(i)]->frame(), c);
    }

    ReportMemo *name = r.findMemo(tx + QStringLiteral("Nome") + end);
    COMPARE_RECT(name, at(d.barX, d.nameY, d.barWidth, d.nameHeight));
    QCOMPARE(name->style().fontSizePt, d.nameFont);
    QCOMPARE(name->style().bold, d.nameBold);
    QCOMPARE(name->style().hAlign, ReportMemo::HAlign::Center);

    // n runs from 0 to 7 while the names use 01 to 08.
    for (int n = 0; n < 8; ++n) {
        ReportMemo *title = r.findMemo(tx + QStringLiteral("Titolo") + two(n + 1) + end);
        ReportMemo *value = r.findMemo(tx + QStringLiteral("Valore") + two(n + 1) + end);
        COMPARE_RECT(title, at(d.titleX, d.rowY[n], d.titleWidth, d.rowHeight[n]));
        COMPARE_RECT(value, at(d.valueX, d.rowY[n], d.valueWidth, d.rowHeight[n]));
        // Only the eighth row (n == 7) is navy; all the others are black.
        const QColor colour = n == 7 ? QColor(0, 0, 0x80) : QColor(0, 0, 0);
        for (ReportMemo *m : {title, value}) {
            QCOMPARE(m->style().fontName, QStringLiteral("Arial"));
            QCOMPARE(m->style().fontSizePt, d.rowFont[n]);
            QCOMPARE(m->style().bold, d.rowBold[n]);
            QCOMPARE(m->style().fontColor, colour);
        }
        QCOMPARE(title->style().hAlign, ReportMemo::HAlign::Left);
        QCOMPARE(value->style().hAlign, ReportMemo::HAlign::Right);
    }
    // mid(1) drops the picture name, so the "x" argument never matters. What remains are the 17
    // memos: the name, eight titles and eight values.
    for (const QString &n : labelNames(QStringLiteral("x"), tx, suffix).mid(1)) {
        ReportMemo *m = r.findMemo(n);
        // Every memo carries the placeholder "Campo" until it is filled;
        // filledSheetsRenderToOnePdfPage checks that none is left after filling.
        QCOMPARE(m->text(), QStringLiteral("Campo"));
        QCOMPARE(m->style().vAlign, ReportMemo::VAlign::Center);
        QVERIFY(!m->style().wordWrap);
        // An invalid colour here means the memo has no background fill.
        QVERIFY(!m->style().fill.isValid());
    }
}

// Checks the page furniture shared by the sheets and the sampler. A title bar spans (2, 3, 186, 9)
// in dark orange with white text. A first rule sits at ruleTop, a second rule at 265 mm, and a
// footer memo at 269 mm.
void checkFurniture(const Report &r, const QString &title, double ruleTop)
{
    ReportMemo *t = r.findMemo(QStringLiteral("txtTitolo"));
    COMPARE_RECT(t, QRectF(2, 3, 186, 9));
    QCOMPARE(t->text(), title);
    QCOMPARE(t->style().fontSizePt, 16.0);
    QCOMPARE(t->style().fill, QColor(0xFF, 0x8C, 0x00));
    QCOMPARE(t->style().fontColor, QColor(Qt::white));
    ReportObject *rule1 = r.findObject(QStringLiteral("linSepara01"));
    // A height of zero makes the rule a horizontal line.
    COMPARE_RECT(rule1, QRectF(2, ruleTop, 186, 0));
    QCOMPARE(rule1->kind(), ReportObject::Kind::Line);
    COMPARE_RECT(r.findObject(QStringLiteral("linSepara02")), QRectF(3, 265, 185, 0));
    ReportMemo *footer = r.findMemo(QStringLiteral("txtCalce"));
    COMPARE_RECT(footer, QRectF(3, 269, 185, 6));
    QCOMPARE(footer->text(), QStringLiteral("Termine scheda"));
    QCOMPARE(footer->style().fontSizePt, 10.0);
    QCOMPARE(footer->style().fill, QColor(0xFF, 0x8C, 0x00));
}

// Names unique ignoring letter case; object count without bands.
void checkNamesUnique(const Report &r)
{
    // Names are lower-cased before insertion, so two names that differ only in case count as
    // duplicates, in line with the case-insensitive lookups of fillLookups.
    std::set<QString> seen;
    for (ReportObject *o : r.allObjects())
        QVERIFY2(seen.insert(o->name().toLower()).second, qPrintable(o->name()));
}

// The image is 366 × 274, about 1.336:1, wider than the outline but narrower than the photo boxes,
// so it is scaled to the box height.
QImage photo366(const QColor &c)
{
    QImage img(366, 274, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

// Adds 10 mm because the rendered image is taken to start 10 mm before the printable area, then
// truncates to a pixel. For example, (3, 4) mm becomes pixel (130, 140).
QColor pixel(const QImage &img, double xMm, double yMm) // mm from the printable area
{
    return img.pixelColor(int((xMm + 10) * DotsPerMm), int((yMm + 10) * DotsPerMm));
}

// The horizontal extent, in mm, of one colour along a row through the given place.
QPair<double, double> span(const QImage &img, double xMm, double yMm, const QColor &c)
{
    // The row through the start point; the start pixel itself is not tested, so callers first
    // check it has the colour.
    const int y = int((yMm + 10) * DotsPerMm);
    int l = int((xMm + 10) * DotsPerMm);
    int r = l;
    // Grows left and then right while the neighbour has exactly this colour; anti-aliased edges
    // stop the run.
    while (l > 0 && img.pixelColor(l - 1, y) == c)
        --l;
    while (r + 1 < img.width() && img.pixelColor(r + 1, y) == c)
        ++r;
    // The result runs from the left edge of the first pixel to the right edge of the last. A run
    // from pixel 170 to 409 gives 7.0 to 31.0 mm, which is 24 mm wide.
    return {l / DotsPerMm - 10, (r + 1) / DotsPerMm - 10};
}

// The same walk as span, but up and down a column, which gives the drawn height.
QPair<double, double> vspan(const QImage &img, double xMm, double yMm, const QColor &c)
{
    const int x = int((xMm + 10) * DotsPerMm);
    int t = int((yMm + 10) * DotsPerMm);
    int b = t;
    while (t > 0 && img.pixelColor(x, t - 1) == c)
        --t;
    while (b + 1 < img.height() && img.pixelColor(x, b + 1) == c)
        ++b;
    return {t / DotsPerMm - 10, (b + 1) / DotsPerMm - 10};
}

int pdfPages(const std::vector<ReportPreparedPage> &pages)
{
    // The PDF is written to memory only, to count its pages.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    ReportRenderer::writePdf(&pdf, pages, QStringLiteral("prova"));
    const QByteArray data = pdf.data();
    // Takes the number after the first "/Count " in the output. At most 4 bytes are read and cut
    // at a space or newline, so "/Count 6\n" yields 6. Without a match the result is -1, and toInt
    // gives 0 for non-digits.
    const qsizetype at = data.indexOf("/Count ");
    return at < 0 ? -1 : data.mid(at + 7, 4).split(' ').first().split('\n').first().toInt();
}

// Set VELMARIN_REPORT_PNG to a folder to look at the rendered pages.
void keepPng(const QImage &img, const QString &name)
{
    // An unset or empty variable turns this into a no-op, so normal runs write no files.
    const QString dir = qEnvironmentVariable("VELMARIN_REPORT_PNG");
    if (!dir.isEmpty()) {
        // Creates the folder, and any missing parents, before saving; the file is named after the
        // report or page.
        QDir().mkpath(dir);
        img.save(dir + QStringLiteral("/") + name + QStringLiteral(".png"));
    }
}

// Fills a label the way the dialogs do, with recognisable texts.
void fillLabel(Report &r, const QStringList &names, const QImage &photo)
{
    // Expects all 18 names from labelNames in their order: the picture first, then the name, then
    // titles at 2 to 9 and values at 10 to 17.
    r.findPicture(names.front())->setPicture(photo);
    r.findMemo(names.at(1))->setText(QStringLiteral("Vaso in ceramica decorata a mano"));
    for (int n = 0; n < 8; ++n) {
        r.findMemo(names.at(2 + n))->setText(QStringLiteral("Titolo %1").arg(n + 1));
        // Values read "10,50 EUR" to "17,50 EUR", so each row's text is distinct in the rendered
        // pages.
        r.findMemo(names.at(10 + n))->setText(QStringLiteral("%1,50 EUR").arg(n + 10));
    }
}

} // namespace

// Qt Test runs each private slot as a test function, calling init before it and cleanup after it;
// the fixture's setUp and tearDown bracket every test that way.
class TestReportTemplates : public QObject, protected WindowTestFixture
{
    Q_OBJECT

private slots:
    // The program's own number and date formats, and a clock stopped at 5 March 2024, 9:41:07.
    void init() { setUp(ProgramFormats, QDateTime(QDate(2024, 3, 5), QTime(9, 41, 7))); }
    // Pairs with setUp in init, so each test starts from the same formats and clock.
    void cleanup() { tearDown(); }

    // One row per sheet, named after the report; the row carries only the index into sheets().
    void sheetTemplates_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < 3; ++i)
            QTest::newRow(sheets()[size_t(i)].name) << i;
    }
    void sheetTemplates()
    {
        QFETCH(int, index);
        const Sheet &s = sheets()[size_t(index)];
        std::unique_ptr<Report> r = SheetTemplate::create(sizeOf(s.size));
        QCOMPARE(r->name(), QString::fromUtf8(s.name));
        // Page 0 is a "Data" page and page 1 is the printed one: A4 at 210 × 297 mm, paper code 9,
        // portrait.
        QCOMPARE(r->page(0).name(), QStringLiteral("Data"));
        QCOMPARE(r->page(1).name(), QStringLiteral("Page1"));
        QCOMPARE(r->page(1).paperSize(), QSizeF(210, 297));
        QCOMPARE(r->page(1).paperCode(), 9);
        QCOMPARE(r->page(1).orientation(), ReportOrientation::Portrait);
        // The exact object count catches both missing and extra objects.
        QCOMPARE(int(r->allObjects().size()), s.objects);
        checkNamesUnique(*r);
        checkFurniture(*r, QString::fromUtf8(s.title), s.ruleTop);

        // Every name the fill looks up, in any letter case, is there with its kind.
        int filled = 0;
        for (size_t i = 0; i < s.boxes.size(); ++i) {
            // The slot letter comes from the index, so 0 gives 'A' and 3 gives 'D'.
            const QChar slot(u'A' + char16_t(i));
            const QStringList names = labelNames(QStringLiteral("imgProdotto"), QStringLiteral("tit"), slot);
            // Upper-case and lower-case lookups are used on purpose, because the fills may use any
            // letter case.
            QVERIFY(r->findPicture(names.front().toUpper()));
            for (const QString &n : names.mid(1))
                QVERIFY2(r->findMemo(n.toLower()), qPrintable(n));
            // 18 names per slot, so the large sheet's four slots give 72.
            filled += int(names.size());
            checkLabel(*r, s.size, s.boxes[i], slot, true);
            // A failed check inside checkLabel only returns from that helper, so the test stops
            // here instead of piling up failures for the later slots.
            if (QTest::currentTestFailed())
                return;
        }
        QCOMPARE(filled, int(s.boxes.size()) * 18);
        // The slot after the last must not exist; the large sheet has A to D, so "titNome_E" is
        // absent.
        QVERIFY(!r->findObject(QStringLiteral("titNome_") + QChar(u'A' + char16_t(s.boxes.size()))));
    }

    void samplerTemplate()
    {
        // The sampler holds one label per size on one A4 page, 75 objects in all.
        std::unique_ptr<Report> r = CardSamplerTemplate::create();
        QCOMPARE(r->name(), QStringLiteral("Scheda formati etichette"));
        QCOMPARE(r->page(1).paperSize(), QSizeF(210, 297));
        QCOMPARE(int(r->allObjects().size()), 75);
        checkNamesUnique(*r);
        checkFurniture(*r, QStringLiteral("ETICHETTE DI FORMATO PICCOLO, MEDIO E GRANDE"), 16);
        // The sampler adds a rule at 255 mm and a note line at 257 mm, both above the second
        // separator at 265 mm.
        COMPARE_RECT(r->findObject(QStringLiteral("Line1")), QRectF(3, 255, 185, 0));
        ReportMemo *note = r->findMemo(QStringLiteral("txtNote"));
        COMPARE_RECT(note, QRectF(3, 257, 185, 6));
        QVERIFY(note->text().isEmpty());
        QVERIFY(!note->style().wordWrap);
        QVERIFY(!note->style().fill.isValid());
        QCOMPARE(note->style().hAlign, ReportMemo::HAlign::Left);
        QCOMPARE(note->style().vAlign, ReportMemo::VAlign::Center);

        // Starts at 2 for the note and footer memos the fill also writes; adding 3 × 18 label
        // names gives 56.
        int filled = 2; // txtNote, txtCalce
        for (const SamplerLabel &l : SamplerLabels) {
            const QStringList names = labelNames(QStringLiteral("imgFoto"), QStringLiteral("txt"), l.size);
            QVERIFY(r->findPicture(names.front()));
            for (const QString &n : names.mid(1))
                QVERIFY2(r->findMemo(n.toUpper()), qPrintable(n));
            filled += int(names.size());
            // The sampler labels use their size letter as the suffix, and sheet = false selects
            // the "txt" and "imgFoto" names.
            checkLabel(*r, l.size, l.box, l.size, false);
        }
        QCOMPARE(filled, 56);
    }

    // The lookups of the fills find an object of their kind in any letter
    // case, and otherwise stop with an error that names template and object.
    void fillLookups()
    {
        std::unique_ptr<Report> sheet = SheetTemplate::create(LabelSize::G);
        // memo(), picture() and band() return references to the same objects that find* returns,
        // matched in any letter case.
        QCOMPARE(&sheet->memo(QStringLiteral("TITNOME_D")), sheet->findMemo(QStringLiteral("titNome_D")));
        QCOMPARE(&sheet->picture(QStringLiteral("imgprodotto_a")), sheet->findPicture(QStringLiteral("imgProdotto_A")));
        std::unique_ptr<Report> summary = SummaryTemplate::create();
        QCOMPARE(&summary->band(QStringLiteral("MasterData")), summary->findBand(QStringLiteral("MasterData")));

        // Returns the text of a std::runtime_error, or "<no error>" when the lookup returns
        // normally; a missing throw then shows up in the comparison. Other exception types are not
        // caught.
        auto error = [](const std::function<void()> &lookup) {
            try {
                lookup();
            } catch (const std::runtime_error &e) {
                return QString::fromUtf8(e.what());
            }
            return QStringLiteral("<no error>");
        };
        // A slot the large sheet lacks, and objects of another kind.
        QCOMPARE(error([&] { sheet->memo(QStringLiteral("titNome_E")); }),
                 QStringLiteral("Il modello \"Etichette formato grande\" non contiene il testo titNome_E."));
        // The name exists but belongs to a picture. The lookup checks the kind as well, and the
        // message states the kind it wanted (testo, immagine or banda) and the report's name in
        // quotes.
        QCOMPARE(error([&] { sheet->memo(QStringLiteral("imgProdotto_A")); }),
                 QStringLiteral("Il modello \"Etichette formato grande\" non contiene il testo imgProdotto_A."));
        QCOMPARE(error([&] { sheet->picture(QStringLiteral("titNome_A")); }),
                 QStringLiteral("Il modello \"Etichette formato grande\" non contiene l'immagine titNome_A."));
        QCOMPARE(error([&] { summary->band(QStringLiteral("txtRiepilogo")); }),
                 QStringLiteral("Il modello \"Riepilogo dati\" non contiene la banda txtRiepilogo."));
    }

    // A 366 × 274 photo in each label size, measured on a rendered page.
    void photosDrawnFittedAndCentred_data()
    {
        QTest::addColumn<QChar>("size");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        // Fitting the 366 × 274 photo into the small 27 × 18 box is limited by height: 18 mm high,
        // and 18 × 366 / 274 ≈ 24.0 mm wide.
        QTest::newRow("small") << QChar(u'P') << 24.0 << 18.0;
        // The medium box is 38 × 25, so the photo is 25 mm high and 25 × 366 / 274 ≈ 33.4 mm wide.
        QTest::newRow("medium") << QChar(u'M') << 33.4 << 25.0;
        // The large box is 58 × 43, so the photo is 43 mm high and about 57.4 mm wide; every
        // height equals its box height.
        QTest::newRow("large") << QChar(u'G') << 57.4 << 43.0;
    }
    void photosDrawnFittedAndCentred()
    {
        QFETCH(QChar, size);
        QFETCH(double, width);
        QFETCH(double, height);
        std::unique_ptr<Report> r = CardSamplerTemplate::create();
        for (const SamplerLabel &l : SamplerLabels)
            r->findPicture(QStringLiteral("imgFoto_") + l.size)->setPicture(photo366(Qt::red));
        // Renders the first prepared page at 254 dpi, which is 10 pixels per mm.
        r->prepare();
        const QImage img = ReportRenderer::renderImage(r->preparedPages().front(), DotsPerMm * 25.4);
        // Uses the template's rectangle as page coordinates for the prepared page.
        const QRectF box = r->findPicture(QStringLiteral("imgFoto_") + size)->rect();
        const QColor red(Qt::red);
        // span and vspan do not test their start pixel, so the centre must be red first.
        QCOMPARE(pixel(img, box.center().x(), box.center().y()), red);
        const auto h = span(img, box.center().x(), box.center().y(), red);
        const auto v = vspan(img, box.center().x(), box.center().y(), red);
        // A tolerance of 0.15 mm is one and a half pixels.
        QVERIFY2(qAbs((h.second - h.first) - width) <= 0.15, qPrintable(QString::number(h.second - h.first)));
        QVERIFY2(qAbs((v.second - v.first) - height) <= 0.15, qPrintable(QString::number(v.second - v.first)));
        // Only the horizontal margins are compared, because the photo already fills the box height
        // in every row.
        const double freeLeft = h.first - box.left();
        const double freeRight = box.right() - h.second;
        QVERIFY2(qAbs(freeLeft - freeRight) <= 0.15, qPrintable(QStringLiteral("%1 %2").arg(freeLeft).arg(freeRight)));
    }

    void outlineFittedInTheBox_data()
    {
        QTest::addColumn<QChar>("size");
        QTest::addColumn<double>("width"); // drawn tag
        QTest::addColumn<double>("height");
        // The outline image is 337 × 441. The large box is 80 × 115 and comparatively narrower, so
        // the width limits: 80 mm wide and 80 × 441 / 337 ≈ 104.7 mm high.
        QTest::newRow("large") << QChar(u'G') << 80.0 << 104.7;
        // The medium box is 59 × 78 and is also limited by width: 59 × 441 / 337 ≈ 77.2 mm high.
        QTest::newRow("medium") << QChar(u'M') << 59.0 << 77.2;
        // The small box is 55 × 59 and comparatively wider, so the height limits: 59 mm high and
        // 59 × 337 / 441 ≈ 45.1 mm wide.
        QTest::newRow("small") << QChar(u'P') << 45.1 << 59.0;
    }
    void outlineFittedInTheBox()
    {
        QFETCH(QChar, size);
        QFETCH(double, width);
        QFETCH(double, height);
        std::unique_ptr<Report> r = SheetTemplate::create(sizeOf(size));
        // The outline is the object right before the photo.
        const auto all = r->allObjects();
        const auto *outline = static_cast<const ReportPicture *>(
            *(std::find(all.begin(), all.end(), r->findObject(QStringLiteral("imgProdotto_A"))) - 1));
        // Computes where the picture lands inside the outline box; the checks below expect it
        // centred to within 1e-9 mm.
        const QRectF drawn = Images::fitRect(outline->picture().size(), outline->rect());
        QVERIFY(qAbs(drawn.width() - width) < 0.05 && qAbs(drawn.height() - height) < 0.05);
        QVERIFY(qAbs(drawn.center().x() - outline->rect().center().x()) < 1e-9);
        QVERIFY(qAbs(drawn.center().y() - outline->rect().center().y()) < 1e-9);

        r->prepare();
        const QImage img = ReportRenderer::renderImage(r->preparedPages().front(), DotsPerMm * 25.4);
        // Black outline at the bottom edge of the tag, white inside, nothing outside the box.
        const double x = drawn.center().x();
        // Half a pixel above the drawn bottom edge must be dark, with a grey level below 100.
        QCOMPARE(qGray(pixel(img, x, drawn.bottom() - 0.05).rgb()) < 100, true);
        // One millimetre further in, the picture is white.
        QCOMPARE(pixel(img, x, drawn.bottom() - 1.0), QColor(Qt::white));
        QCOMPARE(pixel(img, drawn.left() + 1.0, drawn.top() + 0.5), QColor(Qt::white)); // a cut-off corner
        // The left edge, 5 mm above the bottom, must be dark.
        QCOMPARE(qGray(pixel(img, drawn.left() + 0.05, drawn.bottom() - 5).rgb()) < 100, true);
    }

    void filledSheetsRenderToOnePdfPage_data()
    {
        QTest::addColumn<QChar>("size");
        QTest::newRow("G") << QChar(u'G');
        QTest::newRow("M") << QChar(u'M');
        QTest::newRow("P") << QChar(u'P');
        // 'S' is not a size; it selects the sampler, whose labels use the suffixes P, M and G.
        QTest::newRow("sampler") << QChar(u'S');
    }
    void filledSheetsRenderToOnePdfPage()
    {
        QFETCH(QChar, size);
        const bool sampler = size == u'S';
        std::unique_ptr<Report> r = sampler ? CardSamplerTemplate::create() : SheetTemplate::create(sizeOf(size));
        // Forces portrait so the pixel positions below hold for each row.
        r->setOrientation(ReportOrientation::Portrait);
        // The sheet's slot letters come from the program's size description, so every slot is
        // filled.
        const QString suffixes = sampler ? QStringLiteral("PMG") : labelSize(sizeOf(size)).slotLetters();
        for (QChar s : suffixes) {
            fillLabel(*r, sampler ? labelNames(QStringLiteral("imgFoto"), QStringLiteral("txt"), s)
                                  : labelNames(QStringLiteral("imgProdotto"), QStringLiteral("tit"), s),
                      photo366(QColor(0x40, 0x90, 0x40)));
        }
        if (sampler)
            r->findMemo(QStringLiteral("txtNote"))->setText(QStringLiteral("Nota della scheda [prova]"));
        // The footer text is set the way a print sets it, with the date already formatted.
        r->findMemo(QStringLiteral("txtCalce"))->setText(QStringLiteral("Stampa eseguita in data 05/03/2024 alle ore 09:41:07"));
        r->prepare();
        QCOMPARE(r->preparedPages().size(), size_t(1));
        // The PDF written from the prepared pages must also report exactly one page.
        QCOMPARE(pdfPages(r->preparedPages()), 1);
        const QImage img = ReportRenderer::renderImage(r->preparedPages().front(), DotsPerMm * 25.4);
        keepPng(img, r->name());

        // Header and footer bands in dark orange; the title band never changes.
        QCOMPARE(pixel(img, 3, 4), QColor(0xFF, 0x8C, 0x00));
        QCOMPARE(pixel(img, 4, 274), QColor(0xFF, 0x8C, 0x00));
        // Each photo at the centre of its box; the design text "Campo" is gone.
        for (QChar s : suffixes) {
            const QRectF box = r->findObject((sampler ? QStringLiteral("imgFoto_") : QStringLiteral("imgProdotto_")) + s)->rect();
            // The green of the photo is only found if the photo is drawn over its box's centre.
            QCOMPARE(pixel(img, box.center().x(), box.center().y()), QColor(0x40, 0x90, 0x40));
        }
        // Checks the prepared page, not the template, so a memo still carrying "Campo" after the
        // fill is caught.
        for (const auto &o : r->preparedPages().front().objects) {
            if (o->kind() == ReportObject::Kind::Memo)
                QVERIFY2(static_cast<const ReportMemo &>(*o).text() != QStringLiteral("Campo"), qPrintable(o->name()));
        }
    }

    void emptyPicturesDrawNothing()
    {
        // An unfilled photo leaves the white of the outline.
        std::unique_ptr<Report> r = SheetTemplate::create(LabelSize::M);
        r->prepare();
        const QImage img = ReportRenderer::renderImage(r->preparedPages().front(), DotsPerMm * 25.4);
        // The medium sheet has slots A to I, so slot E is a middle label and is left unfilled
        // here.
        const QRectF box = r->findObject(QStringLiteral("imgProdotto_E"))->rect();
        QCOMPARE(pixel(img, box.center().x(), box.center().y()), QColor(Qt::white));
        // Half a millimetre inside the corner must also be white, not just the centre.
        QCOMPARE(pixel(img, box.left() + 0.5, box.top() + 0.5), QColor(Qt::white));
    }

    void summaryTemplate()
    {
        std::unique_ptr<Report> r = SummaryTemplate::create();
        QCOMPARE(r->name(), QStringLiteral("Riepilogo dati"));
        QCOMPARE(r->author(), QStringLiteral("Quorvant"));
        QCOMPARE(r->page(1).name(), QStringLiteral("Page"));
        // Landscape A4; a printable width of 277 mm leaves 10 mm at each side.
        QCOMPARE(r->page(1).paperSize(), QSizeF(297, 210));
        QCOMPARE(r->page(1).printableSize().width(), 277.0);
        checkNamesUnique(*r);
        struct Expect { const char *name; QRectF rect; };
        const Expect expected[] = {{"ReportTitle", {0, 0, 0, 8}}, {"txtTitolo", {2, 1, 273, 5}},
                                   {"MasterData", {0, 0, 0, 28}}, {"txtRiepilogo", {3, 0, 273, 27}},
                                   {"Footer", {0, 0, 0, 8}}, {"txtPagina", {3, 2, 272, 5}}};
        for (const Expect &e : expected) {
            ReportObject *o = r->findObject(QString::fromLatin1(e.name));
            QVERIFY2(o, e.name);
            // Bands only carry a height, so their x and width of zero are not compared; the memos
            // are compared fully.
            QCOMPARE(o->rect().height(), e.rect.height());
            if (o->kind() != ReportObject::Kind::Band)
                COMPARE_RECT(o, e.rect);
        }
        ReportBand *data = r->findBand(QStringLiteral("MasterData"));
        // One row prints the data band once; allowSplit lets it continue onto later pages, which
        // summaryPrint relies on.
        QCOMPARE(data->rowCount(), 1);
        QVERIFY(data->allowSplit());
        ReportMemo *list = r->findMemo(QStringLiteral("txtRiepilogo"));
        QCOMPARE(list->style().fontName, QStringLiteral("Courier New"));
        QCOMPARE(list->style().fontSizePt, 8.0);
        QVERIFY(!list->style().wordWrap);
        // Its lines are as far apart as the summary print counts per line.
        QCOMPARE(SummaryTemplate::LineUnits, 12.822);
        // The line pitch is the LineUnits value converted to mm, so the heights set in units match
        // what is drawn.
        QVERIFY(qAbs(list->linePitchMm() - ReportUnits::toMm(12.822)) < 1e-9);
        QVERIFY(list->text().isEmpty());
        ReportMemo *title = r->findMemo(QStringLiteral("txtTitolo"));
        QCOMPARE(title->style().fill, QColor(0x70, 0x80, 0x90));
        QCOMPARE(title->style().fontName, QStringLiteral("Verdana"));
        QCOMPARE(title->text(), QStringLiteral("Riepilogo"));
        ReportMemo *page = r->findMemo(QStringLiteral("txtPagina"));
        QCOMPARE(page->style().fontSizePt, 8.0);
        // "[DATE]" is replaced when the report is prepared; summaryPrint checks it becomes
        // 05/03/2024 with the program's separator.
        QCOMPARE(page->text(), QStringLiteral("Stampa eseguita in data [DATE]"));
    }

    // The summary print: title, one line per result, heights from the line count.
    void summaryPrint_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<double>("memoHeight");
        QTest::addColumn<double>("bandHeight");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QList<int>>("perPage"); // lines printed on each page
        // 190 mm a page: 53 lines under the title band, 55 on a page of their own.
        QTest::newRow("empty list") << 0 << 0.0 << 10.0 << 1 << QList<int>{0};
        QTest::newRow("one line") << 1 << 12.822 << 22.822 << 1 << QList<int>{1};
        // 100 lines split as 53 under the title and 47 on the second page.
        QTest::newRow("100 lines") << 100 << 1282.2 << 1292.2 << 2 << QList<int>{53, 47};
        // 300 lines split as 53, then four full pages of 55, which makes 273, and the remaining
        // 27.
        QTest::newRow("300 lines") << 300 << 3846.6 << 3856.6 << 6 << QList<int>{53, 55, 55, 55, 55, 27};
    }
    void summaryPrint()
    {
        QFETCH(int, lines);
        QFETCH(double, memoHeight);
        QFETCH(double, bandHeight);
        QFETCH(int, pages);
        QFETCH(QList<int>, perPage);
        std::unique_ptr<Report> r = SummaryTemplate::create();
        r->findMemo(QStringLiteral("txtTitolo"))->setText(QStringLiteral("Riepilogo etichette in archivio"));
        ReportMemo *list = r->findMemo(QStringLiteral("txtRiepilogo"));
        // Clears the lines the template starts with, so only the lines added below are printed.
        list->clearLines();
        QStringList expectedLines;
        for (int i = 0; i < lines; ++i) {
            // Each line is "Scheda 001 [x]" padded to 35 characters, then "  Note: ", 40 spaces
            // and 2 spaces, which is 85 characters. The exact comparison below shows trailing
            // spaces survive preparing.
            const QString line = QStringLiteral("Scheda %1 [x]").arg(i + 1, 3, 10, QLatin1Char('0')).leftJustified(35)
                                 + QStringLiteral("  Note: ") + QString(40, u' ') + QStringLiteral("  ");
            list->addLine(line);
            expectedLines << line;
        }
        // The heights must be set by the caller to match the line count; the memo does not grow on
        // its own here.
        list->setHeightUnits(list->lines().size() * 12.822);
        r->findBand(QStringLiteral("MasterData"))->setHeightUnits(list->heightUnits() + 10);
        QVERIFY(qAbs(list->heightUnits() - memoHeight) < 1e-6);
        QVERIFY(qAbs(r->findBand(QStringLiteral("MasterData"))->heightUnits() - bandHeight) < 1e-6);

        r->prepare();
        const auto &prepared = r->preparedPages();
        QCOMPARE(int(prepared.size()), pages);
        QCOMPARE(pdfPages(prepared), pages);

        // Title once at the top of the first page, footer once after the last line,
        // every line once and in order.
        int titles = 0;
        int footers = 0;
        QStringList printed;
        QList<int> printedPerPage;
        double lastListBottom = 0;
        double footerTop = -1;
        for (size_t p = 0; p < prepared.size(); ++p) {
            printedPerPage << 0;
            // Every page of the summary stays landscape.
            QCOMPARE(prepared[p].orientation, ReportOrientation::Landscape);
            for (const auto &o : prepared[p].objects) {
                const auto &m = static_cast<const ReportMemo &>(*o);
                // Nothing may extend below the 190 mm printable height of landscape A4.
                QVERIFY(o->rect().bottom() <= 190.0 + 1e-6); // within the printable area
                if (o->name() == QStringLiteral("txtTitolo")) {
                    ++titles;
                    QCOMPARE(p, size_t(0));
                    QCOMPARE(o->rect().top(), 1.0);
                    QCOMPARE(m.text(), QStringLiteral("Riepilogo etichette in archivio"));
                } else if (o->name() == QStringLiteral("txtPagina")) {
                    ++footers;
                    QCOMPARE(p, prepared.size() - 1);
                    footerTop = o->rect().top();
                    // The separator comes from the program's format settings set up in init, and
                    // the date from the fixed clock.
                    QCOMPARE(m.text(), QStringLiteral("Stampa eseguita in data 05") + FormatSettings::dateSeparator()
                                           + QStringLiteral("03") + FormatSettings::dateSeparator()
                                           + QStringLiteral("2024"));
                } else if (o->name() == QStringLiteral("txtRiepilogo")) {
                    // Each page carries one piece of the split memo; collecting them in page order
                    // rebuilds the list.
                    printed << m.lines();
                    printedPerPage.back() += int(m.lines().size());
                    // Room for every line it carries (the last line may use the bottom inset);
                    // the last piece of a list that went on from a page before is exactly
                    // as high as its lines.
                    QVERIFY(m.lines().size() * m.linePitchMm() <= o->rect().height() + 1e-6);
                    // Only the final page of a multi-page run has no slack below its lines.
                    if (p > 0 && p + 1 == prepared.size())
                        QVERIFY(qAbs(m.lines().size() * m.linePitchMm() - o->rect().height()) < 1e-6);
                    // Keeps the last list piece seen, which is the bottom of the list on the page
                    // where it ends.
                    lastListBottom = o->rect().bottom();
                }
            }
        }
        QCOMPARE(titles, 1);
        QCOMPARE(footers, 1);
        QCOMPARE(printed, expectedLines);
        QCOMPARE(printedPerPage, perPage);
        // The footer band follows the data band's last 10 units, on whichever
        // page the list ends (with no lines: title band 8 mm, then 10 units).
        if (lines == 0)
            QVERIFY(qAbs(lastListBottom - 8) < 1e-6);
        // The footer starts below the last line, plus the data band's remaining 10 units, plus the
        // 2 mm top offset of txtPagina inside the footer band.
        QVERIFY2(qAbs(footerTop - (lastListBottom + ReportUnits::toMm(10) + 2)) < 1e-6,
                 qPrintable(QStringLiteral("footer at %1, list ends at %2").arg(footerTop).arg(lastListBottom)));

        // Only the 100-line case is saved, one image per page at 150 dpi.
        if (lines == 100) {
            for (size_t p = 0; p < prepared.size(); ++p)
                keepPng(ReportRenderer::renderImage(prepared[p], 150), QStringLiteral("Riepilogo dati %1").arg(p + 1));
        }
    }

    void summaryLinesAreNotWrapped()
    {
        std::unique_ptr<Report> r = SummaryTemplate::create();
        ReportMemo *list = r->findMemo(QStringLiteral("txtRiepilogo"));
        list->clearLines();
        // The first line is far longer than the 273 mm memo; it has to be clipped, not wrapped
        // onto the second line's place.
        list->addLine(QString(400, u'W'));
        list->addLine(QStringLiteral("seconda"));
        list->setHeightUnits(2 * 12.822);
        r->findBand(QStringLiteral("MasterData"))->setHeightUnits(list->heightUnits() + 10);
        r->prepare();
        const QImage img = ReportRenderer::renderImage(r->preparedPages().front(), DotsPerMm * 25.4);
        // Memo at 3 mm from the printable area's left, 273 mm wide: nothing past 276 mm.
        const double top = 8; // below the title band
        int inkPast = 0;
        int inkInside = 0;
        // Scans a 7 mm strip starting at the list's top, 8 mm down. Past 276 mm, which is pixel
        // 2860, there must be no dark pixel; between 270 and 275 mm there must be ink, proving the
        // long line reaches the edge.
        for (int y = int((top + 10) * DotsPerMm); y < int((top + 10 + 7) * DotsPerMm); ++y) {
            for (int x = int((276 + 10) * DotsPerMm); x < img.width(); ++x)
                inkPast += qGray(img.pixel(x, y)) < 128;
            for (int x = int((270 + 10) * DotsPerMm); x < int((275 + 10) * DotsPerMm); ++x)
                inkInside += qGray(img.pixel(x, y)) < 128;
        }
        QCOMPARE(inkPast, 0);
        QVERIFY(inkInside > 0);
    }
};

// QTEST_MAIN builds the application object and runs every private slot; the moc include is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestReportTemplates)
#include "tst_report_templates.moc"
