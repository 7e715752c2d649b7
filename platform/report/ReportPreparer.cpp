#include "platform/report/ReportPreparer.h"

#include "platform/Clock.h"
#include "platform/FormatSettings.h"
#include "platform/report/ReportBand.h"
#include "platform/report/ReportMemo.h"
#include "platform/report/ReportUnits.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace {

constexpr double Eps = 1e-6;

using Objects = std::vector<std::unique_ptr<ReportObject>>;

class PageBuilder
{
public:
    PageBuilder(const ReportPage &page, const QDate &today) : m_page(page), m_today(today) { newPage(); }

    std::vector<ReportPreparedPage> takePages() { return std::move(m_pages); }

    // A copy of the object with its stored text evaluated.
    std::unique_ptr<ReportObject> preparedCopy(const ReportObject &o) const
    {
        auto copy = o.clone();
        if (copy->kind() == ReportObject::Kind::Memo) {
            auto &memo = static_cast<ReportMemo &>(*copy);
            if (memo.evaluatesExpressions()) {
                QStringList lines = memo.lines();
                for (QString &line : lines)
                    line = ReportPreparer::evaluate(line, m_today);
                memo.setPreparedLines(lines);
            }
        }
        return copy;
    }

    void placeFree(const ReportObject &o) { m_pages.front().objects.push_back(preparedCopy(o)); }

    void flowBand(const ReportBand &band)
    {
        for (int row = 0; row < band.rowCount(); ++row) {
            Objects objects;
            for (const auto &child : band.objects())
                objects.push_back(preparedCopy(*child));
            flow(std::move(objects), band.height(), band.allowSplit());
        }
    }

private:
    double pageHeight() const { return m_page.printableSize().height(); }

    void newPage()
    {
        ReportPreparedPage p;
        p.paperMm = m_page.paperSize();
        p.marginsMm = m_page.margins();
        p.orientation = m_page.orientation();
        m_pages.push_back(std::move(p));
        m_cursor = 0.0;
    }

    void place(Objects &objects, double height)
    {
        for (auto &o : objects) {
            o->moveTo(QPointF(o->rect().left(), o->rect().top() + m_cursor));
            m_pages.back().objects.push_back(std::shared_ptr<const ReportObject>(std::move(o)));
        }
        objects.clear();
        m_cursor += height;
    }

    void flow(Objects objects, double height, bool allowSplit)
    {
        for (;;) {
            const double avail = pageHeight() - m_cursor;
            if (height <= avail + Eps) {
                place(objects, height);
                return;
            }
            const bool freshPage = m_cursor <= Eps;
            if (!allowSplit) {
                if (freshPage) { // taller than a page: print what fits
                    place(objects, height);
                    return;
                }
                newPage();
                continue;
            }
            Objects here;
            Objects later;
            const double laterHeight = split(objects, here, later, avail, height);
            if (here.empty() && !freshPage) {
                // Nothing fits in what is left of this page: start the band on the next one.
                newPage();
                continue;
            }
            if (freshPage && here.empty() && laterHeight >= height - Eps) { // no progress: print it as it is
                place(objects, height);
                return;
            }
            place(here, avail);
            newPage();
            objects = std::move(later);
            height = laterHeight;
        }
    }

