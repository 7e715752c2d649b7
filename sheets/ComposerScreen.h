#pragma once
#include "sheets/LabelSize.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>

// How a sheet composer lays its window out, in pixels within panContainer:
// the mock-up of one label, what differs between the windows besides their
// labels, and where each size's labels stand.

// The mock-up of one label, with its import button and eraser, in pixels from
// the top-left corner of the label's outline picture. The large composer has
// its own; the medium and small ones share one.
struct ScreenLabel
{
    // Rows of title/value pairs that share a height and font (Arial).
    struct RowGroup
    {
        int firstRow, lastRow;   // row numbers, 1 to 8
        int y, step;             // row k at y + step (k - firstRow)
        int height;
        int pixels;
        bool bold;
        quint32 color;           // ARGB
    };
    struct Row
    {
        int y, height, pixels;
        bool bold;
        quint32 color;
    };

    QSize outline;
    const char *outlineArtwork;
    QRect picture;               // imgProdotto_X, fitted keeping proportions
    int barX;
    QSize bar;                   // every bar is as big as the first
    std::array<int, 4> barY;     // blue, blue, blue, red
    int nameY, nameHeight, namePixels; // titNome_X: Arial bold, centred, as wide as a bar
    std::array<RowGroup, 3> rows; // five bold, two regular, one bold dark blue
    int titleX, titleWidth;      // titTitoloNN_X, left-aligned
    int valueX, valueWidth;      // titValoreNN_X, right-aligned
    QRect importButton;          // btnEtichettaNN, Verdana
    int importPixels;
    QRect eraser;                // icoGommaNN
    const char *eraserArtwork;

    Row row(int k) const
    {
        for (const RowGroup &g : rows) {
            if (k >= g.firstRow && k <= g.lastRow)
                return {g.y + g.step * (k - g.firstRow), g.height, g.pixels, g.bold, g.color};
        }
        return {};
    }
};

inline constexpr quint32 kScreenBlack = 0xFF000000;
inline constexpr quint32 kScreenDarkBlue = 0xFF00008B;

inline constexpr ScreenLabel kLargeScreenLabel{
    .outline = {218, 284},
    .outlineArtwork = "etichette_icoEtichetta_G",
    .picture = {46, 22, 125, 73},
    .barX = 7,
    .bar = {200, 4},
    .barY = {102, 124, 212, 250},
    .nameY = 107,
    .nameHeight = 18,
    .namePixels = 12,
    .rows = {{
        {.firstRow = 1, .lastRow = 5, .y = 130, .step = 16, .height = 18, .pixels = 11, .bold = true,
         .color = kScreenBlack},
        {.firstRow = 6, .lastRow = 7, .y = 217, .step = 16, .height = 16, .pixels = 11, .bold = false,
         .color = kScreenBlack},
        {.firstRow = 8, .lastRow = 8, .y = 257, .step = 0, .height = 18, .pixels = 11, .bold = true,
         .color = kScreenDarkBlue},
    }},
    .titleX = 7,
    .titleWidth = 116,
    .valueX = 127,
    .valueWidth = 80,
    // The import button stands at y = 448 and the eraser at y = 492 on the
    // screen: under outlines that all stand at y = 160.
    .importButton = {2, 288, 212, 34},
    .importPixels = 11,
    .eraser = {72, 332, 76, 48},
    .eraserArtwork = "etichette_icoGomma_G",
};

inline constexpr ScreenLabel kSmallScreenLabel{
    .outline = {144, 188},
    .outlineArtwork = "etichette_icoEtichetta_P",
    .picture = {44, 5, 53, 43},
    .barX = 4,
    .bar = {134, 3},
    .barY = {50, 69, 136, 167},
    .nameY = 54,
    .nameHeight = 14,
    .namePixels = 10,
    .rows = {{
        {.firstRow = 1, .lastRow = 5, .y = 73, .step = 12, .height = 14, .pixels = 10, .bold = true,
         .color = kScreenBlack},
        {.firstRow = 6, .lastRow = 7, .y = 140, .step = 12, .height = 14, .pixels = 10, .bold = false,
         .color = kScreenBlack},
        {.firstRow = 8, .lastRow = 8, .y = 171, .step = 0, .height = 14, .pixels = 10, .bold = true,
         .color = kScreenDarkBlue},
    }},
    .titleX = 4,
    .titleWidth = 80,
    .valueX = 88,
    .valueWidth = 52,
    .importButton = {1, 192, 142, 24},
    .importPixels = 10,
    // The eraser sits on the outline's top right corner.
    .eraser = {120, -6, 24, 16},
    .eraserArtwork = "etichette_icoGomma_P",
};

