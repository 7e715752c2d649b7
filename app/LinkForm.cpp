/*
 * Builds the shared text link and keeps its color in step with the mouse: pressed color on mouse
 * down, then normal color again on mouse up and on click, just before openLink() runs.
 */
#include "app/LinkForm.h"

#include "app/LinkColors.h"
#include "platform/Controls.h"
#include "platform/TextLink.h"


TextLink *LinkForm::createLink(QWidget *parent, const QPoint &place, const QString &text, QWidget *icon)
{
    m_lnkWeb = new TextLink(parent, QStringLiteral("lnkWeb"), place, text,
                            Controls::font(QStringLiteral("Tahoma"), 14), LinkColors::normal());
    m_lnkWeb->attachIcon(icon);
    return m_lnkWeb;
}

void LinkForm::btnChiudiClick()
{
    close();
}

void LinkForm::lnkWebClick()
{
    m_lnkWeb->setColor(LinkColors::normal());
    openLink();
}

void LinkForm::lnkWebMouseDown()
{
    m_lnkWeb->setColor(LinkColors::pressed());
}

void LinkForm::lnkWebMouseUp()
{
    m_lnkWeb->setColor(LinkColors::normal());
}
