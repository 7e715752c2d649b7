/*
 * Keeps a sorted list box's lines as records of offsets into large text chunks, behind a list
 * model that the view reads. add finds the sorted place by binary search and inserts one row.
 * Inside a Batch, lines are only appended; the outermost Batch's destructor stable-sorts them and
 * ends the model reset that the Batch began. clear discards chunks and lines together, so every
 * view handed out by itemView becomes invalid. Font, colour and width are stored on the model and
 * read by data for each item; changing them resets the model so the view measures the items again.
 */
#include "platform/ListBox.h"

#include "platform/Text.h"

#include <QAbstractListModel>
#include <QFontMetrics>
#include <QMouseEvent>

#include <algorithm>
#include <stdexcept>
#include <vector>

// The lines of a list box and the look of its items.
class ListBoxModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    // Locates one line: which chunk it is in, the offset of its first character in that chunk, and
    // its length.
    struct Line
    {
        qsizetype chunk;
        qsizetype start;
        qsizetype size;
    };
    // Lines lie back to back in chunks of text small enough to come from the
    // heap: filling a long list moves no line and emptying it frees a few blocks.
    static constexpr qsizetype ChunkChars = 16 * 1024;

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(lines.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= int(lines.size()))
            return {};
        switch (role) {
        case Qt::DisplayRole:
            return line(index.row()).toString();
        case Qt::FontRole:
            return font;
        case Qt::ForegroundRole:
            return color;
        case Qt::SizeHintRole:
            // A negative width is shown as 0; the height is the font's line height plus 4 pixels.
            return QSize(width > 0 ? width : 0, QFontMetrics(font).height() + 4);
        default:
            return {};
        }
    }

    QStringView line(int row) const
    {
        const Line &l = lines[size_t(row)];
        return QStringView(chunks[size_t(l.chunk)]).sliced(l.start, l.size);
    }

    // Stores the characters of a line where they stay put until the list is emptied.
    Line store(QStringView s)
    {
        // A new chunk is started when the room left in the last one is too small. A line longer
        // than ChunkChars gets a chunk of its own size: a 20000-character line reserves 20000.
        if (chunks.empty() || chunks.back().capacity() - chunks.back().size() < s.size()) {
            chunks.emplace_back();
            chunks.back().reserve(std::max<qsizetype>(ChunkChars, s.size()));
        }
        QString &chunk = chunks.back();
        // The chunk's size before the append is where the new line starts.
        const Line l{qsizetype(chunks.size() - 1), chunk.size(), s.size()};
        chunk.append(s); // within the reserved room: earlier lines do not move
        return l;
    }

    void beginReset() { beginResetModel(); }
    void endReset() { endResetModel(); }
    void beginInsert(int row) { beginInsertRows({}, row, row); }
    void endInsert() { endInsertRows(); }

    std::vector<QString> chunks;
    std::vector<Line> lines; // in the list's order
    QFont font;
    QColor color = Qt::black;
    int width = 0;
};

