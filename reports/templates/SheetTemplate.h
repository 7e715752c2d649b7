#pragma once
#include "platform/report/Report.h"

#include <QPointF>
#include <memory>
#include <vector>

// The label sheet templates: "Etichette formato grande" (G, 4 labels),
// "Etichette formato medio" (M, 9) and "Etichette formato piccolo" (P, 12).
// Each is a fresh copy: a dialog fills its own and throws it away.
class SheetTemplate
{
public:
    static std::unique_ptr<Report> create(QChar size);

    // Top-left corners of the label boxes in slot order A, B, C... (mm from
    // the printable area).
    static std::vector<QPointF> labelBoxes(QChar size);
    // The slot letters of a size: "ABCD", "ABCDEFGHI" or "ABCDEFGHIJKL".
    static QString slotLetters(QChar size);
};
