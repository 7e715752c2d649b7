#pragma once
#include <QStringList>

class QPrinter;
class QWidget;

// The system print dialog and the printers the system knows: the outside part
// of printing. The program uses PrintSystem::instance(); tests install a double
// that chooses a printer or a file, or cancels, without a print system.
class PrintSystem
{
public:
    virtual ~PrintSystem() = default;

    // Shows the system print dialog for the printer; false when the user cancelled it.
    virtual bool exec(QPrinter &printer, QWidget *parent) = 0;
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
