#pragma once

class Report;

// Where prepared reports go: the printer (through the system print dialog) or
// the modal preview window. Code that prints calls ReportOutput::instance();
// tests install a double that records the pages instead of showing anything.
//
// Both calls use the report's prepared pages; a report not prepared yet is
// prepared on the fly (without keeping the pages).
class ReportOutput
{
public:
    virtual ~ReportOutput() = default;

    // System print dialog, then the chosen printer; a cancel prints nothing.
    virtual void print(const Report &report) = 0;
    // The modal preview window, titled with the report's name; returns when it closes.
    virtual void preview(const Report &report) = 0;

    // The output in use: the real one unless another was installed.
    static ReportOutput &instance();
    // Installs an output (not owned); nullptr restores the real one.
    static void setInstance(ReportOutput *output);
};
