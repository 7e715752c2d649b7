#pragma once
#include "platform/report/ReportObject.h"

// A horizontal black rule, 1 unit wide, along the top of its box (no height).
class ReportLine : public ReportObject
{
public:
    ReportLine(QString name, double leftMm, double topMm, double widthMm);
    std::unique_ptr<ReportObject> clone() const override;
};
