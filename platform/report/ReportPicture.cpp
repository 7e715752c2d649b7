#include "platform/report/ReportPicture.h"

ReportPicture::ReportPicture(QString name, const QRectF &mm, const QImage &stored)
    : ReportObject(Kind::Picture, std::move(name), mm), m_picture(stored)
{
}

std::unique_ptr<ReportObject> ReportPicture::clone() const
{
    return std::unique_ptr<ReportObject>(new ReportPicture(*this));
}

void ReportPicture::setPicture(const QImage &picture)
{
    // QImage shares its pixels until either side writes, which is a copy as far
    // as anyone can observe.
    m_picture = picture;
}
