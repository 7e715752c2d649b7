#include "reports/templates/SheetTemplate.h"

#include "reports/templates/LabelDesign.h"
#include "reports/templates/TemplateFurniture.h"

namespace {

struct SheetInfo
{
    QChar size;
    const char *name;
    const char *title;
    double upperRuleTop;
    std::vector<double> columns; // label box lefts
    std::vector<double> rows;    // label box tops
};

const SheetInfo &info(QChar size)
{
    static const SheetInfo sheets[] = {
        {u'G', "Etichette formato grande", "ETICHETTE DI FORMATO GRANDE", 16, {6, 105}, {21, 147}},
        {u'M', "Etichette formato medio", "ETICHETTE DI FORMATO MEDIO", 16, {3, 66, 129}, {19, 102, 184}},
        {u'P', "Etichette formato piccolo", "ETICHETTE DI FORMATO PICCOLO", 15, {5, 68, 130}, {19, 80, 141, 202}},
    };
    for (const SheetInfo &s : sheets) {
        if (s.size == size.toUpper())
            return s;
    }
    return sheets[2];
}

} // namespace

std::vector<QPointF> SheetTemplate::labelBoxes(QChar size)
{
    const SheetInfo &s = info(size);
    std::vector<QPointF> boxes;
    for (double top : s.rows) {
        for (double left : s.columns)
            boxes.emplace_back(left, top);
    }
    return boxes;
}

QString SheetTemplate::slotLetters(QChar size)
{
    QString letters;
    for (size_t i = 0; i < labelBoxes(size).size(); ++i)
        letters += QChar(u'A' + char16_t(i));
    return letters;
}

std::unique_ptr<Report> SheetTemplate::create(QChar size)
{
    const SheetInfo &s = info(size);
    auto report = std::make_unique<Report>(QString::fromUtf8(s.name));
    ReportPage &page = report->reportPage();
    TemplateFurniture::addHeader(page, QString::fromUtf8(s.title), s.upperRuleTop);
    const LabelDesign &design = LabelDesign::forSize(s.size);
    const std::vector<QPointF> boxes = labelBoxes(s.size);
    const QString letters = slotLetters(s.size);
    for (size_t i = 0; i < boxes.size(); ++i)
        design.place(page, boxes[i], letters.at(qsizetype(i)), LabelDesign::Naming::Sheet);
    TemplateFurniture::addFooter(page);
    return report;
}
