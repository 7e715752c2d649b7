#pragma once
#include "platform/report/Report.h"
#include "sheets/LabelSize.h"

#include <memory>

// The label sheet templates: "Etichette formato grande" (G, 4 labels),
// "Etichette formato medio" (M, 9) and "Etichette formato piccolo" (P, 12).
// Each is a fresh copy: a dialog fills its own and throws it away.
class SheetTemplate
{
public:
    static std::unique_ptr<Report> create(LabelSize size);
};
