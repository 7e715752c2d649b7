#pragma once
#include <QSizeF>

#include <algorithm>

enum class ReportOrientation { Portrait, Landscape };

// A paper of the given sides as it lies in the orientation: upright, the
// short side across; lying, the long side across.
inline QSizeF orientedPaper(const QSizeF &paper, ReportOrientation orientation)
{
    const double shortSide = std::min(paper.width(), paper.height());
    const double longSide = std::max(paper.width(), paper.height());
    return orientation == ReportOrientation::Portrait ? QSizeF(shortSide, longSide) : QSizeF(longSide, shortSide);
}
