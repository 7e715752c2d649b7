#pragma once
#include <QChar>
#include <QLatin1StringView>
#include <QString>

#include <array>
#include <optional>

// The three label sizes of the label printing section, and everything that
// depends on the size and is shared by several windows and the report
// templates: one row per size. How a composer lays its labels out on screen
// is the composer's own (ComposerScreen.h); how slots are named, SlotNames.h.
enum class LabelSize { G, M, P };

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
};

inline constexpr std::array<LabelSizeInfo, 3> kLabelSizes{{
    {.size = LabelSize::G,
     .letter = 'G',
     .word = "grande",
     .slotCount = 4,
     .countWord = "quattro",
     .routeWord = "grandi",
     .menuButton = "btnStampa_G",
     .menuButtonText = "Etichette formato grande",
     .composerName = "frmEtichette_G",
     .composerCaption = " Velmarin - Etichette formato grande",
     .templateName = "Etichette formato grande",
     .previewDialog = "frmAnteprima_G",
     .printDialog = "frmStampa_G",
     .menuColumn = 2},
    {.size = LabelSize::M,
     .letter = 'M',
     .word = "medio",
     .slotCount = 9,
     .countWord = "nove",
     .routeWord = "medie",
     .menuButton = "btnStampa_M",
     .menuButtonText = "Etichette formato medio",
     .composerName = "frmEtichette_M",
     .composerCaption = " Velmarin - Etichette formato medio",
     .templateName = "Etichette formato medio",
     .previewDialog = "frmAnteprima_M",
     .printDialog = "frmStampa_M",
     .menuColumn = 1},
    {.size = LabelSize::P,
     .letter = 'P',
     .word = "piccolo",
     .slotCount = 12,
     .countWord = "dodici",
     .routeWord = "piccole",
     .menuButton = "btnStampa_P",
     .menuButtonText = "Etichette formato piccolo",
     .composerName = "frmEtichette_P",
     .composerCaption = " Velmarin - Etichette formato piccolo",
     .templateName = "Etichette formato piccolo",
     .previewDialog = "frmAnteprima_P",
     .printDialog = "frmStampa_P",
     .menuColumn = 0},
}};

// labelSize() finds a size's row by its place.
static_assert([] {
    for (size_t i = 0; i < kLabelSizes.size(); ++i) {
        if (size_t(kLabelSizes[i].size) != i)
            return false;
    }
    return true;
}());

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
