#pragma once
#include "platform/report/PrintSystem.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/ReportPreparedPage.h"

#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

// The real output: the system print dialog and printer (PrintSystem), and
// ReportPreviewWindow.
class SystemReportOutput : public ReportOutput
{
public:
    void print(const Report &report) override;
    void preview(const Report &report) override;

    // Prints pages after the system print dialog; false when nothing was
    // printed. A print that cannot reach its printer or file shows why (an
    // error notice) and prints nothing; a cancelled dialog shows nothing.
    static bool printPages(const std::vector<ReportPreparedPage> &pages, const QString &jobName,
                           QWidget *parent = nullptr);
    // The report's prepared pages, or freshly built ones when it was not prepared.
    static std::vector<ReportPreparedPage> pagesOf(const Report &report);

    using Target = PrintSystem::Target;
    // Why the target cannot take the print (the message to show), or an empty
    // string when it can: a named PDF file, or a printer the print system offers.
    static QString targetProblem(const Target &target, const QStringList &installedPrinters);
    // The message for a print that was sent but did not arrive.
    static QString printFailure(const Target &target);
};
