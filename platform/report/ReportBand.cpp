/*
 * Builds bands, whose box stores only a height, and deep-copies them for prepared pages.
 */
#include "platform/report/ReportBand.h"

ReportBand::ReportBand(QString name, Type type, double heightMm)
    : ReportObject(Kind::Band, std::move(name), QRectF(0.0, 0.0, 0.0, heightMm)), m_type(type)
{
}

ReportBand::ReportBand(const ReportBand &other)
    : ReportObject(other), m_type(other.m_type), m_rowCount(other.m_rowCount), m_allowSplit(other.m_allowSplit)
{
    // Each child is cloned, so the copy owns its own objects and later fills of the original
    // cannot reach it.
    for (const auto &o : other.m_objects)
        m_objects.push_back(o->clone());
}

std::unique_ptr<ReportObject> ReportBand::clone() const
{
    return std::unique_ptr<ReportObject>(new ReportBand(*this));
}
