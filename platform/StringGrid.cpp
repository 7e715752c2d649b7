/*
 * Holds a table of texts for a QTableView. Each row is one string with its cells back to back, and
 * one list of start offsets, cell after cell and row after row, says where each cell begins. Rows
 * builds this layout off-screen, and setRows moves it into StringGridModel in one reset. cell
 * slices a row's string between two starts; setCell rewrites that slice and shifts the row's later
 * starts. StringGrid sets the view up for fixed row heights and forwards its calls to the model.
 */
#include "platform/StringGrid.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QScrollBar>

#include <utility>

void StringGrid::Rows::reserve(qsizetype rows)
{
    m_texts.reserve(rows);
    // One start per cell: rows times columns.
    m_starts.reserve(rows * m_columns);
}

void StringGrid::Rows::endCell()
{
    // The start recorded is where the ended cell began; the next cell begins at the row's current
    // length. Adding "ab" and then "cde" gives the row "abcde" with starts 0 and 2.
    m_starts.append(m_cellStart);
    m_cellStart = int(m_row.size());
    ++m_cells;
}

void StringGrid::Rows::addCell(QStringView text)
{
    m_row.append(text);
    endCell();
}

void StringGrid::Rows::endRow()
{
    // Missing cells are ended empty at the row's end. With 3 columns and only "ab" added, the
    // starts are 0, 2, 2.
    while (m_cells < m_columns)
        endCell();
    m_texts.append(QString(m_row.constData(), m_row.size())); // exactly its size; the scratch keeps its room
    m_row.resize(0);
    m_cellStart = 0;
    m_cells = 0;
}

// The cells: the texts of each row back to back in one string, and where each cell begins.
class StringGridModel : public QAbstractTableModel
{
public:
    StringGridModel(QObject *parent, QList<StringGrid::Column> columns, int rows)
        : QAbstractTableModel(parent), m_columns(std::move(columns))
    {
        // Begins with an empty builder, so every row starts out empty.
        setRows(rows, StringGrid::Rows(int(m_columns.size())));
    }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : m_rows; }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_columns.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
            return {};
        return cell(index.column(), index.row()).toString();
    }

    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        // Read-only columns refuse edits here, and flags leaves them uneditable as well.
        if (!index.isValid() || role != Qt::EditRole || m_columns.at(index.column()).readOnly)
            return false;
        setCell(index.column(), index.row(), value.toString());
        return true;
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        Qt::ItemFlags f = QAbstractTableModel::flags(index);
        if (index.isValid() && !m_columns.at(index.column()).readOnly)
            f |= Qt::ItemIsEditable;
        return f;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_columns.size())
            return m_columns.at(section).header;
        return QAbstractTableModel::headerData(section, orientation, role);
    }

    const QList<StringGrid::Column> &columns() const { return m_columns; }

    QStringView cell(int column, int row) const
    {
        const QString &text = m_texts.at(row);
        const qsizetype i = qsizetype(row) * m_columns.size() + column;
        const int begin = m_starts.at(i);
        // The last cell ends at the row's end; any other ends at the next cell's start. For the
        // row "abcde" with starts 0, 2, 5, column 1 is "cde" and column 2 is empty.
        const int end = column + 1 < m_columns.size() ? m_starts.at(i + 1) : int(text.size());
        return QStringView(text).mid(begin, end - begin);
    }

    void setCell(int column, int row, const QString &text)
    {
        QString &rowText = m_texts[row];
        const qsizetype i = qsizetype(row) * m_columns.size() + column;
        const int begin = m_starts.at(i);
        const int end = column + 1 < m_columns.size() ? m_starts.at(i + 1) : int(rowText.size());
        rowText.replace(begin, end - begin, text);
        // Replacing "cde" (3 characters) with "x" gives a shift of -2, so a later start of 5
        // becomes 3.
        const int shift = int(text.size()) - (end - begin);
        for (int c = column + 1; c < m_columns.size(); ++c)
            m_starts[i + c - column] += shift;
        const QModelIndex changed = index(row, column);
        // Only the one cell is reported, so views repaint just that cell.
        emit dataChanged(changed, changed, {Qt::DisplayRole, Qt::EditRole});
    }

    void setRows(int rows, StringGrid::Rows &&built)
    {
        // A model reset makes views read everything again, whatever the counts were before.
        beginResetModel();
        m_rows = rows;
        m_texts = std::move(built.m_texts);
        m_starts = std::move(built.m_starts);
        // Extra rows become empty strings, and built rows beyond the count are dropped.
        m_texts.resize(rows);
        m_starts.resize(qsizetype(rows) * m_columns.size()); // empty rows: every cell begins at 0
        endResetModel();
    }

private:
    QList<StringGrid::Column> m_columns;
    QList<QString> m_texts;
    QList<int> m_starts;
    int m_rows = 0;
};

StringGrid::StringGrid(QWidget *parent, const QString &objectName, const QRect &geometry,
                       const QList<Column> &columns, int rows, int rowHeight)
    : QTableView(parent), m_model(new StringGridModel(this, columns, rows))
{
    setObjectName(objectName);
    setGeometry(geometry);
    setModel(m_model);
    setAlternatingRowColors(true);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setWordWrap(false);
    // Rows of one fixed height: the view then never measures a row, however many there are.
    QHeaderView *rowsHeader = verticalHeader();
    rowsHeader->hide();
    // A minimum of 1 keeps a small rowHeight from being raised to the header's default minimum.
    rowsHeader->setMinimumSectionSize(1);
    rowsHeader->setSectionResizeMode(QHeaderView::Fixed);
    rowsHeader->setDefaultSectionSize(rowHeight);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setHighlightSections(false);
    for (int c = 0; c < columns.size(); ++c)
        setColumnWidth(c, columns.at(c).width);
}

StringGrid::~StringGrid() = default;

int StringGrid::columnCount() const
{
    return int(m_model->columns().size());
}

const StringGrid::Column &StringGrid::column(int c) const
{
    return m_model->columns().at(c);
}

int StringGrid::rowCount() const
{
    return m_model->rowCount();
}

QStringView StringGrid::cell(int column, int row) const
{
    return m_model->cell(column, row);
}

void StringGrid::setCell(int column, int row, const QString &text)
{
    m_model->setCell(column, row, text);
}

void StringGrid::setRows(int rows, Rows &&built)
{
    m_model->setRows(rows, std::move(built));
}

void StringGrid::commitEdit()
{
    // Acts only while an editor is open.
    if (state() != QAbstractItemView::EditingState)
        return;
    if (QWidget *editor = indexWidget(currentIndex())) {
        // commitData passes the typed text through the model's setData. NoHint then closes the
        // editor without moving to another cell.
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

QList<QWidget *> StringGrid::surfaces() const
{
    // The cells are drawn on the viewport, so the view itself is not in the list.
    return {viewport(), horizontalHeader()->viewport(), horizontalScrollBar(), verticalScrollBar()};
}
