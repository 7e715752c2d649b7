#pragma once
#include "platform/report/ReportObject.h"

#include <QColor>
#include <QFont>
#include <QStringList>

// A text object. The text is laid out inside the box less GapX units left and
// right and GapY units top and bottom, and clipped to the box.
//
// Expressions: only the text stored in the template is evaluated when the
// report is prepared, and only "[DATE]" (the current date in the short date
// format) is known; any other bracketed part prints as written. Text set at
// fill time (setText, addLine) always prints literally, so a card text with
// brackets never changes or breaks a report.
class ReportMemo : public ReportObject
{
public:
    enum class HAlign { Left, Center, Right };
    enum class VAlign { Top, Center, Bottom };

    struct Style
    {
        QString fontName = QStringLiteral("Arial");
        double fontSizePt = 10.0;
        bool bold = false;
        QColor fontColor = Qt::black;
        QColor fill;                    // invalid: transparent
        HAlign hAlign = HAlign::Left;
        VAlign vAlign = VAlign::Top;
        bool wordWrap = true;
        // Distance from one line to the next, in report units; 0 takes the
        // font's own line spacing.
        double linePitchUnits = 0.0;
    };

    static constexpr double GapXUnits = 2.0;
    static constexpr double GapYUnits = 1.0;

    ReportMemo(QString name, const QRectF &mm, const Style &style, const QString &designText = {});
    std::unique_ptr<ReportObject> clone() const override;

    const Style &style() const { return m_style; }
    QFont font() const;          // point size as stored
    // Distance between two lines of this memo, in mm: the stored pitch, or the
    // font's line spacing at 96 dpi.
    double linePitchMm() const;

    QString text() const { return m_lines.join(u'\n'); }
    QStringList lines() const { return m_lines; }
    void setText(const QString &text);
    void clearLines();
    void addLine(const QString &line);

    // True while the memo still holds its stored text, which may carry expressions.
    bool evaluatesExpressions() const { return m_designText; }
    // Replaces the text and the expression flag together (the preparation uses it).
    void setPreparedLines(const QStringList &lines);

private:
    Style m_style;
    QStringList m_lines;
    bool m_designText = true;
};
