#pragma once
#include <QRectF>
#include <QString>
#include <memory>

// One object of a report page: memo, picture, shape, line or band.
// Geometry is kept in millimetres, relative to the printable area of the page
// (or to the band that holds the object).
class ReportObject
{
public:
    enum class Kind { Memo, Picture, Shape, Line, Band };

    virtual ~ReportObject() = default;
    ReportObject &operator=(const ReportObject &) = delete;

    Kind kind() const { return m_kind; }
    const QString &name() const { return m_name; }

    QRectF rect() const { return m_rect; }
    void setRect(const QRectF &mm) { m_rect = mm; }
    void moveTo(const QPointF &mm) { m_rect.moveTopLeft(mm); }

    double height() const { return m_rect.height(); }
    void setHeight(double mm) { m_rect.setHeight(mm); }
    // The same height in report units (1/96 inch), as fill code computes it.
    double heightUnits() const;
    void setHeightUnits(double units);

    // A deep copy; prepared pages hold copies so later fills cannot reach them.
    virtual std::unique_ptr<ReportObject> clone() const = 0;

protected:
    ReportObject(Kind kind, QString name, const QRectF &mm);
    ReportObject(const ReportObject &) = default;

private:
    Kind m_kind;
    QString m_name;
    QRectF m_rect;
};
