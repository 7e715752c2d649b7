#pragma once
#include "platform/report/ReportPage.h"
#include "platform/report/ReportPreparedPage.h"

#include <QDate>
#include <vector>

// Turns a report page into prepared pages: free objects print once on the
// first page at their stored place; bands follow one another down the page,
// and a band that may split continues on the next page.
class ReportPreparer
{
public:
    static std::vector<ReportPreparedPage> prepare(const ReportPage &page);

    // Evaluates a stored text: "[DATE]" (any letter case) becomes the given date
    // in the short date format; anything else, brackets included, stays as written.
    static QString evaluate(const QString &text, const QDate &today);
};
