/*
 * Sends reports to the system printer or to the preview window. print and preview get their pages
 * from pagesOf, which uses the report's prepared pages when it has any and builds them otherwise.
 * printPages runs the print dialog through PrintSystem, checks the chosen printer or file with
 * targetProblem, and draws each page full-page through ReportRenderer. If the job could not start
 * or was not taken, it shows the message from printFailure. All error messages end with
 * kNotPrinted.
 */
#include "platform/report/SystemReportOutput.h"

#include "platform/Messages.h"
#include "platform/report/PrintSystem.h"
#include "platform/report/Report.h"
#include "platform/report/ReportPreviewWindow.h"
#include "platform/report/ReportRenderer.h"

#include <QApplication>
#include <QPainter>
#include <QPrinter>

namespace {

// Starts with a space so it can be appended straight after a sentence.
const QString kNotPrinted = QStringLiteral(" La stampa non è stata eseguita.");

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
    // Returns a copy either way; an empty prepared list counts as not prepared.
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

QString SystemReportOutput::targetProblem(const Target &target, const QStringList &installedPrinters)
{
    // A file target needs only a file name that is not blank.
    if (target.toFile) {
        if (target.fileName.trimmed().isEmpty())
            return QStringLiteral("Attenzione: non è stato scelto il file in cui stampare.") + kNotPrinted;
        return {};
    }
    const QString &name = target.printerName;
    if (name.trimmed().isEmpty())
        return QStringLiteral("Attenzione: non è stata scelta nessuna stampante oppure il sistema di stampa non "
                              "risponde.") + kNotPrinted;
    // The name must appear exactly in the list of installed printers; a blank or unknown printer
    // yields a message.
    if (!installedPrinters.contains(name))
        return QStringLiteral("Attenzione: la stampante \"%1\" non è raggiungibile.").arg(name) + kNotPrinted;
    return {};
}

QString SystemReportOutput::printFailure(const Target &target)
{
    if (target.toFile)
        return QStringLiteral("Attenzione: impossibile scrivere il file \"%1\".").arg(target.fileName) + kNotPrinted;
    return QStringLiteral("Attenzione: la stampante \"%1\" ha rifiutato la stampa.").arg(target.printerName)
           + kNotPrinted;
}

bool SystemReportOutput::printPages(const std::vector<ReportPreparedPage> &pages, const QString &jobName,
                                    QWidget *parent)
{
    // With no pages, returns false without opening the dialog.
    if (pages.empty())
        return false;
    PrintSystem &system = PrintSystem::instance();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(jobName);
    // Set before the dialog so it starts with the first page's paper and orientation.
    applyLayout(printer, pages.front());
    // A cancelled dialog returns false with no message.
    if (!system.exec(printer, parent))
        return false;
    // Qt would "print" to a printer that is not there and call it done.
    const Target target = system.targetOf(printer);
    const QString problem = targetProblem(target, system.installedPrinters());
    if (!problem.isEmpty()) {
        Messages::error(problem);
        return false;
    }
    printer.setFullPage(true); // our positions count from the paper's corner
    QPainter painter;
    // If the printer or file cannot be opened, the failure message is shown and nothing is drawn.
    if (!painter.begin(&printer)) {
        Messages::error(printFailure(target));
        return false;
    }
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            // Each later page gets its own paper before newPage starts it.
            applyLayout(printer, pages[i]);
            printer.newPage();
        }
        ReportRenderer::renderPage(painter, pages[i]);
    }
    const bool ended = painter.end();
    // A refusal reported by the print system is checked only for printers, not for file output.
    const bool refused = !target.toFile && !system.jobRefusal().isEmpty();
    if (!ended || refused || printer.printerState() == QPrinter::Error
        || printer.printerState() == QPrinter::Aborted) {
        Messages::error(printFailure(target));
        return false;
    }
    return true;
}
