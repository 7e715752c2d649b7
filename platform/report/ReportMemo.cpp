/*
 * Keeps a memo's text as a list of lines, builds its font and works out its line pitch. Every
 * setter that replaces the lines clears m_designText, so only the text given at construction is
 * later evaluated for expressions.
 */
#include "platform/report/ReportMemo.h"

#include "platform/report/ReportUnits.h"

#include <QFontMetricsF>
#include <QImage>
#include <QRegularExpression>

namespace {

QStringList splitLines(const QString &text)
{
    // CRLF is tried first, so "a\r\nb" gives ["a", "b"] and not an extra empty line.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    return text.split(breaks);
}

} // namespace

ReportMemo::ReportMemo(QString name, const QRectF &mm, const Style &style, const QString &designText)
    : ReportObject(Kind::Memo, std::move(name), mm), m_style(style)
{
    // Splitting an empty string would give one empty line; an empty design text gives no lines
    // instead.
    if (!designText.isEmpty())
        m_lines = splitLines(designText);
}

std::unique_ptr<ReportObject> ReportMemo::clone() const
{
    return std::unique_ptr<ReportObject>(new ReportMemo(*this));
}

QFont ReportMemo::font() const
{
    QFont f(m_style.fontName);
    f.setPointSizeF(m_style.fontSizePt);
    f.setBold(m_style.bold);
    f.setKerning(true);
    return f;
}

double ReportMemo::linePitchMm() const
{
    // A stored pitch wins; only 0 or less falls back to the font's measured spacing.
    if (m_style.linePitchUnits > 0.0)
        return ReportUnits::toMm(m_style.linePitchUnits);
    // Measured once per font at the report's own resolution, so the layout of
    // lines is the same on screen, paper and in files.
    static QImage probe = [] {
        QImage img(1, 1, QImage::Format_RGB32);
        // 96 dots per inch is 96 / 0.0254 ≈ 3779.5 dots per metre, stored rounded as 3780.
        const int dpm = qRound(96.0 / 0.0254);
        img.setDotsPerMeterX(dpm);
        img.setDotsPerMeterY(dpm);
        return img;
    }();
    return ReportUnits::toMm(QFontMetricsF(font(), &probe).lineSpacing());
}

void ReportMemo::setText(const QString &text)
{
    // As at construction, empty text means no lines rather than one empty line.
    m_lines = text.isEmpty() ? QStringList() : splitLines(text);
    m_designText = false;
}

void ReportMemo::clearLines()
{
    m_lines.clear();
    m_designText = false;
}

void ReportMemo::addLine(const QString &line)
{
    m_lines.append(line);
    m_designText = false;
}

void ReportMemo::setPreparedLines(const QStringList &lines)
{
    m_lines = lines;
    m_designText = false;
}
