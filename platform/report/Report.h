#pragma once
#include "platform/report/ReportBand.h"
#include "platform/report/ReportMemo.h"
#include "platform/report/ReportPage.h"
#include "platform/report/ReportPicture.h"
#include "platform/report/ReportPreparedPage.h"

#include <vector>

// A report template and, once prepared, its pages. Page 0 is the empty data
// page "Data", page 1 the report page with the objects.
class Report
{
public:
    explicit Report(QString name, QString pageName = QStringLiteral("Page1"),
                    ReportOrientation orientation = ReportOrientation::Portrait);
    Report(const Report &) = delete;
    Report &operator=(const Report &) = delete;

    // The report's name, shown as the caption of the preview window.
    const QString &name() const { return m_name; }
    const QString &author() const { return m_author; }
    void setAuthor(const QString &author) { m_author = author; }

    int pageCount() const { return 2; }
    ReportPage &page(int index);
    const ReportPage &page(int index) const;
    ReportPage &reportPage() { return *m_reportPage; }
    const ReportPage &reportPage() const { return *m_reportPage; }
    void setOrientation(ReportOrientation orientation) { m_reportPage->setOrientation(orientation); }

    // The first object, in stored order (a band before its own objects), whose
    // name equals the given one ignoring letter case; nullptr when there is none.
    ReportObject *findObject(const QString &name) const;
    // The same lookup, nullptr also when the object is of another kind.
    ReportMemo *findMemo(const QString &name) const;
    ReportPicture *findPicture(const QString &name) const;
    ReportBand *findBand(const QString &name) const;
    // The same lookups for the code that fills a template, which needs the
    // object: an error naming the template and the object when it is missing.
    ReportMemo &memo(const QString &name) const;
    ReportPicture &picture(const QString &name) const;
    ReportBand &band(const QString &name) const;

    // Every object in stored order, bands followed by their own objects.
    std::vector<ReportObject *> allObjects() const;

    // Discards the pages prepared before and builds new ones from the template.
    void prepare();
    const std::vector<ReportPreparedPage> &preparedPages() const { return m_prepared; }
    // The pages the template gives now, without keeping them.
    std::vector<ReportPreparedPage> buildPages() const;

private:
    QString m_name;
    QString m_author;
    std::unique_ptr<ReportPage> m_dataPage;
    std::unique_ptr<ReportPage> m_reportPage;
    std::vector<ReportPreparedPage> m_prepared;
};
