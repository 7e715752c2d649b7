/*
 * Returns the installed output when one is set, else a static SystemReportOutput created on first
 * use.
 */
#include "platform/report/ReportOutput.h"

#include "platform/report/SystemReportOutput.h"

namespace {
ReportOutput *g_installed = nullptr;
}

ReportOutput &ReportOutput::instance()
{
    static SystemReportOutput system;
    return g_installed ? *g_installed : system;
}

void ReportOutput::setInstance(ReportOutput *output)
{
    g_installed = output;
}
