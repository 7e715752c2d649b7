#pragma once
#include <QChar>
#include <QLatin1StringView>
#include <QRect>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The three label sizes of the label printing section, and everything that
// depends on the size but not on a window: one row per size. The windows and
// report templates of every size read their facts from here.
enum class LabelSize { G, M, P };

// The mock-up of one label on a composer's screen, with its import button and
// eraser, in pixels from the top-left corner of the label's outline picture.
// The large composer has its own; the medium and small ones share one.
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
    {218, 284}, "etichette_icoEtichetta_G", {46, 22, 125, 73}, 7, {200, 4}, {102, 124, 212, 250}, 107, 18, 12,
    {{{1, 5, 130, 16, 18, 11, true, kScreenBlack},
      {6, 7, 217, 16, 16, 11, false, kScreenBlack},
      {8, 8, 257, 0, 18, 11, true, kScreenDarkBlue}}},
    7, 116, 127, 80,
    // The import button stands at y = 448 and the eraser at y = 492 on the
    // screen: under outlines that all stand at y = 160.
    {2, 288, 212, 34}, 11, {72, 332, 76, 48}, "etichette_icoGomma_G"};

inline constexpr ScreenLabel kSmallScreenLabel{
    {144, 188}, "etichette_icoEtichetta_P", {44, 5, 53, 43}, 4, {134, 3}, {50, 69, 136, 167}, 54, 14, 10,
    {{{1, 5, 73, 12, 14, 10, true, kScreenBlack},
      {6, 7, 140, 12, 14, 10, false, kScreenBlack},
      {8, 8, 171, 0, 14, 10, true, kScreenDarkBlue}}},
    4, 80, 88, 52,
    // The eraser sits on the outline's top right corner.
    {1, 192, 142, 24}, 10, {120, -6, 24, 16}, "etichette_icoGomma_P"};

// What differs between the composer windows besides their labels, in pixels
// within panContainer.
struct ComposerScreen
{
    const char *backgroundName;        // the white background: shpSfondo01 or shpSezione01
    int commandBandHeight;             // shpSfondo02
    std::array<QPoint, 3> commands;    // btnNuovo, btnAnteprima, btnStampa
    std::array<QRect, 3> commandFrames; // shpNuovo, shpAnteprima, shpStampa (none: empty)
    QRect rowBand;                     // shpSfondo01 between two rows of labels (none: empty)
    QRect bottomBand;                  // shpSfondo03
    const ScreenLabel *label;
};

inline constexpr ComposerScreen kLargeComposerScreen{
    "shpSfondo01", 68, {{{42, 76}, {218, 76}, {394, 76}}},
    {{{36, 70, 169, 52}, {212, 70, 169, 52}, {388, 70, 169, 52}}}, {}, {28, 568, 936, 18}, &kLargeScreenLabel};

inline constexpr ComposerScreen kSmallComposerScreen{
    "shpSezione01", 52, {{{34, 68}, {210, 68}, {386, 68}}}, {}, {28, 350, 936, 6}, {28, 590, 936, 6},
    &kSmallScreenLabel};

// A row of labels on a composer: how many, and where the first one's outline stands.
struct ScreenRow
{
    int count;
    int x, y;
};

struct LabelSizeInfo
{
    LabelSize size;
    char letter;                 // 'G', 'M', 'P'
    const char *word;            // "grande": captions and template names
    int slotCount;               // 4, 9, 12: slots A... on one A4 sheet
    const char *countWord;       // "quattro": the dialogs' instruction lines
    const char *routeWord;       // the size menu's route word for this size
    const char *menuButton;      // the size menu's button, and its text
    const char *menuButtonText;
    const char *composerName;    // objectName (global instance) of the sheet composer
    const char *composerCaption;
    const char *templateName;    // the sheet template, also the preview window's caption
    const char *previewDialog;   // objectNames of the report dialogs of this size
    const char *printDialog;
    int menuColumn;              // place of the size button in the size menu, from the left
    std::array<ScreenRow, 2> screenRows; // the composer's rows of labels (no slots: no row)
    int outlineStep;             // from one outline to the next in a row
    const ComposerScreen *screen;

    QChar sizeLetter() const { return QLatin1Char(letter); }
    QString sizeWord() const { return QLatin1StringView(word); }

