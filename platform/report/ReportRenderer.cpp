/*
 * Draws prepared report pages onto any QPainter device: preview images, PDF files and printers.
 * renderPage walks a page's objects in order and sends each, by kind, to a draw helper. Each
 * helper maps millimetres through a DeviceMap, which shifts positions by the page's left and top
 * margins and scales them by dots per millimetre. renderImage and writePdf create the target
 * device and call renderPage on it, and pageLayout gives the paper with zero margins, so positions
 * count from the paper's corner.
 */
#include "platform/report/ReportRenderer.h"

#include "platform/Images.h"
#include "platform/report/ReportLine.h"
#include "platform/report/ReportMemo.h"
#include "platform/report/ReportPicture.h"
#include "platform/report/ReportShape.h"
#include "platform/report/ReportUnits.h"

#include <QPainter>
#include <QPdfWriter>
#include <cmath>

namespace {

// Millimetres on the page to device units.
struct DeviceMap
{
    // Added before scaling, so object positions are relative to the margins.
    QPointF origin; // printable area's corner, mm from the paper's corner
    double dotsPerMm;

    double len(double mm) const { return mm * dotsPerMm; }
    // Report units go through millimetres: 1 unit is 0.2646 mm, which at 300 dpi (11.81 dots per
    // mm) is about 3.1 dots.
    double units(double reportUnits) const { return len(ReportUnits::toMm(reportUnits)); }
    // Example: with a 10 mm left margin, an object at 5 mm lands at 15 x 3.78 ≈ 56.7 device units
    // at 96 dpi.
    QRectF rect(const QRectF &mm) const
    {
        return QRectF((mm.left() + origin.x()) * dotsPerMm, (mm.top() + origin.y()) * dotsPerMm,
                      mm.width() * dotsPerMm, mm.height() * dotsPerMm);
    }
};

// Left, and any value not listed, falls through to AlignLeft.
Qt::Alignment horizontal(ReportMemo::HAlign a)
{
    switch (a) {
    case ReportMemo::HAlign::Center: return Qt::AlignHCenter;
    case ReportMemo::HAlign::Right: return Qt::AlignRight;
    case ReportMemo::HAlign::Left: break;
    }
    return Qt::AlignLeft;
}

// Top, and any value not listed, falls through to AlignTop.
Qt::Alignment vertical(ReportMemo::VAlign a)
{
    switch (a) {
    case ReportMemo::VAlign::Center: return Qt::AlignVCenter;
    case ReportMemo::VAlign::Bottom: return Qt::AlignBottom;
    case ReportMemo::VAlign::Top: break;
    }
    return Qt::AlignTop;
}

// Draws fill and text clipped to the memo's box; a box with no width or height draws nothing.
void drawMemo(QPainter &p, const DeviceMap &map, const ReportMemo &memo)
{
    const QRectF box = map.rect(memo.rect());
    if (box.width() <= 0.0 || box.height() <= 0.0)
        return;
    const ReportMemo::Style &st = memo.style();
    p.save();
    // Intersected so that a clip already set on the painter still applies.
    p.setClipRect(box, Qt::IntersectClip);
    if (st.fill.isValid())
        p.fillRect(box, st.fill);

    // Point sizes are taken against the device's own resolution; scale them to ours.
    QFont font = memo.font();
    const double deviceDpi = p.device() ? p.device()->logicalDpiY() : 96.0;
    // Example: a 10 pt font drawn at 600 dpi (23.62 dots per mm) on a device reporting 96 dpi
    // becomes 62.5 pt. That is about 83.3 device pixels, the height 10 pt has at 600 dpi. For
    // images from renderImage both resolutions match and the factor is 1.
    font.setPointSizeF(st.fontSizePt * map.dotsPerMm * 25.4 / deviceDpi);
    p.setFont(font);
    p.setPen(st.fontColor);

    const double gx = map.units(ReportMemo::GapXUnits);
    const double gy = map.units(ReportMemo::GapYUnits);
    // The text area is the box shrunk by the memo's gaps on each side.
    const QRectF inner = box.adjusted(gx, gy, -gx, -gy);
    const QStringList lines = memo.lines();
    if (st.wordWrap) {
        // Qt does the wrapping and alignment; TextDontClip leaves cutting to the clip rect set
        // above.
        p.drawText(inner, int(horizontal(st.hAlign) | vertical(st.vAlign) | Qt::TextWordWrap | Qt::TextDontClip),
                   lines.join(u'\n'));
    } else {
        // One line after another at a fixed pitch, so a split memo continues
        // exactly where it stopped; overflow is left to the clip.
        const double pitch = map.len(memo.linePitchMm());
        // The height of all lines, used for vertical alignment: with a 20-dot pitch, 3 lines take
        // 60 dots, so in a 100-dot area, centring starts them 20 dots down.
        const double block = pitch * double(lines.size());
        double y = inner.top();
        if (st.vAlign == ReportMemo::VAlign::Center)
            y += (inner.height() - block) / 2.0;
        else if (st.vAlign == ReportMemo::VAlign::Bottom)
            y += inner.height() - block;
        // Each line is centred vertically in its own pitch-high slot.
        const int flags = int(horizontal(st.hAlign) | Qt::AlignVCenter | Qt::TextDontClip | Qt::TextSingleLine);
        for (const QString &line : lines) {
            // Lines wholly above or below the box are skipped; lines partly inside are drawn and
            // cut by the clip.
            if (y + pitch >= box.top() && y <= box.bottom())
                p.drawText(QRectF(inner.left(), y, inner.width(), pitch), flags, line);
            y += pitch;
        }
    }
    p.restore();
}

void drawPicture(QPainter &p, const DeviceMap &map, const ReportPicture &picture)
{
    const QImage &img = picture.picture();
    if (img.isNull())
        return;
    // The image is placed at the rectangle Images::fitRect gives for its size within the object's
    // rectangle.
    const QRectF target = map.rect(Images::fitRect(img.size(), picture.rect()));
    p.save();
    // Smooth transformation is off; any averaging comes only from the downscale below.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (img.hasAlphaChannel()) // the object is opaque: nothing shows through
        p.fillRect(target, Qt::white);
    // Drawn smaller than it is (on screen, mostly), a picture is averaged
    // down first: picked pixel by pixel, the outline's one-pixel lines would
    // drop out here and there.
    const QSize device = p.worldTransform().mapRect(target).size().toSize();
    // Scaled first only when both sides shrink and the target is not empty; otherwise drawn as is.
    if (device.width() < img.width() && device.height() < img.height() && !device.isEmpty())
        p.drawImage(target, img.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    else
        p.drawImage(target, img);
    p.restore();
}

void drawShape(QPainter &p, const DeviceMap &map, const ReportShape &shape)
{
    p.save();
    // The pen is 1 report unit wide, with square caps and miter joins so the corners close.
    p.setPen(QPen(shape.frame(), map.units(1.0), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(shape.fill());
    p.drawRect(map.rect(shape.rect()));
    p.restore();
}

// Draws only the top edge of the object's rectangle, left to right; the height is not used.
void drawLine(QPainter &p, const DeviceMap &map, const ReportLine &line)
{
    const QRectF r = map.rect(line.rect());
    p.save();
    // Flat caps keep the line from reaching past the rectangle's left and right.
    p.setPen(QPen(Qt::black, map.units(1.0), Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(r.left(), r.top()), QPointF(r.right(), r.top()));
    p.restore();
}

} // namespace

void ReportRenderer::renderPage(QPainter &painter, const ReportPreparedPage &page)
{
    // Uses the device's horizontal logical dpi, or 96 when the painter has no device.
    const double dpi = painter.device() ? painter.device()->logicalDpiX() : 96.0;
    renderPage(painter, page, dpi / 25.4);
}

void ReportRenderer::renderPage(QPainter &painter, const ReportPreparedPage &page, double dotsPerMm)
{
    const DeviceMap map{QPointF(page.marginsMm.left(), page.marginsMm.top()), dotsPerMm};
    painter.save();
    // Set inside save and restore, so the caller's render hints come back afterwards.
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (const auto &o : page.objects) {
        switch (o->kind()) {
        case ReportObject::Kind::Memo: drawMemo(painter, map, static_cast<const ReportMemo &>(*o)); break;
        case ReportObject::Kind::Picture: drawPicture(painter, map, static_cast<const ReportPicture &>(*o)); break;
        case ReportObject::Kind::Shape: drawShape(painter, map, static_cast<const ReportShape &>(*o)); break;
        case ReportObject::Kind::Line: drawLine(painter, map, static_cast<const ReportLine &>(*o)); break;
        case ReportObject::Kind::Band: break; // prepared pages hold no bands
        }
    }
    painter.restore();
}

// Example: A4 at 96 dpi is ceil(793.7) x ceil(1122.5) = 794 x 1123 pixels. The dots per metre are
// stored so the image reports this dpi back to drawMemo's font scaling.
QImage ReportRenderer::renderImage(const ReportPreparedPage &page, double dpi)
{
    const double dotsPerMm = dpi / 25.4;
    QImage img(int(std::ceil(page.paperMm.width() * dotsPerMm)), int(std::ceil(page.paperMm.height() * dotsPerMm)),
               QImage::Format_RGB32);
    img.setDotsPerMeterX(qRound(dotsPerMm * 1000.0));
    img.setDotsPerMeterY(qRound(dotsPerMm * 1000.0));
    img.fill(Qt::white);
    QPainter painter(&img);
    renderPage(painter, page, dotsPerMm);
    return img;
}

QPageLayout ReportRenderer::pageLayout(const ReportPreparedPage &page)
{
    // The size is orientedPaper's result for portrait; the actual orientation is then given to
    // QPageLayout from page.orientation. Margins are zero, matching positions taken from the
    // paper's corner.
    const QPageSize size(orientedPaper(page.paperMm, ReportOrientation::Portrait), QPageSize::Millimeter);
    return QPageLayout(size,
                       page.orientation == ReportOrientation::Landscape ? QPageLayout::Landscape
                                                                        : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

// The first page's layout is set before the painter begins, and each later page's layout is set
// before newPage so every page gets its own paper size and orientation. An empty list yields a
// document with no pages drawn.
void ReportRenderer::writePdf(QIODevice *device, const std::vector<ReportPreparedPage> &pages, const QString &title,
                              int dpi)
{
    QPdfWriter writer(device);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Velmarin"));
    writer.setResolution(dpi);
    if (!pages.empty())
        writer.setPageLayout(pageLayout(pages.front()));
    QPainter painter(&writer);
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            writer.setPageLayout(pageLayout(pages[i]));
            writer.newPage();
        }
        // Renders at the writer's resolution, the dpi set above.
        renderPage(painter, pages[i]);
    }
}
