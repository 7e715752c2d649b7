#pragma once
#include "platform/report/ReportOutput.h"
#include "platform/report/ReportPreparedPage.h"

#include <QString>
#include <vector>

// Test double of the report output: records what would have been printed or
// previewed. Installs itself while it lives.
class FakeReportOutput : public ReportOutput
{
public:
    enum class Kind { Print, Preview };

    struct Call
    {
        Kind kind;
        QString reportName;
        std::vector<ReportPreparedPage> pages; // what the user would have seen
    };

    FakeReportOutput();
    ~FakeReportOutput() override;
    FakeReportOutput(const FakeReportOutput &) = delete;
    FakeReportOutput &operator=(const FakeReportOutput &) = delete;

    void print(const Report &report) override;
    void preview(const Report &report) override;

    const std::vector<Call> &calls() const { return m_calls; }
    int printCount() const;
    int previewCount() const;
    // The last call's pages; empty when nothing was output.
    std::vector<ReportPreparedPage> lastPages() const;

private:
    void record(Kind kind, const Report &report);

    std::vector<Call> m_calls;
};
