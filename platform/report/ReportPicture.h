#pragma once
#include "platform/report/ReportObject.h"

#include <QImage>

// A picture object: the picture is scaled by one factor to the largest size
// that fits the box and centred in it; without a picture nothing is drawn.
class ReportPicture : public ReportObject
{
public:
    ReportPicture(QString name, const QRectF &mm, const QImage &stored = {});
    std::unique_ptr<ReportObject> clone() const override;

    const QImage &picture() const { return m_picture; }
    // The object keeps its own copy: later changes to the source never reach it.
    void setPicture(const QImage &picture);

private:
    QImage m_picture;
};
