#include "platform/report/SystemReportOutput.h"

#include "platform/report/Report.h"
#include "platform/report/ReportPreviewWindow.h"
#include "platform/report/ReportRenderer.h"

#include <QApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace {
// Size and orientation only: the printer keeps its own margins, which full-page
// mode ignores when drawing.
void applyLayout(QPrinter &printer, const ReportPreparedPage &page)
{
    const QPageLayout layout = ReportRenderer::pageLayout(page);
    printer.setPageSize(layout.pageSize());
    printer.setPageOrientation(layout.orientation());
}
} // namespace

std::vector<ReportPreparedPage> SystemReportOutput::pagesOf(const Report &report)
{
    return report.preparedPages().empty() ? report.buildPages() : report.preparedPages();
}

void SystemReportOutput::print(const Report &report)
{
    printPages(pagesOf(report), report.name(), QApplication::activeWindow());
}

void SystemReportOutput::preview(const Report &report)
{
    ReportPreviewWindow window(report.name(), pagesOf(report), QApplication::activeWindow());
    window.exec();
}

bool SystemReportOutput::printPages(const std::vector<ReportPreparedPage> &pages, const QString &jobName,
                                    QWidget *parent)
{
    if (pages.empty())
        return false;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(jobName);
    applyLayout(printer, pages.front());
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    printer.setFullPage(true); // our positions count from the paper's corner
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            applyLayout(printer, pages[i]);
            printer.newPage();
        }
        ReportRenderer::renderPage(painter, pages[i]);
    }
    return painter.end();
}
