#pragma once
#include "platform/report/ReportPreparedPage.h"

#include <QImage>
#include <QPageLayout>

class QIODevice;
class QPainter;

// Draws prepared pages. The one drawing routine behind the preview window,
// the printer and the files written by tests: millimetres become device
// units here and nowhere else.
class ReportRenderer
{
public:
    // Draws the page with the paper's top-left corner at the painter's origin,
    // at the resolution of the painter's device.
    static void renderPage(QPainter &painter, const ReportPreparedPage &page);
    // The same at an explicit scale, in device units per millimetre.
    static void renderPage(QPainter &painter, const ReportPreparedPage &page, double dotsPerMm);

    // The page as an image on white paper at the given resolution.
    static QImage renderImage(const ReportPreparedPage &page, double dpi);
    // All pages as a PDF document.
    static void writePdf(QIODevice *device, const std::vector<ReportPreparedPage> &pages, const QString &title,
                         int dpi = 600);

    // The paper of a page, without margins, as the printer and PDF writer want it.
    static QPageLayout pageLayout(const ReportPreparedPage &page);
};
