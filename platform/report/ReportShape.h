#pragma once
#include "platform/report/ReportObject.h"

#include <QColor>

// A rectangle filled with one colour and outlined 1 unit wide in another.
class ReportShape : public ReportObject
{
public:
    ReportShape(QString name, const QRectF &mm, const QColor &fill, const QColor &frame);
    std::unique_ptr<ReportObject> clone() const override;

    QColor fill() const { return m_fill; }
    QColor frame() const { return m_frame; }

private:
    QColor m_fill;
    QColor m_frame;
};
