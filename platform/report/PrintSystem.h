#pragma once
#include <QString>
#include <QStringList>

class QPrinter;
class QWidget;

// The system print dialog and the printers the system knows: the outside part
// of printing. The program uses PrintSystem::instance(); tests install a double
// that chooses a printer or a file, or cancels, without a print system.
class PrintSystem
{
public:
    // Where the print dialog sends the print.
    struct Target
    {
        bool toFile = false; // a PDF file rather than a printer
        QString fileName;
        QString printerName;
    };

    virtual ~PrintSystem() = default;

    // Shows the system print dialog for the printer; false when the user cancelled it.
    virtual bool exec(QPrinter &printer, QWidget *parent) = 0;
    // Where the printer, as the dialog left it, sends the print.
    virtual Target targetOf(const QPrinter &printer);
    // The names of the printers the print system offers now; empty when it has
    // none or does not answer.
    virtual QStringList installedPrinters() = 0;
    // After a print to a printer: why the print system refused the job, or an
    // empty string when it took it.
    virtual QString jobRefusal() = 0;

    static PrintSystem &instance();
    // Installs a double (not owned); nullptr restores the real one.
    static void setInstance(PrintSystem *system);
};