    // Copies what lies above the cut into `here` and the rest into `later`.
    // Memos without word wrap split between lines, and the next page takes the
    // band up at the first line that moved on: the lines keep their pitch and
    // the band keeps its height below them, wherever the cut fell.
    static double split(const Objects &objects, Objects &here, Objects &later, double cut, double height)
    {
        double resume = cut;
        for (const auto &o : objects) {
            if (splitsBetweenLines(*o, cut))
                resume = std::min(resume, resumePoint(static_cast<const ReportMemo &>(*o), cut));
        }
        for (const auto &o : objects) {
            const QRectF r = o->rect();
            if (r.bottom() <= cut + Eps) {
                here.push_back(o->clone());
            } else if (r.top() >= cut - Eps) {
                auto moved = o->clone();
                moved->moveTo(QPointF(r.left(), r.top() - resume));
                later.push_back(std::move(moved));
            } else if (splitsBetweenLines(*o, cut)) {
                splitMemo(static_cast<const ReportMemo &>(*o), here, later, cut, resume);
            } else {
                auto moved = o->clone();
                moved->moveTo(QPointF(r.left(), 0.0));
                later.push_back(std::move(moved));
            }
        }
        double laterHeight = std::max(0.0, height - resume);
        for (const auto &o : later)
            laterHeight = std::max(laterHeight, o->rect().bottom());
        return laterHeight;
    }

    static bool splitsBetweenLines(const ReportObject &o, double cut)
    {
        const QRectF r = o.rect();
        return r.bottom() > cut + Eps && r.top() < cut - Eps && o.kind() == ReportObject::Kind::Memo
               && !static_cast<const ReportMemo &>(o).style().wordWrap;
    }

    // How many of the memo's lines fit above the cut.
    static qsizetype linesAbove(const ReportMemo &memo, double cut)
    {
        const double room = cut - memo.rect().top() - ReportUnits::toMm(ReportMemo::GapYUnits);
        const auto fitting = static_cast<qsizetype>(std::floor(room / memo.linePitchMm() + Eps));
        return std::clamp<qsizetype>(fitting, 0, memo.lines().size());
    }

    // Where the memo's part on the next page begins: one pitch per line that
    // stayed above the cut; the cut itself when no line moves on.
    static double resumePoint(const ReportMemo &memo, double cut)
    {
        const qsizetype n1 = linesAbove(memo, cut);
        return n1 == memo.lines().size() ? cut : memo.rect().top() + double(n1) * memo.linePitchMm();
    }

    static void splitMemo(const ReportMemo &memo, Objects &here, Objects &later, double cut, double resume)
    {
        const QRectF r = memo.rect();
        const QStringList lines = memo.lines();
        const qsizetype n1 = linesAbove(memo, cut);
        if (n1 > 0 || lines.isEmpty()) {
            auto top = memo.clone();
            static_cast<ReportMemo &>(*top).setPreparedLines(lines.mid(0, n1));
            top->setHeight(cut - r.top());
            here.push_back(std::move(top));
        }
        const QStringList rest = lines.mid(n1);
        if (rest.isEmpty())
            return;
        // The rest keeps the box below its first line: a memo sized to its
        // lines stays sized to them, one that clipped its lines still clips.
        const double start = r.top() + double(n1) * memo.linePitchMm();
        auto bottom = memo.clone();
        static_cast<ReportMemo &>(*bottom).setPreparedLines(rest);
        bottom->setRect(QRectF(r.left(), start - resume, r.width(), r.bottom() - start));
        later.push_back(std::move(bottom));
    }

    const ReportPage &m_page;
    QDate m_today;
    std::vector<ReportPreparedPage> m_pages;
    double m_cursor = 0.0;
};

} // namespace

std::vector<ReportPreparedPage> ReportPreparer::prepare(const ReportPage &page)
{
    PageBuilder builder(page, Clock::now().date());
    for (const auto &o : page.objects()) {
        if (o->kind() != ReportObject::Kind::Band)
            builder.placeFree(*o);
    }
    for (const auto &o : page.objects()) {
        if (o->kind() == ReportObject::Kind::Band)
            builder.flowBand(static_cast<const ReportBand &>(*o));
    }
    return builder.takePages();
}

QString ReportPreparer::evaluate(const QString &text, const QDate &today)
{
    static const QRegularExpression date(QStringLiteral("\\[DATE\\]"), QRegularExpression::CaseInsensitiveOption);
    if (!text.contains(u'['))
        return text;
    QString out = text;
    out.replace(date, FormatSettings::dateToStr(today));
    return out;
}