// What differs between the composer windows besides their labels.
struct ComposerScreen
{
    const char *backgroundName;         // the white background: shpSfondo01 or shpSezione01
    int commandBandHeight;              // shpSfondo02
    std::array<QPoint, 3> commands;     // btnNuovo, btnAnteprima, btnStampa
    std::array<QRect, 3> commandFrames; // shpNuovo, shpAnteprima, shpStampa (none: empty)
    QRect rowBand;                      // shpSfondo01 between two rows of labels (none: empty)
    QRect bottomBand;                   // shpSfondo03
    const ScreenLabel *label;
};

inline constexpr ComposerScreen kLargeComposerScreen{
    .backgroundName = "shpSfondo01",
    .commandBandHeight = 68,
    .commands = {{{42, 76}, {218, 76}, {394, 76}}},
    .commandFrames = {{{36, 70, 169, 52}, {212, 70, 169, 52}, {388, 70, 169, 52}}},
    .rowBand = {},
    .bottomBand = {28, 568, 936, 18},
    .label = &kLargeScreenLabel,
};

inline constexpr ComposerScreen kSmallComposerScreen{
    .backgroundName = "shpSezione01",
    .commandBandHeight = 52,
    .commands = {{{34, 68}, {210, 68}, {386, 68}}},
    .commandFrames = {},
    .rowBand = {28, 350, 936, 6},
    .bottomBand = {28, 590, 936, 6},
    .label = &kSmallScreenLabel,
};

// A row of labels on a composer: how many, and where the first one's outline stands.
struct ScreenRow
{
    int count;
    int x, y;
};

// Where the labels of one size stand on its composer.
struct ComposerLayout
{
    LabelSize size;
    const ComposerScreen *screen;
    std::array<ScreenRow, 2> rows; // the slots fill the first row, then the second (none: no row)
    int outlineStep;               // from one outline to the next in a row

    // Where slot N's outline picture stands: the rows are filled left to
    // right, the first row first.
    QRect outlineRect(int n) const
    {
        const bool first = n <= rows[0].count;
        const ScreenRow &r = first ? rows[0] : rows[1];
        const int index = n - 1 - (first ? 0 : rows[0].count);
        return QRect(QPoint(r.x + outlineStep * index, r.y), screen->label->outline);
    }
};

inline constexpr std::array<ComposerLayout, 3> kComposerLayouts{{
    {.size = LabelSize::G,
     .screen = &kLargeComposerScreen,
     .rows = {{{.count = 4, .x = 38, .y = 160}, {.count = 0, .x = 0, .y = 0}}},
     .outlineStep = 234},
    {.size = LabelSize::M,
     .screen = &kSmallComposerScreen,
     .rows = {{{.count = 5, .x = 94, .y = 126}, {.count = 4, .x = 176, .y = 364}}},
     .outlineStep = 166},
    {.size = LabelSize::P,
     .screen = &kSmallComposerScreen,
     .rows = {{{.count = 6, .x = 30, .y = 126}, {.count = 6, .x = 30, .y = 364}}},
     .outlineStep = 158},
}};

inline const ComposerLayout &composerLayout(LabelSize size)
{
    return kComposerLayouts[size_t(size)];
}

// composerLayout() finds a size's row by its place, and the rows of a
// composer hold exactly the slots of its size.
static_assert([] {
    for (size_t i = 0; i < kComposerLayouts.size(); ++i) {
        const ComposerLayout &l = kComposerLayouts[i];
        if (size_t(l.size) != i || l.rows[0].count + l.rows[1].count != kLabelSizes[i].slotCount)
            return false;
    }
    return true;
}());
