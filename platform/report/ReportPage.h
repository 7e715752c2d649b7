#pragma once
#include "platform/report/ReportObject.h"
#include "platform/report/ReportObjectList.h"
#include "platform/report/ReportOrientation.h"

#include <QMarginsF>
#include <QSizeF>
#include <vector>

// A page of a report template: the data page (empty) or the report page that
// holds the objects, drawn in the order they were added.
// Top-level objects in stored order (objects()); bands among them hold their own.
class ReportPage : public ReportObjectList
{
public:
    enum class Kind { Data, Report };

    // An A4 report page (paper code 9) with 10 mm margins.
    static std::unique_ptr<ReportPage> a4(QString name, ReportOrientation orientation);
    // The empty data page, 1000 × 1000 units.
    static std::unique_ptr<ReportPage> dataPage(QString name);

    ReportPage(Kind kind, QString name, const QSizeF &portraitPaperMm, const QMarginsF &marginsMm, int paperCode,
               ReportOrientation orientation);
    ReportPage(const ReportPage &) = delete;
    ReportPage &operator=(const ReportPage &) = delete;

    Kind kind() const { return m_kind; }
    const QString &name() const { return m_name; }
    int paperCode() const { return m_paperCode; }
    QMarginsF margins() const { return m_margins; }

    ReportOrientation orientation() const { return m_orientation; }
    // Width and height swap with the orientation; the margins stay.
    void setOrientation(ReportOrientation orientation) { m_orientation = orientation; }
    QSizeF paperSize() const;       // mm, as oriented
    QSizeF printableSize() const;   // mm, paper less margins


private:
    Kind m_kind;
    QString m_name;
    QSizeF m_portraitPaper;
    QMarginsF m_margins;
    int m_paperCode;
    ReportOrientation m_orientation;
};
