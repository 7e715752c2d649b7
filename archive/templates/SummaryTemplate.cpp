/*
 * Builds the "Riepilogo dati" report: a title band and a footer band that share one grey banner
 * style, with a master data band between them holding the txtRiepilogo memo, which is created
 * without text. Each call to create returns a new report owned by the caller.
 */
#include "archive/templates/SummaryTemplate.h"

namespace {

const QColor SlateGrey(0x70, 0x80, 0x90);

// Verdana bold white text, centred both ways on a slate-grey fill; only the point size varies: 9
// for the title and 8 for the footer.
ReportMemo::Style greyBand(double pt)
{
    ReportMemo::Style s;
    s.fontName = QStringLiteral("Verdana");
    s.fontSizePt = pt;
    s.bold = true;
    s.fontColor = Qt::white;
    s.fill = SlateGrey;
    s.hAlign = ReportMemo::HAlign::Center;
    s.vAlign = ReportMemo::VAlign::Center;
    return s;
}

} // namespace

std::unique_ptr<Report> SummaryTemplate::create()
{
    auto report = std::make_unique<Report>(QStringLiteral("Riepilogo dati"), QStringLiteral("Page"),
                                           ReportOrientation::Landscape);
    report->setAuthor(QStringLiteral("Quorvant"));
    ReportPage &page = report->reportPage();

    auto *title = page.add<ReportBand>(QStringLiteral("ReportTitle"), ReportBand::Type::ReportTitle, 8);
    title->add<ReportMemo>(QStringLiteral("txtTitolo"), QRectF(2, 1, 273, 5), greyBand(9), QStringLiteral("Riepilogo"));

    auto *data = page.add<ReportBand>(QStringLiteral("MasterData"), ReportBand::Type::MasterData, 28);
    data->setRowCount(1);
    // One row whose band may split, so a long memo can run on across pages instead of being cut at
    // the band's 28-unit height.
    data->setAllowSplit(true);
    ReportMemo::Style list;
    list.fontName = QStringLiteral("Courier New");
    list.fontSizePt = 8;
    list.wordWrap = false;
    // Uses the same pitch that the summary print uses to size the memo, so the laid-out lines and
    // the memo's height stay in step.
    list.linePitchUnits = LineUnits;
    data->add<ReportMemo>(QStringLiteral("txtRiepilogo"), QRectF(3, 0, 273, 27), list);

    auto *footer = page.add<ReportBand>(QStringLiteral("Footer"), ReportBand::Type::Footer, 8);
    footer->add<ReportMemo>(QStringLiteral("txtPagina"), QRectF(3, 2, 272, 5), greyBand(8),
                            QStringLiteral("Stampa eseguita in data [DATE]"));
    return report;
}
