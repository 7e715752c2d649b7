/*
 * Builds the main menu as a maximized gradient window whose controls are pictures from one table,
 * each loaded from artwork named with a common prefix. Section clicks show an already created
 * section window and hide the menu. Information and credits open as modal dialogs, while exit and
 * closing the window quit the application.
 */
#include "app/TfrmAvvio.h"

#include "app/Maker.h"
#include "app/TMisc.h"
#include "app/TfrmGuida.h"
#include "app/TfrmInfo.h"
#include "app/TfrmSplash.h"
#include "archive/TfrmArchivioDati.h"
#include "platform/Controls.h"
#include "platform/FormatSettings.h"
#include "platform/Handler.h"
#include "platform/ImageBox.h"
#include "platform/Shape.h"
#include "sheets/TfrmMenuStampa.h"

#include <QCoreApplication>

#include <memory>

TfrmAvvio *frmAvvio = nullptr;

namespace {

// Every control of the menu is a picture drawn at its own pixel size.
const Controls::Picture kPictures[] = {
    {"imgInfo", {14, 14, 30, 30}, true},
    {"icoLogo", {128, 16, 60, 70}, false},
    {"icoTitolo01", {201, 18, 592, 53}, false},
    {"icoTitolo02", {652, 74, 141, 32}, false},
    {"imgGuida", {952, 15, 29, 28}, true},
    {"imgSottotitolo", {17, 116, 961, 22}, false},
    {"imgArchivioDati", {117, 160, 261, 328}, true},
    {"btnArchivioDati", {26, 506, 442, 79}, true},
    {"imgStampaEtichette", {649, 159, 187, 329}, true},
    {"btnStampaEtichette", {521, 506, 442, 79}, true},
    {"imgSito", {17, 612, 961, 22}, true},
    {"imgCopyright", {14, 656, 23, 22}, true},
    {"imgEsci", {964, 658, 17, 18}, true},
};

} // namespace

TfrmAvvio::TfrmAvvio(QWidget *owner)
    : Form(owner)
{
    setObjectName(QStringLiteral("frmAvvio"));
    setCaption(QStringLiteral(" Velmarin"));
    setClientSize(1016, 713);
    setOpenMaximized(true);
    setGradient(QColor(0x67, 0x92, 0xB7), Qt::white);
    QWidget *pan = createContainer(995, 692);
    new Shape(pan, QStringLiteral("shpSfondo"), QRect(4, 4, 986, 684), Qt::white, Qt::white);

    Controls::pictures(pan, kPictures, QStringLiteral("avvio_"));

    // The two pictures of each section share one handler.
    Handler::connect(picture(QStringLiteral("btnArchivioDati")), &ImageBox::clicked, this, &TfrmAvvio::imgArchivioDatiClick);
    Handler::connect(picture(QStringLiteral("btnStampaEtichette")), &ImageBox::clicked, this,
                     &TfrmAvvio::imgStampaEtichetteClick);
    bindHandlers();

    FormatSettings::applyProgramDefaults();
}

ImageBox *TfrmAvvio::picture(const QString &name) const
{
    return findChild<ImageBox *>(name);
}

void TfrmAvvio::imgArchivioDatiClick()
{
    // Shows the section window Startup created and hides the menu; nothing is created or destroyed
    // here.
    frmArchivioDati->show();
    frmAvvio->hide();
}

void TfrmAvvio::imgStampaEtichetteClick()
{
    frmMenuStampa->show();
    frmAvvio->hide();
}

void TfrmAvvio::imgInfoClick()
{
    // The unique_ptr deletes the dialog when showModal() returns, so every click builds a fresh
    // one.
    auto info = std::make_unique<TfrmInfo>(this);
    info->showModal();
}

void TfrmAvvio::imgCopyrightClick()
{
    auto splash = std::make_unique<TfrmSplash>(this);
    splash->showModal();
}

void TfrmAvvio::imgGuidaClick()
{
    openHelpTopic(this, HelpTopic::Principale);
}

void TfrmAvvio::imgSitoClick()
{
    TMisc::Open(Maker::webSite());
}

void TfrmAvvio::imgEsciClick()
{
    // Startup turns off quitting when the last window closes, so the menu's exit picture and its
    // close handler end the event loop explicitly; Startup::run then destroys the windows.
    QCoreApplication::quit();
}

void TfrmAvvio::FormClose()
{
    QCoreApplication::quit();
}
