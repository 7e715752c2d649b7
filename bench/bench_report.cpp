// links: vtemplates
// Fills, prepares and renders the small-label sheet (12 photos of 366 × 274)
// to PDF and to a 300 dpi image, and prints the milliseconds per sheet.
#include "bench/SmallSheet.h"
#include "platform/report/ReportRenderer.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <cstdio>

int main(int argc, char **argv)
{
    // Defaults to the offscreen platform unless the caller chose one, so the benchmark runs
    // without a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const std::vector<QImage> photos = SmallSheet::photos();

    constexpr int Runs = 10;
    double fillMs = 0, pdfMs = 0, imageMs = 0;
    qint64 pdfBytes = 0;
    // Each run times fill, PDF and image separately; the sums are divided by Runs when printed,
    // giving means.
    for (int run = 0; run < Runs; ++run) {
        QElapsedTimer t;
        t.start();
        std::unique_ptr<Report> r = SmallSheet::filled(photos);
        // Filling and preparing are timed together; prepare produces the preparedPages that both
        // renders read.
        r->prepare();
        fillMs += double(t.nsecsElapsed()) / 1e6;

        t.restart();
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        ReportRenderer::writePdf(&pdf, r->preparedPages(), r->name());
        pdfMs += double(t.nsecsElapsed()) / 1e6;
        // Only the last run's PDF size is kept for the report.
        pdfBytes = pdf.size();

        t.restart();
        // Only the first prepared page is rendered at 300 dpi.
        const QImage img = ReportRenderer::renderImage(r->preparedPages().front(), 300);
        imageMs += double(t.nsecsElapsed()) / 1e6;
        // A null image ends the program with code 1 before anything is printed.
        if (img.isNull())
            return 1;
    }
    std::printf("small sheet, 12 photos 366x274, mean of %d runs\n", Runs);
    std::printf("  fill + prepare     %8.2f ms/sheet\n", fillMs / Runs);
    std::printf("  render to PDF      %8.2f ms/sheet (%lld bytes)\n", pdfMs / Runs, static_cast<long long>(pdfBytes));
    std::printf("  render to 300 dpi  %8.2f ms/sheet\n", imageMs / Runs);
    // The total is the sum of the three per-sheet means.
    std::printf("  total              %8.2f ms/sheet\n", (fillMs + pdfMs + imageMs) / Runs);
    return 0;
}
