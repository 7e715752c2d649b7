/*
 * Builds the credits window, centred on its owner rather than on the screen, with a logo, a web
 * link and a close button. The link shows Maker::webSiteText() but opens Maker::webSite().
 */
#include "app/TfrmSplash.h"

#include "app/Maker.h"
#include "app/TMisc.h"
#include "platform/Controls.h"
#include "platform/DialogFrame.h"
#include "platform/ImageBox.h"

#include <QPushButton>

TfrmSplash *frmSplash = nullptr;

TfrmSplash::TfrmSplash(QWidget *owner)
    : LinkForm(owner)
{
    setObjectName(QStringLiteral("frmSplash"));
    // The caption is " Velmarin - " followed by the maker's credit line.
    setCaption(QStringLiteral(" Velmarin - ") + Maker::creditLine());
    DialogFrame::fixSingleBorder(this, 661, 467);
    setGradient(Qt::white, QColor(0x35, 0x25, 0x25));
    setCenterOnOwner(true);
    QWidget *pan = createContainer(642, 448);

    Controls::picture(pan, QStringLiteral("imgLogo"), QRect(8, 8, 625, 380), QStringLiteral("splash_imgLogo"));
    ImageBox *web =
        Controls::picture(pan, QStringLiteral("imgWeb"), QRect(8, 400, 39, 36), QStringLiteral("splash_imgWeb"), true);
    createLink(pan, QPoint(54, 409), Maker::webSiteText(), web);
    Controls::button(pan, QStringLiteral("btnChiudi"), QRect(408, 400, 225, 36),
                                           QStringLiteral("Chiudi"), Controls::font(QStringLiteral("Verdana"), 12));

    bindHandlers();
}

void TfrmSplash::openLink()
{
    TMisc::Open(Maker::webSite());
}
