#pragma once
#include <QString>

class ReportPage;

// The header and footer bands shared by the sheet templates and the card
// sampler: orange title band with its rule, rule and orange footer band.
class TemplateFurniture
{
public:
    static void addHeader(ReportPage &page, const QString &title, double ruleTop);
    static void addFooter(ReportPage &page);
};
