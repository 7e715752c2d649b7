/*
 * Adds the orange title band, with its rule, and the footer rule and band that every label
 * template shares. The header is added first and the footer last, around the labels the caller
 * places in between.
 */
#include "reports/templates/TemplateFurniture.h"

#include "platform/report/ReportLine.h"
#include "platform/report/ReportMemo.h"
#include "platform/report/ReportPage.h"

namespace {

ReportMemo::Style band(double pt)
{
    ReportMemo::Style s;
    s.fontName = QStringLiteral("Arial");
    s.fontSizePt = pt;
    s.fontColor = Qt::white;
    s.fill = QColor(0xFF, 0x8C, 0x00); // dark orange
    s.hAlign = ReportMemo::HAlign::Center;
    s.vAlign = ReportMemo::VAlign::Center;
    s.wordWrap = true;
    return s;
}

} // namespace

void TemplateFurniture::addHeader(ReportPage &page, const QString &title, double ruleTop)
{
    // The band runs from 2 to 188 mm across and from 3 to 12 mm down; each caller chooses where
    // the rule lies below it.
    page.add<ReportMemo>(QStringLiteral("txtTitolo"), QRectF(2, 3, 186, 9), band(16), title);
    page.add<ReportLine>(QStringLiteral("linSepara01"), 2, ruleTop, 186);
}

void TemplateFurniture::addFooter(ReportPage &page)
{
    // The rule at 265 mm and the band from 269 to 275 mm are the same on every template.
    page.add<ReportLine>(QStringLiteral("linSepara02"), 3, 265, 185);
    page.add<ReportMemo>(QStringLiteral("txtCalce"), QRectF(3, 269, 185, 6), band(10),
                         QStringLiteral("Termine scheda"));
}