    // Slot N (1-based) has the N-th letter of the alphabet.
    static QChar slotLetter(int n) { return QChar(u'A' + char16_t(n - 1)); }
    static int slotNumber(QChar letter) { return letter.unicode() - u'A' + 1; }
    QString slotLetters() const
    {
        QString letters;
        for (int n = 1; n <= slotCount; ++n)
            letters += slotLetter(n);
        return letters;
    }
    // "etichette_", size letter, "_", slot letter, all lower case.
    QString slotKey(QChar slotLetter) const
    {
        return QStringLiteral("etichette_") + sizeLetter().toLower() + u'_' + slotLetter.toLower();
    }

    // Where slot N's outline picture stands on the composer: the rows are
    // filled left to right, the first row first.
    QRect outlineRect(int n) const
    {
        const int row = n <= screenRows[0].count ? 0 : 1;
        const int index = n - 1 - (row == 0 ? 0 : screenRows[0].count);
        const ScreenRow &r = screenRows[size_t(row)];
        return QRect(QPoint(r.x + outlineStep * index, r.y), screen->label->outline);
    }
};

inline constexpr std::array<LabelSizeInfo, 3> kLabelSizes{{
    {LabelSize::G, 'G', "grande", 4, "quattro", "grandi", "btnStampa_G", "Etichette formato grande",
     "frmEtichette_G", " Velmarin - Etichette formato grande", "Etichette formato grande", "frmAnteprima_G",
     "frmStampa_G", 2, {{{4, 38, 160}, {0, 0, 0}}}, 234, &kLargeComposerScreen},
    {LabelSize::M, 'M', "medio", 9, "nove", "medie", "btnStampa_M", "Etichette formato medio", "frmEtichette_M",
     " Velmarin - Etichette formato medio", "Etichette formato medio", "frmAnteprima_M", "frmStampa_M", 1,
     {{{5, 94, 126}, {4, 176, 364}}}, 166, &kSmallComposerScreen},
    {LabelSize::P, 'P', "piccolo", 12, "dodici", "piccole", "btnStampa_P", "Etichette formato piccolo",
     "frmEtichette_P", " Velmarin - Etichette formato piccolo", "Etichette formato piccolo", "frmAnteprima_P",
     "frmStampa_P", 0, {{{6, 30, 126}, {6, 30, 364}}}, 158, &kSmallComposerScreen},
}};

// The most slots a sheet has.
inline constexpr int kMaxSlots = [] {
    int most = 0;
    for (const LabelSizeInfo &s : kLabelSizes)
        most = s.slotCount > most ? s.slotCount : most;
    return most;
}();

inline const LabelSizeInfo &labelSize(LabelSize size)
{
    return kLabelSizes[size_t(size)];
}

// A slot of one size, as a slot key names it.
struct LabelSlot
{
    LabelSize size;
    QChar letter;
};

// The slot a key names. Keys compare exactly, letter case included: the 25
// keys "etichette_g_a" to "etichette_p_l" are tested in table order, and
// anything else (upper case, an inner blank, "archiviodati") names no slot.
inline std::optional<LabelSlot> slotForKey(const QString &key)
{
    for (const LabelSizeInfo &s : kLabelSizes) {
        for (int n = 1; n <= s.slotCount; ++n) {
            if (s.slotKey(LabelSizeInfo::slotLetter(n)) == key)
                return LabelSlot{s.size, LabelSizeInfo::slotLetter(n)};
        }
    }
    return std::nullopt;
}

// The names of a slot's controls, which the sheet templates' objects share.
inline QString slotPictureName(QChar letter)
{
    return QStringLiteral("imgProdotto_") + letter;
}

// The slot's 17 texts in the order they are filled and emptied: titNome_X,
// titTitolo01_X to titTitolo08_X, titValore01_X to titValore08_X.
inline QStringList slotTextNames(QChar letter)
{
    QStringList names{QStringLiteral("titNome_") + letter};
    for (const char *column : {"titTitolo", "titValore"}) {
        for (int k = 1; k <= 8; ++k)
            names << QStringLiteral("%1%2_%3").arg(QLatin1StringView(column)).arg(k, 2, 10, QLatin1Char('0')).arg(letter);
    }
    return names;
}
