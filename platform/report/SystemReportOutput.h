#pragma once
#include "platform/report/ReportOutput.h"
#include "platform/report/ReportPreparedPage.h"

#include <QString>
#include <vector>

class QWidget;

// The real output: Qt's print dialog and printer, and ReportPreviewWindow.
class SystemReportOutput : public ReportOutput
{
public:
    void print(const Report &report) override;
    void preview(const Report &report) override;

    // Prints pages after the system print dialog; false when nothing was printed.
    static bool printPages(const std::vector<ReportPreparedPage> &pages, const QString &jobName,
                           QWidget *parent = nullptr);
    // The report's prepared pages, or freshly built ones when it was not prepared.
    static std::vector<ReportPreparedPage> pagesOf(const Report &report);
};
