#pragma once
#include "platform/report/ReportObject.h"
#include "platform/report/ReportObjectList.h"

#include <vector>

// A band of a banded page. Its objects lie relative to the band's top-left
// corner. The preparation lays bands out one under the other: the report
// title at the top of the first page, the master data (printed rowCount
// times, without a data source) and its footer right after it.
class ReportBand : public ReportObject, public ReportObjectList
{
public:
    enum class Type { ReportTitle, MasterData, Footer };

    ReportBand(QString name, Type type, double heightMm);
    std::unique_ptr<ReportObject> clone() const override;

    Type type() const { return m_type; }

    int rowCount() const { return m_rowCount; }
    void setRowCount(int rows) { m_rowCount = rows; }
    // Whether the band may continue on the next page when it does not fit.
    bool allowSplit() const { return m_allowSplit; }
    void setAllowSplit(bool allow) { m_allowSplit = allow; }


private:
    ReportBand(const ReportBand &other);

    Type m_type;
    int m_rowCount = 1;
    bool m_allowSplit = false;
};
