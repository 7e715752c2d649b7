/*
 * Stores the kind, name and millimetre box, and converts the height to and from report units
 * through ReportUnits.
 */
#include "platform/report/ReportObject.h"

#include "platform/report/ReportUnits.h"

ReportObject::ReportObject(Kind kind, QString name, const QRectF &mm)
    : m_kind(kind), m_name(std::move(name)), m_rect(mm)
{
}

double ReportObject::heightUnits() const
{
    return ReportUnits::fromMm(m_rect.height());
}

void ReportObject::setHeightUnits(double units)
{
    m_rect.setHeight(ReportUnits::toMm(units));
}
