#include "app/TfrmInfo.h"

#include "app/Maker.h"
#include "app/TMisc.h"
#include "platform/Controls.h"
#include "platform/DialogFrame.h"
#include "platform/ImageBox.h"
#include "platform/Shape.h"

#include <QPushButton>

TfrmInfo *frmInfo = nullptr;

TfrmInfo::TfrmInfo(QWidget *owner)
    : LinkForm(owner)
{
    setObjectName(QStringLiteral("frmInfo"));
    setCaption(QStringLiteral(" Informazioni su Velmarin"));
    DialogFrame::fixSingleBorder(this, 473, 579);
    setCenterOnScreen(true);
    setGradient(Qt::black, Qt::white);

    // The panel sits at a fixed place, not centred. The close button lies below
    // its 490 pixels of design height, so the panel is made tall enough to hold it.
    auto *pan = new QWidget(this);
    pan->setObjectName(QStringLiteral("panContainer"));
    pan->setGeometry(15, 15, 442, 504 + 41);
    new Shape(pan, QStringLiteral("shpSfondo"), QRect(8, 8, 425, 72), Qt::white);
    Controls::picture(pan, QStringLiteral("imgLogo"), QRect(24, 16, 392, 54), QStringLiteral("info_imgLogo"));
    Controls::button(pan, QStringLiteral("btnChiudi"), QRect(280, 504, 161, 41),
                                           QStringLiteral("Chiudi"), Controls::font(QStringLiteral("Verdana"), 12));

    ImageBox *email = Controls::picture(this, QStringLiteral("imgEmail"), QRect(15, 531, 23, 16),
                                        QStringLiteral("info_imgEmail"), true);
    createLink(this, QPoint(46, 528), Maker::email(), email);

    bindHandlers();
}

QString TfrmInfo::mailLink()
{
    // Subject and body as they stand: the mail program reads them unencoded.
    return QLatin1Char('"') + QStringLiteral("mailto:") + Maker::email() + QStringLiteral("?subject=")
           + QStringLiteral("Software Velmarin") + QStringLiteral("&body=")
           + QStringLiteral("Salve, desidererei avere le seguenti informazioni sul software in oggetto:")
           + QLatin1Char('"');
}

void TfrmInfo::openLink()
{
    TMisc::Open(mailLink());
}
