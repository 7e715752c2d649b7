#pragma once
#include "sheets/LabelSize.h"
#include "sheets/SlotNames.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <array>

class ReportPage;

// The arrangement inside one label box, in mm from the box's top-left corner:
// outline, photo, four bars, the name and eight title/value rows. One design
// per label size, placed at every label box of the sheets and the sampler.
class LabelDesign
{
public:
    struct Row
    {
        double y;
        double height;
        double fontPt;
        bool bold;
        QColor color;
    };

    static const LabelDesign &forSize(LabelSize size);

    QSizeF box;
    QRectF photo;
    double barX;
    double barWidth;
    std::array<double, 4> barY; // blue, blue, blue, red
    double nameY;
    double nameHeight;
    double nameFontPt;
    bool nameBold;
    std::array<Row, 8> rows;
    double titleX;
    double titleWidth;
    double valueX;
    double valueWidth;

    // Adds the label's objects to the page, outline first, with the box's
    // corner at boxTopLeft (mm from the printable area): the filled ones
    // named as `names` says (a sheet's slot or a size on the card sampler),
    // the outline and the bars with the same ending.
    void place(ReportPage &page, const QPointF &boxTopLeft, const SlotNames::Label &names) const;
};
