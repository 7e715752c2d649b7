/*
 * Records each print or preview handed to the report output, in order, with the pages it would
 * have output; it is the installed output only between its construction and its destruction.
 */
#include "platform/testing/FakeReportOutput.h"

#include "platform/report/Report.h"

#include <algorithm>

FakeReportOutput::FakeReportOutput()
{
    ReportOutput::setInstance(this);
}

FakeReportOutput::~FakeReportOutput()
{
    ReportOutput::setInstance(nullptr);
}

void FakeReportOutput::print(const Report &report)
{
    record(Kind::Print, report);
}

void FakeReportOutput::preview(const Report &report)
{
    record(Kind::Preview, report);
}

void FakeReportOutput::record(Kind kind, const Report &report)
{
    // As the real output: the prepared pages, or fresh ones if never prepared.
    m_calls.push_back({kind, report.name(),
                       report.preparedPages().empty() ? report.buildPages() : report.preparedPages()});
}

int FakeReportOutput::printCount() const
{
    // Counts by kind over the whole call list, so previews never add to the print count.
    return int(std::count_if(m_calls.begin(), m_calls.end(), [](const Call &c) { return c.kind == Kind::Print; }));
}

int FakeReportOutput::previewCount() const
{
    return int(std::count_if(m_calls.begin(), m_calls.end(), [](const Call &c) { return c.kind == Kind::Preview; }));
}

std::vector<ReportPreparedPage> FakeReportOutput::lastPages() const
{
    // Returns a copy, so later calls leave pages a test already holds unchanged.
    return m_calls.empty() ? std::vector<ReportPreparedPage>() : m_calls.back().pages;
}
