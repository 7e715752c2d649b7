/*
 * Holds a report template as two pages, the fixed data page and the report page, and looks objects
 * up by name across both. allObjects flattens each page's top-level objects, with each band's
 * children right after it; findObject scans that list, the typed finders also check the kind, and
 * memo, picture and band turn a miss into a runtime_error naming the template. prepare replaces
 * the kept prepared pages with ones built from the report page alone.
 */
#include "platform/report/Report.h"

#include "platform/report/ReportPreparer.h"

#include <stdexcept>

Report::Report(QString name, QString pageName, ReportOrientation orientation)
    : m_name(std::move(name)), m_dataPage(ReportPage::dataPage(QStringLiteral("Data"))),
      m_reportPage(ReportPage::a4(std::move(pageName), orientation))
{
}

ReportPage &Report::page(int index)
{
    // Only 0 selects the data page; any other index, such as 1 or 5, gives the report page.
    return index == 0 ? *m_dataPage : *m_reportPage;
}

const ReportPage &Report::page(int index) const
{
    return index == 0 ? *m_dataPage : *m_reportPage;
}

std::vector<ReportObject *> Report::allObjects() const
{
    std::vector<ReportObject *> out;
    // Only one level of nesting is flattened: a band's children are listed, but not what they
    // might hold.
    for (const ReportPage *p : {m_dataPage.get(), m_reportPage.get()}) {
        for (const auto &o : p->objects()) {
            out.push_back(o.get());
            if (o->kind() == ReportObject::Kind::Band) {
                for (const auto &child : static_cast<const ReportBand &>(*o).objects())
                    out.push_back(child.get());
            }
        }
    }
    return out;
}

ReportObject *Report::findObject(const QString &name) const
{
    for (ReportObject *o : allObjects()) {
        // With duplicate names the earliest object in this order wins, data page first.
        if (o->name().compare(name, Qt::CaseInsensitive) == 0)
            return o;
    }
    return nullptr;
}

namespace {
template <class T> T *findAs(const Report &r, const QString &name, ReportObject::Kind kind)
{
    ReportObject *o = r.findObject(name);
    // Because only the first match is checked, a name first used by an object of another kind
    // gives nullptr even if a later object of the right kind has it.
    return o && o->kind() == kind ? static_cast<T *>(o) : nullptr;
}
} // namespace

ReportMemo *Report::findMemo(const QString &name) const
{
    return findAs<ReportMemo>(*this, name, ReportObject::Kind::Memo);
}

ReportPicture *Report::findPicture(const QString &name) const
{
    return findAs<ReportPicture>(*this, name, ReportObject::Kind::Picture);
}

ReportBand *Report::findBand(const QString &name) const
{
    return findAs<ReportBand>(*this, name, ReportObject::Kind::Band);
}

namespace {
// The object found, or an error naming the template and the missing object
// (`what` says its kind: "il testo ").
template <class T> T &found(const Report &r, T *object, const char *what, const QString &name)
{
    // For template "Scheda" and memo "Titolo" the message reads: Il modello "Scheda" non contiene
    // il testo Titolo.
    if (!object)
        throw std::runtime_error(
            (QStringLiteral("Il modello \"") + r.name() + QStringLiteral("\" non contiene ") + QString::fromUtf8(what)
             + name + u'.')
                .toStdString());
    return *object;
}
} // namespace

ReportMemo &Report::memo(const QString &name) const
{
    return found(*this, findMemo(name), "il testo ", name);
}

ReportPicture &Report::picture(const QString &name) const
{
    return found(*this, findPicture(name), "l'immagine ", name);
}

ReportBand &Report::band(const QString &name) const
{
    return found(*this, findBand(name), "la banda ", name);
}

void Report::prepare()
{
    // The old pages are released before the new ones are built.
    m_prepared.clear();
    m_prepared = buildPages();
}

std::vector<ReportPreparedPage> Report::buildPages() const
{
    // The data page never contributes pages.
    return ReportPreparer::prepare(*m_reportPage);
}