ListBox::ListBox(QWidget *parent, const QString &objectName, const QRect &geometry)
    : QListView(parent), m_model(new ListBoxModel(this))
{
    setObjectName(objectName);
    setGeometry(geometry);
    m_model->font = font();
    setModel(m_model);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    setTextElideMode(Qt::ElideNone);
    setWordWrap(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

ListBox::~ListBox() = default;

// Equal characters are skipped without folding. For example, "abc" against "ABD": a and A fold
// alike, then C is less than D, so the result is true.
bool ListBox::lessThan(QStringView a, QStringView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    const QChar *x = a.data();
    const QChar *y = b.data();
    for (qsizetype i = 0; i < n; ++i) {
        if (x[i] == y[i])
            continue;
        const char16_t p = Text::upperAscii(x[i].unicode());
        const char16_t q = Text::upperAscii(y[i].unicode());
        if (p != q)
            return p < q;
    }
    // The two strings match up to the shorter length: the shorter one sorts first, and equal
    // lengths give false.
    return a.size() < b.size();
}

int ListBox::count() const
{
    return int(m_model->lines.size());
}

QString ListBox::item(int index) const
{
    return itemView(index).toString();
}

QStringView ListBox::itemView(int index) const
{
    if (index < 0 || index >= count())
        throw std::out_of_range("list box item");
    return m_model->line(index);
}

QStringList ListBox::items() const
{
    QStringList out;
    out.reserve(count());
    for (int i = 0; i < count(); ++i)
        out << item(i);
    return out;
}

void ListBox::clear()
{
    // Inside a batch the reset is already open, so clear neither begins nor ends one itself.
    // Swapping with empty vectors releases their memory.
    if (m_batches == 0)
        m_model->beginReset();
    std::vector<QString>().swap(m_model->chunks);
    std::vector<ListBoxModel::Line>().swap(m_model->lines);
    if (m_batches == 0)
        m_model->endReset();
}

void ListBox::add(QStringView line)
{
    ListBoxModel &m = *m_model;
    const ListBoxModel::Line added = m.store(line);
    // Inside a batch the line is appended out of order; the end of the batch sorts it into place.
    if (m_batches > 0) {
        m.lines.push_back(added);
        return;
    }
    // upper_bound puts the line after all lines equal to it, so equal lines keep the order in
    // which they were added.
    const auto at = std::upper_bound(m.lines.begin(), m.lines.end(), line,
                                     [&m](QStringView a, const ListBoxModel::Line &b) {
                                         return lessThan(a, QStringView(m.chunks[size_t(b.chunk)]).sliced(b.start, b.size));
                                     });
    const int row = int(at - m.lines.begin());
    m.beginInsert(row);
    m.lines.insert(at, added);
    m.endInsert();
}

ListBox::Batch::Batch(ListBox &list)
    : m_list(list)
{
    // Only the outermost batch begins the reset; nested batches just count.
    if (m_list.m_batches++ == 0)
        m_list.m_model->beginReset();
}

ListBox::Batch::~Batch()
{
    if (--m_list.m_batches > 0)
        return;
    ListBoxModel &m = *m_list.m_model;
    const auto view = [&m](const ListBoxModel::Line &l) {
        return QStringView(m.chunks[size_t(l.chunk)]).sliced(l.start, l.size);
    };
    // A stable sort keeps equal lines in the order they were added, the same order add gives them.
    std::stable_sort(m.lines.begin(), m.lines.end(), [&view](const ListBoxModel::Line &a, const ListBoxModel::Line &b) {
        return lessThan(view(a), view(b));
    });
    m.endReset();
}

int ListBox::selectedIndex() const
{
    const QModelIndexList selected = selectionModel()->selectedRows();
    // Single selection mode allows at most one selected row.
    return selected.isEmpty() ? -1 : selected.first().row();
}

void ListBox::setSelectedIndex(int index)
{
    if (index < 0 || index >= count()) {
        selectionModel()->clearSelection();
        return;
    }
    const QModelIndex i = m_model->index(index);
    // Also makes the line the current item; scrollTo brings it into view.
    selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
    scrollTo(i);
}

void ListBox::setItemFont(const QFont &font, const QColor &color)
{
    m_model->font = font;
    m_model->color = color;
    setFont(font);
    relayout();
}

void ListBox::setItemWidth(int width)
{
    m_model->width = width;
    relayout();
}

void ListBox::relayout()
{
    // The view measures uniform items once; a reset has them measured again.
    if (m_batches > 0)
        return;
    // A reset clears the selection, so the selected row is read first and restored afterwards.
    const int selected = selectedIndex();
    m_model->beginReset();
    m_model->endReset();
    setSelectedIndex(selected);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    QListView::mouseDoubleClickEvent(event);
    // The base handler runs first, so a double click on an item is still reported the normal way;
    // a double click off the items also emits with an invalid index.
    if (event->button() == Qt::LeftButton && !indexAt(event->position().toPoint()).isValid())
        emit doubleClicked(QModelIndex());
}
