/*
 * Builds a Shape-kind object carrying its fill and frame colours, and copies it whole for clone.
 */
#include "platform/report/ReportShape.h"

ReportShape::ReportShape(QString name, const QRectF &mm, const QColor &fill, const QColor &frame)
    : ReportObject(Kind::Shape, std::move(name), mm), m_fill(fill), m_frame(frame)
{
}

std::unique_ptr<ReportObject> ReportShape::clone() const
{
    return std::unique_ptr<ReportObject>(new ReportShape(*this));
}
