#pragma once
#include "platform/report/PrintSystem.h"

#include <QPrinter>
#include <QString>
#include <QStringList>

// Test double of the print system: the print dialog is answered as prepared
// (a printer by name, a PDF file, or a cancel) and the printers and the job's
// fate are as the test says. A print to a printer is painted into the spool
// file, a PDF file, so that the test sees what reached the printer. Installs
// itself while it lives.
class ScriptedPrintSystem : public PrintSystem
{
public:
    enum class Answer { Printer, PdfFile, Cancel };

    ScriptedPrintSystem() { PrintSystem::setInstance(this); }
    ~ScriptedPrintSystem() override { PrintSystem::setInstance(nullptr); }
    ScriptedPrintSystem(const ScriptedPrintSystem &) = delete;
    ScriptedPrintSystem &operator=(const ScriptedPrintSystem &) = delete;

    bool exec(QPrinter &printer, QWidget *) override
    {
        ++dialogs;
        if (answer == Answer::Cancel)
            return false;
        // A printer's print goes to the spool file: Qt takes no printer name where none is installed.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(answer == Answer::PdfFile ? target : spool);
        return true;
    }
    Target targetOf(const QPrinter &printer) override
    {
        if (answer == Answer::Printer)
            return {false, {}, target};
        return PrintSystem::targetOf(printer);
    }
    QStringList installedPrinters() override { return printers; }
    QString jobRefusal() override { return refusal; }

    Answer answer = Answer::Cancel;
    QString target;      // the printer's name or the file's path
    QString spool;       // where a print to the printer is painted
    QStringList printers; // what the print system offers
    QString refusal;     // non-empty: the print system refuses every job
    int dialogs = 0;
};
