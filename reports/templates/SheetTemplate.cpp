#include "reports/templates/SheetTemplate.h"

#include "reports/templates/LabelDesign.h"
#include "reports/templates/TemplateFurniture.h"

#include <QPointF>
#include <vector>

namespace {

// Where the labels of a size lie on paper. The grid is the template's own:
// it does not follow the arrangement of the slots on the composer's screen.
struct SheetInfo
{
    const char *title;
    double upperRuleTop;
    std::vector<double> columns; // label box lefts
    std::vector<double> rows;    // label box tops
};

const SheetInfo &info(LabelSize size)
{
    static const SheetInfo sheets[] = {
        {"ETICHETTE DI FORMATO GRANDE", 16, {6, 105}, {21, 147}},
        {"ETICHETTE DI FORMATO MEDIO", 16, {3, 66, 129}, {19, 102, 184}},
        {"ETICHETTE DI FORMATO PICCOLO", 15, {5, 68, 130}, {19, 80, 141, 202}},
    };
    return sheets[size_t(size)];
}

// Top-left corners of the label boxes in slot order A, B, C... (mm from the
// printable area).
std::vector<QPointF> labelBoxes(LabelSize size)
{
    const SheetInfo &s = info(size);
    std::vector<QPointF> boxes;
    for (double top : s.rows) {
        for (double left : s.columns)
            boxes.emplace_back(left, top);
    }
    return boxes;
}

} // namespace

std::unique_ptr<Report> SheetTemplate::create(LabelSize size)
{
    const SheetInfo &s = info(size);
    auto report = std::make_unique<Report>(QString::fromUtf8(labelSize(size).templateName));
    ReportPage &page = report->reportPage();
    TemplateFurniture::addHeader(page, QString::fromUtf8(s.title), s.upperRuleTop);
    const LabelDesign &design = LabelDesign::forSize(size);
    const std::vector<QPointF> boxes = labelBoxes(size);
    const QString letters = labelSize(size).slotLetters();
    for (size_t i = 0; i < boxes.size(); ++i)
        design.place(page, boxes[i], SlotNames::Label::slot(letters.at(qsizetype(i))));
    TemplateFurniture::addFooter(page);
    return report;
}
