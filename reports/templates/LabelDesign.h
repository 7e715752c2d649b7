#pragma once
#include "sheets/LabelSize.h"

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

    // How the filled objects are named: on a sheet after the composer's slot
    // controls (imgProdotto_A, titNome_A, titTitolo01_A...), on the card
    // sampler after the size (imgFoto_P, txtNome_P, txtTitolo01_P...).
    enum class Naming { Sheet, Sampler };

    static const LabelDesign &forSize(LabelSize size);

    LabelSize size;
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
    // corner at boxTopLeft (mm from the printable area) and names ending in "_" + suffix.
    void place(ReportPage &page, const QPointF &boxTopLeft, QChar suffix, Naming naming) const;
};
