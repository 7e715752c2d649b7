#include "archive/ExcelExport.h"

#include "platform/AppPaths.h"
#include "platform/ReplacingFile.h"
#include "platform/StringGrid.h"
#include "platform/Text.h"

#include <QByteArray>

#include <cstring>

namespace {

// Everything before the header row. The worksheet's name and the pane are
// read by Excel; the charset must match the bytes below.
const char kHead[] =
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
    "xmlns=\"http://www.w3.org/TR/REC-html40\">"
    "<head>"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
    "<!--[if gte mso 9]><xml>"
    "<x:ExcelWorkbook>"
    "<x:ExcelWorksheets>"
    "<x:ExcelWorksheet>"
    "<x:Name>Riepilogo Etichette</x:Name>"
    "<x:WorksheetOptions>"
    "<x:Selected/>"
    "<x:Panes>"
    "<x:Pane>"
    "<x:Number>1</x:Number>"
    "<x:ActiveRow>3</x:ActiveRow>"
    "</x:Pane>"
    "</x:Panes>"
    "<x:ProtectContents>False</x:ProtectContents>"
    "<x:ProtectObjects>False</x:ProtectObjects>"
    "<x:ProtectScenarios>False</x:ProtectScenarios>"
    "</x:WorksheetOptions>"
    "</x:ExcelWorksheet>"
    "</x:ExcelWorksheets>"
    "</x:ExcelWorkbook>"
    "</xml><![endif]-->"
    "</head>"
    "<body>"
    "<table x:str>";
const char kTail[] = "</table></body></html>";
const char kHeaderCell[] = "<td style=\"text-align: left; font-weight: bold;\" width=250>";
// The widths are the file's own: the note's header says 300 whatever the grid's column is.
const char kNoteHeaderCell[] = "<td style=\"text-align: left; font-weight: bold;\" width=300>";
const char kCell[] = "<td style=\"text-align: left;\">";

// How many bytes the entity references of '&', '<' and '>' add to the text.
qsizetype markupExtra(const char *p, qsizetype n)
{
    qsizetype extra = 0;
    for (qsizetype i = 0; i < n; ++i)
        extra += p[i] == '&' ? 4 : p[i] == '<' || p[i] == '>' ? 3 : 0;
    return extra;
}

// Handed to the file two megabytes at a time.
constexpr qsizetype kBuffer = 2 << 20;

// The file's bytes, built in a buffer of its own and handed to the file
// whenever it is full: the export of a large archive is tens of megabytes.
class Writer
{
public:
    explicit Writer(ReplacingFile &file)
        : m_file(file), m_buffer(kBuffer, Qt::Uninitialized)
    {
    }

    template <qsizetype N>
    void piece(const char (&ascii)[N])
    {
        char *p = room(N - 1);
        std::memcpy(p, ascii, N - 1);
        m_used += N - 1;
    }

    // A cell's text, trimmed, in the code page, with "&", "<" and ">" as
    // entity references and nothing else changed.
    void text(QStringView s)
    {
        s = Text::trimmed(s);
        char *begin = room(s.size());
        const qsizetype n = Text::toCp1252(s, begin);
        const qsizetype extra = markupExtra(begin, n);
        if (extra == 0) {
            m_used += n;
            return;
        }
        // Rare: written again from a copy, longer by its entities.
        const QByteArray plain(begin, n);
        char *p = room(n + extra);
        for (const char c : plain) {
            const char *entity = c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : nullptr;
            if (!entity) {
                *p++ = c;
                continue;
            }
            const size_t len = std::strlen(entity);
            std::memcpy(p, entity, len);
            p += len;
        }
        m_used += n + extra;
    }

    bool ok() const { return m_ok; }

    bool finish()
    {
        spill();
        return m_ok && m_file.commit();
    }

private:
    // Room for `bytes` more after what is built, handing the full buffer to the file first.
    char *room(qsizetype bytes)
    {
        if (m_used + bytes > m_buffer.size()) {
            spill();
            if (bytes > m_buffer.size())
                m_buffer.resize(bytes);
        }
        return m_buffer.data() + m_used;
    }

    void spill()
    {
        m_ok = m_ok && m_file.write(QByteArrayView(m_buffer.constData(), m_used));
        m_used = 0;
    }

    ReplacingFile &m_file;
    QByteArray m_buffer;
    qsizetype m_used = 0;
    bool m_ok = true;
};

} // namespace

namespace ExcelExport {

QString filePath()
{
    return AppPaths::exeFolder() + QStringLiteral("Etichette.xls");
}

bool write(const QString &path, const StringGrid &grid)
{
    ReplacingFile file(path);
    if (!file.open())
        return false;
    Writer out(file);
    out.piece(kHead);

    const int columns = grid.columnCount();
    out.piece("<tr>");
    for (int c = 1; c < columns; ++c) {
        if (c == 2)
            out.piece(kNoteHeaderCell);
        else
            out.piece(kHeaderCell);
        out.text(grid.column(c).header);
        out.piece("</td>");
    }
    out.piece("</tr>");

    const int rows = grid.rowCount();
    for (int r = 0; r < rows && out.ok(); ++r) {
        out.piece("<tr>");
        for (int c = 1; c < columns; ++c) {
            out.piece(kCell);
            out.text(grid.cell(c, r));
            out.piece("</td>");
        }
        out.piece("</tr>");
    }
    out.piece(kTail);
    return out.finish();
}

} // namespace ExcelExport
