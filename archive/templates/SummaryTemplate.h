#pragma once
#include "platform/report/Report.h"

#include <memory>

// "Riepilogo dati": the printed list of a card search. A4 landscape with a
// title band, one master data band holding the memo txtRiepilogo (one line
// per result, Courier New 8 pt, no wrap; it continues on further pages) and
// a footer band with the print date.
class SummaryTemplate
{
public:
    static std::unique_ptr<Report> create();

    // Height of one line of txtRiepilogo in report units (3.3925 mm): the
    // summary print sizes the memo by it, and the memo's lines are laid out
    // at the same pitch, so N lines fill exactly the N lines' height.
    static constexpr double LineUnits = 12.822;
};
