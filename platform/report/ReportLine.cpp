/*
 * Constructs horizontal rules as zero-height boxes and copies them through clone.
 */
#include "platform/report/ReportLine.h"

ReportLine::ReportLine(QString name, double leftMm, double topMm, double widthMm)
    : ReportObject(Kind::Line, std::move(name), QRectF(leftMm, topMm, widthMm, 0.0))
{
}

std::unique_ptr<ReportObject> ReportLine::clone() const
{
    return std::unique_ptr<ReportObject>(new ReportLine(*this));
}
