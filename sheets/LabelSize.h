#pragma once
#include <QChar>
#include <QLatin1StringView>
#include <QString>

#include <array>
#include <optional>

// The three label sizes of the label printing section, and everything that
// depends on the size but not on a window: one row per size. The windows and
// report templates of every size read their facts from here.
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
    std::array<int, 2> screenRows; // slots per row of mock-ups on the composer (0: none)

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
    {LabelSize::G, 'G', "grande", 4, "quattro", "grandi", "btnStampa_G", "Etichette formato grande",
     "frmEtichette_G", " Velmarin - Etichette formato grande", "Etichette formato grande", "frmAnteprima_G",
     "frmStampa_G", {4, 0}},
    {LabelSize::M, 'M', "medio", 9, "nove", "medie", "btnStampa_M", "Etichette formato medio", "frmEtichette_M",
     " Velmarin - Etichette formato medio", "Etichette formato medio", "frmAnteprima_M", "frmStampa_M", {5, 4}},
    {LabelSize::P, 'P', "piccolo", 12, "dodici", "piccole", "btnStampa_P", "Etichette formato piccolo",
     "frmEtichette_P", " Velmarin - Etichette formato piccolo", "Etichette formato piccolo", "frmAnteprima_P",
     "frmStampa_P", {6, 6}},
}};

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
