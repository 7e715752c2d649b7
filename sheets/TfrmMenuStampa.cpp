/*
 * A size menu: the constructor draws the panels, pictures and one button per entry of kLabelSizes,
 * and a hidden lblMemory that holds the route word, starting at kHome. A size button writes its
 * size's route word into lblMemory and closes the window. FormClose then reads that word to choose
 * which window to show, and resets it to kHome so that the next closing goes to the main menu
 * unless a size was picked again. Exit and help leave the word alone.
 */
#include "sheets/TfrmMenuStampa.h"

#include "app/TfrmAvvio.h"
#include "app/TfrmGuida.h"
#include "platform/Controls.h"
#include "platform/FormatSettings.h"
#include "platform/Shape.h"
#include "platform/Text.h"
#include "sheets/LabelSize.h"
#include "sheets/TfrmEtichette.h"

#include <QLabel>
#include <QPushButton>

// FormClose hides the menu through this global rather than through this.
TfrmMenuStampa *frmMenuStampa = nullptr;

namespace {

const QColor kGradientTop(0x7D, 0x9D, 0xBE);
const QColor kTitleTop(0x3F, 0x6D, 0xB8);
const QColor kSteelBlue(0x46, 0x82, 0xB4);

// The route word the menu holds while it is shown, and returns to after every closing.
const QString kHome = QStringLiteral("avvio");

const Controls::Picture kPictures[] = {
    {"imgLogo01", {37, 37, 108, 52}, false},
    {"imgLogo02", {157, 38, 458, 51}, false},
    {"imgStampaEtichette", {109, 165, 187, 329}, false},
    {"imgStats", {356, 175, 529, 308}, false},
    {"imgGuida", {29, 596, 141, 67}, true},
    {"imgEsci", {826, 596, 140, 67}, true},
};

// The size buttons stand side by side in their band, with equal gaps.
constexpr QRect kSizeBand(25, 501, 945, 69);
constexpr QSize kSizeButton(300, 44);
constexpr int kSizeGap = 11;

// Column 0 gives x = 25 + 11 = 36, column 1 gives 347 and column 2 gives 658. The last button ends
// at 958, 12 pixels short of the band's edge. The y is 501 + (69 - 44) / 2 = 513, with integer
// division.
QRect sizeButtonRect(int column)
{
    const int x = kSizeBand.x() + kSizeGap + column * (kSizeButton.width() + kSizeGap);
    return QRect(QPoint(x, kSizeBand.y() + (kSizeBand.height() - kSizeButton.height()) / 2), kSizeButton);
}

} // namespace

TfrmMenuStampa::TfrmMenuStampa(QWidget *owner)
    : Form(owner)
{
    setObjectName(QStringLiteral("frmMenuStampa"));
    setCaption(QStringLiteral(" Velmarin - Selezione formato etichetta"));
    setClientSize(1016, 713);
    setOpenMaximized(true);
    setGradient(kGradientTop, Qt::white);
    QWidget *pan = createContainer(995, 692);

    auto *container = new Shape(pan, QStringLiteral("shpContainer"), {9, 8, 977, 675}, kGradientTop, Qt::white);
    container->setGradient(kGradientTop, Qt::white);
    auto *title = new Shape(pan, QStringLiteral("shpTitle"), {17, 16, 961, 96}, kTitleTop);
    title->setGradient(kTitleTop, Qt::white);
    new Shape(pan, QStringLiteral("bkgTitle"), {25, 24, 945, 79}, Qt::white);
    new Shape(pan, QStringLiteral("bkgSezione01"), {17, 120, 961, 458}, Qt::white);
    auto *bar = new Shape(pan, QStringLiteral("Rectangle3"), {25, 128, 945, 29}, kSteelBlue);
    bar->setGradient(kSteelBlue, Qt::white);
    Controls::label(pan, QStringLiteral("lblIstruzione"), {37, 132, 600, 20},
                    QStringLiteral("Selezionare il formato di etichette da stampare."),
                    Controls::font(QStringLiteral("Verdana"), 12));
    auto *band = new Shape(pan, QStringLiteral("Rectangle2"), kSizeBand, kSteelBlue);
    band->setGradient(kSteelBlue, Qt::white);
    new Shape(pan, QStringLiteral("Rectangle1"), {17, 584, 961, 91}, Qt::white);

    Controls::pictures(pan, kPictures, QStringLiteral("menustampa_"));
    // Each button's name, column and text come from its size's entry, so the three buttons differ
    // only by that data.
    for (const LabelSizeInfo &s : kLabelSizes) {
        Controls::button(pan, QString::fromLatin1(s.menuButton), sizeButtonRect(s.menuColumn),
                         QString::fromUtf8(s.menuButtonText), Controls::font(QStringLiteral("Verdana"), 14));
    }
    // Because the word starts at kHome, closing before any choice leads to the main menu.
    m_lblMemory = Controls::hiddenLabel(pan, QStringLiteral("lblMemory"), kHome);
    bindHandlers();

    FormCreate();
}

void TfrmMenuStampa::FormCreate()
{
    FormatSettings::applyProgramDefaults();
}

// The word is written before close() so that FormClose finds the chosen size.
void TfrmMenuStampa::choose(const char *routeWord)
{
    m_lblMemory->setText(QString::fromLatin1(routeWord));
    close();
}

void TfrmMenuStampa::btnStampa_PClick()
{
    choose(labelSize(LabelSize::P).routeWord);
}

void TfrmMenuStampa::btnStampa_MClick()
{
    choose(labelSize(LabelSize::M).routeWord);
}

void TfrmMenuStampa::btnStampa_GClick()
{
    choose(labelSize(LabelSize::G).routeWord);
}

// The word is still kHome here, so this closing shows the main menu.
void TfrmMenuStampa::imgEsciClick()
{
    close();
}

void TfrmMenuStampa::imgGuidaClick()
{
    openHelpTopic(this, HelpTopic::StampaEtichette);
}

void TfrmMenuStampa::FormClose()
{
    // The route word decides, compared exactly; the main menu unless a size was chosen.
    const QString word = Text::trim(m_lblMemory->text());
    // kHome matches no size's route word, so any unmatched word keeps the main menu as the next
    // window.
    Form *next = frmAvvio;
    for (const LabelSizeInfo &s : kLabelSizes) {
        if (word == QLatin1StringView(s.routeWord))
            next = composer(s.size);
    }
    next->show();
    frmMenuStampa->hide();
    // Without this reset, a later closing by Exit would reopen the last chosen composer.
    m_lblMemory->setText(kHome);
}
