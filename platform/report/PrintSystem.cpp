#include "platform/report/PrintSystem.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#ifdef VELMARIN_CUPS
#include <cups/cups.h>
#endif

namespace {

class QtPrintSystem : public PrintSystem
{
public:
    bool exec(QPrinter &printer, QWidget *parent) override
    {
        QPrintDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }

    QStringList installedPrinters() override { return QPrinterInfo::availablePrinterNames(); }

    QString jobRefusal() override
    {
#ifdef VELMARIN_CUPS
        // Qt hands the job to CUPS on the painter's end and ignores the answer;
        // the answer is still the thread's last CUPS status.
        if (cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE)
            return QString::fromLocal8Bit(cupsLastErrorString());
#endif
        return {};
    }
};

PrintSystem *g_installed = nullptr;

} // namespace

PrintSystem::Target PrintSystem::targetOf(const QPrinter &printer)
{
    return {printer.outputFormat() == QPrinter::PdfFormat, printer.outputFileName(), printer.printerName()};
}

PrintSystem &PrintSystem::instance()
{
    static QtPrintSystem real;
    return g_installed ? *g_installed : real;
}

void PrintSystem::setInstance(PrintSystem *system)
{
    g_installed = system;
}
