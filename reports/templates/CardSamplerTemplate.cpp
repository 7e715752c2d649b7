/*
 * Builds the card sampler report on one page: the shared header with its rule at 16 mm, one label
 * of each size at a fixed box, a rule and a note line, then the shared footer. Each label is
 * placed by its size's design and named by its size letter, so its objects end in "_P", "_M" or
 * "_G".
 */
#include "reports/templates/CardSamplerTemplate.h"

#include "platform/report/ReportLine.h"
#include "reports/templates/LabelDesign.h"
#include "reports/templates/TemplateFurniture.h"

namespace {

struct SamplerLabel
{
    LabelSize size;
    // Top-left corner of the label's box, in mm from the printable area.
    QPointF box;
};

// In stored order: small top left, medium to its right and lower, large below.
const SamplerLabel Labels[] = {
    {LabelSize::P, QPointF(10, 26)}, {LabelSize::M, QPointF(111, 66)}, {LabelSize::G, QPointF(10, 134)}};

} // namespace

std::unique_ptr<Report> CardSamplerTemplate::create()
{
    auto report = std::make_unique<Report>(QStringLiteral("Scheda formati etichette"));
    ReportPage &page = report->reportPage();
    TemplateFurniture::addHeader(page, QStringLiteral("ETICHETTE DI FORMATO PICCOLO, MEDIO E GRANDE"), 16);
    // Labels go on in table order, so the small label's objects come first; the medium outline,
    // for example, is named imgSagoma_M and starts at (111, 66).
    for (const SamplerLabel &l : Labels)
        LabelDesign::forSize(l.size).place(page, l.box, SlotNames::Label::sampler(labelSize(l.size).sizeLetter()));

    // The rule at 255 mm and the 6 mm note from 257 to 263 both sit above the footer's rule at
    // 265.
    page.add<ReportLine>(QStringLiteral("Line1"), 3, 255, 185);
    ReportMemo::Style note;
    note.fontName = QStringLiteral("Arial");
    note.fontSizePt = 10;
    note.hAlign = ReportMemo::HAlign::Left;
    note.vAlign = ReportMemo::VAlign::Center;
    note.wordWrap = false;
    page.add<ReportMemo>(QStringLiteral("txtNote"), QRectF(3, 257, 185, 6), note);
    TemplateFurniture::addFooter(page);
    return report;
}
