#pragma once
#include "platform/report/Report.h"
#include "sheets/LabelSize.h"

#include <memory>

// "Scheda formati etichette": the current card once in each label size
// (small, medium, large) with its note, on one A4 page.
class CardSamplerTemplate
{
public:
    static std::unique_ptr<Report> create();
};
