#pragma once
#include "platform/report/ReportObject.h"
#include "platform/report/ReportOrientation.h"

#include <QMarginsF>
#include <QSizeF>
#include <memory>
#include <vector>

// One page of a prepared report: copies of the objects to draw, in drawing
// order, placed in mm from the top-left corner of the printable area, with
// every text already evaluated. Copying a page shares the (immutable) objects.
struct ReportPreparedPage
{
    QSizeF paperMm;
    QMarginsF marginsMm;
    ReportOrientation orientation = ReportOrientation::Portrait;
    std::vector<std::shared_ptr<const ReportObject>> objects;
};
