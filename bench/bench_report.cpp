// links: vtemplates
// Fills, prepares and renders the small-label sheet (12 photos of 366 × 274)
// to PDF and to a 300 dpi image, and prints the milliseconds per sheet.
#include "platform/report/ReportRenderer.h"
#include "reports/templates/SheetTemplate.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <cstdio>

namespace {

QImage photo(int n)
{
    QImage img(366, 274, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 366, 274);
    g.setColorAt(0, QColor::fromHsv((n * 30) % 360, 200, 230));
    g.setColorAt(1, QColor::fromHsv((n * 30 + 120) % 360, 200, 120));
    p.fillRect(img.rect(), g);
    p.drawText(img.rect(), Qt::AlignCenter, QStringLiteral("Foto %1").arg(n));
    return img;
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    std::vector<QImage> photos;
    for (int i = 0; i < 12; ++i)
        photos.push_back(photo(i));

    constexpr int Runs = 10;
    double fillMs = 0, pdfMs = 0, imageMs = 0;
    qint64 pdfBytes = 0;
    for (int run = 0; run < Runs; ++run) {
        QElapsedTimer t;
        t.start();
        std::unique_ptr<Report> r = SheetTemplate::create(LabelSize::P);
        r->setOrientation(ReportOrientation::Portrait);
        const QString letters = labelSize(LabelSize::P).slotLetters();
        for (qsizetype i = 0; i < letters.size(); ++i) {
            const QString end = QStringLiteral("_") + letters.at(i);
            r->findPicture(QStringLiteral("imgProdotto") + end)->setPicture(photos[size_t(i)]);
            r->findMemo(QStringLiteral("titNome") + end)->setText(QStringLiteral("Articolo %1").arg(i));
            for (int n = 1; n <= 8; ++n) {
                const QString num = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
                r->findMemo(QStringLiteral("titTitolo") + num + end)->setText(QStringLiteral("Titolo %1").arg(n));
                r->findMemo(QStringLiteral("titValore") + num + end)->setText(QStringLiteral("%1,00").arg(n));
            }
        }
        r->findMemo(QStringLiteral("txtCalce"))->setText(QStringLiteral("Stampa eseguita in data 01/01/2024 alle ore 12:00:00"));
        r->prepare();
        fillMs += double(t.nsecsElapsed()) / 1e6;

        t.restart();
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        ReportRenderer::writePdf(&pdf, r->preparedPages(), r->name());
        pdfMs += double(t.nsecsElapsed()) / 1e6;
        pdfBytes = pdf.size();

        t.restart();
        const QImage img = ReportRenderer::renderImage(r->preparedPages().front(), 300);
        imageMs += double(t.nsecsElapsed()) / 1e6;
        if (img.isNull())
            return 1;
    }
    std::printf("small sheet, 12 photos 366x274, mean of %d runs\n", Runs);
    std::printf("  fill + prepare     %8.2f ms/sheet\n", fillMs / Runs);
    std::printf("  render to PDF      %8.2f ms/sheet (%lld bytes)\n", pdfMs / Runs, static_cast<long long>(pdfBytes));
    std::printf("  render to 300 dpi  %8.2f ms/sheet\n", imageMs / Runs);
    std::printf("  total              %8.2f ms/sheet\n", (fillMs + pdfMs + imageMs) / Runs);
    return 0;
}
