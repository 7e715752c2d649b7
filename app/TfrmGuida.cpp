/*
 * Builds the help window: a logo, a title label, a read-only wrapping memo, a PDF link and a close
 * button, all on one container. openHelpTopic fills a fresh window with a topic's title and text
 * and shows it modally, and its unique_ptr deletes the window when the function returns. Text
 * entering the memo has CR LF turned to LF, and text read back has LF turned to CR LF.
 */
#include "app/TfrmGuida.h"

#include "app/TMisc.h"
#include "platform/AppPaths.h"
#include "platform/Controls.h"
#include "platform/DialogFrame.h"
#include "platform/ImageBox.h"
#include "platform/Shape.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <memory>

TfrmGuida *frmGuida = nullptr;

TfrmGuida::TfrmGuida(QWidget *owner)
    : LinkForm(owner)
{
    setObjectName(QStringLiteral("frmGuida"));
    setCaption(QStringLiteral(" Guida all'utilizzo del software"));
    DialogFrame::fixSingleBorder(this, 670, 572);
    setCenterOnScreen(true);
    setGradient(Qt::white, QColor(0xBF, 0xD8, 0xEF));
    QWidget *pan = createContainer(642, 540);

    new Shape(pan, QStringLiteral("shpSfondo"), QRect(8, 8, 625, 89), Qt::white);
    Controls::picture(pan, QStringLiteral("imgLogo"), QRect(24, 16, 587, 69), QStringLiteral("guida_imgLogo"));

    m_lblTitolo = Controls::label(pan, QStringLiteral("lblTitolo"), QRect(8, 104, 1, 1),
                                  QStringLiteral("Argomento della guida."), Controls::font(QStringLiteral("Arial"), 16, true),
                                  Qt::AlignLeft | Qt::AlignTop, QColor(0xDC, 0x14, 0x3C));
    // The label starts at 1 by 1 pixels and grows here to fit its placeholder text.
    m_lblTitolo->adjustSize();

    m_txtGuida = new QPlainTextEdit(pan);
    m_txtGuida->setObjectName(QStringLiteral("txtGuida"));
    m_txtGuida->setGeometry(8, 128, 625, 350);
    m_txtGuida->setReadOnly(true);
    m_txtGuida->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_txtGuida->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_txtGuida->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_txtGuida->setFont(Controls::font(QStringLiteral("Verdana"), 12, true));

    ImageBox *pdf =
        Controls::picture(pan, QStringLiteral("imgPDF"), QRect(8, 496, 27, 27), QStringLiteral("guida_imgPDF"), true);
    createLink(pan, QPoint(44, 500), QStringLiteral("Visualizza guida in formato PDF"), pdf);

    Controls::button(pan, QStringLiteral("btnChiudi"), QRect(472, 488, 161, 41),
                                           QStringLiteral("Chiudi"), Controls::font(QStringLiteral("Verdana"), 12));

    bindHandlers();
}

QString TfrmGuida::guidaText() const
{
    // Each LF becomes CR LF, so "a\nb" comes out as "a\r\nb".
    return m_txtGuida->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

void TfrmGuida::setGuidaText(const QString &text)
{
    // The memo keeps lines, not line ends: CR LF is one line break.
    QString lines = text;
    // Only CR LF pairs are folded: "a\r\nb" becomes "a\nb", while a lone CR stays in the text.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_txtGuida->setPlainText(lines);
}

void openHelpTopic(QWidget *owner, HelpTopic topic)
{
    auto guida = std::make_unique<TfrmGuida>(owner);
    guida->lblTitolo()->setText(HelpTopics::title(topic));
    // Sized again because the topic's title replaces the text the constructor sized the label for.
    guida->lblTitolo()->adjustSize();
    guida->setGuidaText(HelpTopics::text(topic));
    guida->showModal();
}

void TfrmGuida::openLink()
{
    // The file name is appended to exeFolder with nothing between, so that folder string must end
    // in a separator.
    TMisc::Open(QLatin1Char('"') + AppPaths::exeFolder() + QStringLiteral("Guida.pdf") + QLatin1Char('"'));
}
