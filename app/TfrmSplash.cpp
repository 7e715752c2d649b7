#include "app/TfrmSplash.h"

#include "app/LinkColors.h"
#include "app/Maker.h"
#include "app/TMisc.h"
#include "platform/Controls.h"
#include "platform/DialogFrame.h"
#include "platform/ImageBox.h"
#include "platform/TextLink.h"

#include <QPushButton>

TfrmSplash *frmSplash = nullptr;

TfrmSplash::TfrmSplash(QWidget *owner)
    : Form(owner)
{
    setObjectName(QStringLiteral("frmSplash"));
    setCaption(QStringLiteral(" Velmarin - ") + Maker::creditLine());
    DialogFrame::fixSingleBorder(this, 661, 467);
    setGradient(Qt::white, QColor(0x35, 0x25, 0x25));
    setCenterOnOwner(true);
    QWidget *pan = createContainer(642, 448);

    auto *logo = new ImageBox(pan, QStringLiteral("imgLogo"), QRect(8, 8, 625, 380));
    logo->loadArtwork(QStringLiteral("splash_imgLogo"));
    auto *web = new ImageBox(pan, QStringLiteral("imgWeb"), QRect(8, 400, 39, 36));
    web->loadArtwork(QStringLiteral("splash_imgWeb"));
    web->setClickable(true);
    m_lnkWeb = new TextLink(pan, QStringLiteral("lnkWeb"), QPoint(54, 409), Maker::webSiteText(),
                            Controls::font(QStringLiteral("Tahoma"), 14), LinkColors::normal());
    m_lnkWeb->attachIcon(web);
    QPushButton *chiudi = Controls::button(pan, QStringLiteral("btnChiudi"), QRect(408, 400, 225, 36),
                                           QStringLiteral("Chiudi"), Controls::font(QStringLiteral("Verdana"), 12));

    connect(chiudi, &QPushButton::clicked, this, &TfrmSplash::btnChiudiClick);
    connect(m_lnkWeb, &TextLink::clicked, this, &TfrmSplash::lnkWebClick);
    connect(m_lnkWeb, &TextLink::mouseDown, this, &TfrmSplash::lnkWebMouseDown);
    connect(m_lnkWeb, &TextLink::mouseUp, this, &TfrmSplash::lnkWebMouseUp);
}

void TfrmSplash::btnChiudiClick()
{
    close();
}

void TfrmSplash::lnkWebClick()
{
    m_lnkWeb->setColor(LinkColors::normal());
    TMisc::Open(Maker::webSite());
}

void TfrmSplash::lnkWebMouseDown()
{
    m_lnkWeb->setColor(LinkColors::pressed());
}

void TfrmSplash::lnkWebMouseUp()
{
    m_lnkWeb->setColor(LinkColors::normal());
}
