/*
 * Holds the three label designs in mm and puts one on a report page. forSize chooses the design,
 * and place adds the outline, photo, four bars, name and eight title/value pairs, each offset from
 * the box corner it is given, in top-to-bottom order. Every memo uses Arial, centred vertically
 * and without wrapping; the filled objects take their names from SlotNames::Label, and the outline
 * and bars get the same "_letter" ending.
 */
#include "reports/templates/LabelDesign.h"

#include "platform/report/ReportMemo.h"
#include "platform/report/ReportPage.h"
#include "platform/report/ReportPicture.h"
#include "platform/report/ReportShape.h"
#include "reports/templates/LabelOutline.h"

namespace {

const QColor Black(0x00, 0x00, 0x00);
const QColor Navy(0x00, 0x00, 0x80);
const QColor Blue(0x00, 0x00, 0xFF);
const QColor Red(0xFF, 0x00, 0x00);

LabelDesign::Row row(double y, double height, double pt, bool bold, const QColor &color = Black)
{
    return {y, height, pt, bold, color};
}

// In each design the value column's right edge meets the bars' right end: here 50.8 + 28 = 1 +
// 77.8 = 78.8; Medium gives 38 + 20 = 1 + 57 = 58 and Small gives 32 + 17 = 6 + 43 = 49.
const LabelDesign Large{
    QSizeF(80, 115), QRectF(11, 13, 58, 43), 1, 77.8, {57.6, 64, 91.6, 102}, 59, 4.2, 10, true,
    {row(66, 4.2, 8, true), row(71, 4.2, 8, true), row(76, 4.2, 8, true), row(81, 4.2, 8, true),
     row(86, 4.2, 8, true), row(93, 4.2, 8, false), row(97, 4.2, 8, false), row(104, 4.2, 8, true, Navy)},
    1, 49, 50.8, 28};

const LabelDesign Medium{
    QSizeF(59, 78), QRectF(10, 6, 38, 25), 1, 57, {32.8, 38.2, 60.6, 70.8}, 34, 3.2, 8, true,
    {row(40, 4.0, 7, true), row(44, 4.0, 7, true), row(48, 4.0, 7, true), row(52, 4.0, 7, true),
     row(56, 4.0, 7, true), row(62, 4.0, 7, false), row(66, 4.0, 7, false), row(72.4, 4.0, 7, true, Navy)},
    1, 36, 38, 20};

const LabelDesign Small{
    QSizeF(55, 59), QRectF(14, 4, 27, 18), 6, 43, {23.6, 28.6, 45.5, 53.4}, 24.8, 3.0, 7, false,
    {row(30, 3.0, 6, false), row(33, 3.0, 6, false), row(36, 3.0, 6, false), row(39, 3.0, 6, false),
     row(42, 3.0, 6, false), row(46.8, 2.8, 5.5, false), row(49.6, 2.8, 5.5, false),
     row(55, 3.0, 6, true, Navy)},
    6, 25, 32, 17};

// One style for every memo of a label; only the alignment separates the name (centred), the titles
// (left) and the values (right).
ReportMemo::Style labelText(double pt, bool bold, const QColor &color, ReportMemo::HAlign align)
{
    ReportMemo::Style s;
    s.fontName = QStringLiteral("Arial");
    s.fontSizePt = pt;
    s.bold = bold;
    s.fontColor = color;
    s.hAlign = align;
    s.vAlign = ReportMemo::VAlign::Center;
    s.wordWrap = false;
    return s;
}

} // namespace

// Anything other than G or M, P included, gets the small design.
const LabelDesign &LabelDesign::forSize(LabelSize size)
{
    switch (size) {
    case LabelSize::G: return Large;
    case LabelSize::M: return Medium;
    case LabelSize::P: break;
    }
    return Small;
}

void LabelDesign::place(ReportPage &page, const QPointF &boxTopLeft, const SlotNames::Label &names) const
{
    // The ending shared by all the label's objects, such as "_A" for slot A, giving imgSagoma_A
    // and shpBarra1_A.
    const QString end = QStringLiteral("_") + names.letter();
    const QString design = QStringLiteral("Campo");
    // Turns a design offset into a page rectangle by adding the box corner; the photo of the large
    // design placed at (10, 134) starts at (21, 147).
    auto at = [&](double x, double y, double w, double h) { return QRectF(boxTopLeft + QPointF(x, y), QSizeF(w, h)); };
    auto bar = [&](int n) {
        // Bar n is named shpBarra(n+1), is 0.4 mm tall and has the same line and fill colour; only
        // the fourth is red.
        const QColor c = n == 3 ? Red : Blue;
        page.add<ReportShape>(QStringLiteral("shpBarra%1").arg(n + 1) + end, at(barX, barY[size_t(n)], barWidth, 0.4),
                              c, c);
    };

    // The outline is added first and covers the whole box.
    page.add<ReportPicture>(QStringLiteral("imgSagoma") + end, at(0, 0, box.width(), box.height()),
                            LabelOutline::image());
    page.add<ReportPicture>(names.picture(), at(photo.x(), photo.y(), photo.width(), photo.height()));
    bar(0);
    page.add<ReportMemo>(names.name(), at(barX, nameY, barWidth, nameHeight),
                         labelText(nameFontPt, nameBold, Black, ReportMemo::HAlign::Center), design);
    bar(1);
    // Bars 3 and 4 are added just before rows 6 and 8, so they separate the five bold rows, the
    // two regular rows and the last navy row; in the large design they lie at 91.6 and 102, above
    // rows at 93 and 104.
    for (int n = 0; n < 8; ++n) {
        if (n == 5)
            bar(2);
        else if (n == 7)
            bar(3);
        const Row &r = rows[size_t(n)];
        page.add<ReportMemo>(names.title(n + 1), at(titleX, r.y, titleWidth, r.height),
                             labelText(r.fontPt, r.bold, r.color, ReportMemo::HAlign::Left), design);
        page.add<ReportMemo>(names.value(n + 1), at(valueX, r.y, valueWidth, r.height),
                             labelText(r.fontPt, r.bold, r.color, ReportMemo::HAlign::Right), design);
    }
}
