/*
 * Builds the two page kinds and derives the paper and printable sizes from the stored portrait
 * paper, the current orientation and the fixed margins.
 */
#include "platform/report/ReportPage.h"

#include "platform/report/ReportUnits.h"

std::unique_ptr<ReportPage> ReportPage::a4(QString name, ReportOrientation orientation)
{
    // 210 × 297 mm with 10 mm on each side: printable 190 × 277 mm upright, 277 × 190 mm lying.
    return std::make_unique<ReportPage>(Kind::Report, std::move(name), QSizeF(210.0, 297.0),
                                        QMarginsF(10.0, 10.0, 10.0, 10.0), 9, orientation);
}

std::unique_ptr<ReportPage> ReportPage::dataPage(QString name)
{
    // 1000 report units converted to mm, with no margins, paper code 0 and always upright.
    const double side = ReportUnits::toMm(1000.0);
    return std::make_unique<ReportPage>(Kind::Data, std::move(name), QSizeF(side, side), QMarginsF(), 0,
                                        ReportOrientation::Portrait);
}

ReportPage::ReportPage(Kind kind, QString name, const QSizeF &portraitPaperMm, const QMarginsF &marginsMm,
                       int paperCode, ReportOrientation orientation)
    : m_kind(kind), m_name(std::move(name)), m_portraitPaper(portraitPaperMm), m_margins(marginsMm),
      m_paperCode(paperCode), m_orientation(orientation)
{
}

QSizeF ReportPage::paperSize() const
{
    return orientedPaper(m_portraitPaper, m_orientation);
}

QSizeF ReportPage::printableSize() const
{
    // The margins do not turn with the paper, so the oriented paper less the same four margins
    // gives the printable area.
    const QSizeF paper = paperSize();
    return QSizeF(paper.width() - m_margins.left() - m_margins.right(),
                  paper.height() - m_margins.top() - m_margins.bottom());
}
