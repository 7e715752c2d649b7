#pragma once
#include <QList>
#include <QRect>
#include <QString>
#include <QStringView>
#include <QTableView>

class StringGridModel;

// A grid of texts with typed-in columns: each column has a name, a header, a
// width and a read-only flag; the other columns take typing into their
// cells. Cells are addressed column first, as the grid of the window designs
// is. Model and view, with the texts of a row kept together, so that a grid
// of a hundred thousand rows is filled and shown at once.
class StringGrid : public QTableView
{
    Q_OBJECT
public:
    struct Column
    {
        QString name; // colNum, colNome ...
        QString header;
        int width = 0;
        bool readOnly = true;
    };

    // Rows built one after another and handed to the grid at once.
    class Rows
    {
    public:
        explicit Rows(int columns) : m_columns(columns) {}
        void reserve(qsizetype rows);
        // The text of the cell being built: append to it, then end the cell.
        QString &cellText() { return m_row; }
        void endCell();
        void addCell(QStringView text);
        void endRow();
        qsizetype count() const { return m_texts.size(); }

    private:
        friend class StringGridModel;
        int m_columns;
        QString m_row;          // the row being built
        int m_cellStart = 0;    // where its current cell begins
        int m_cells = 0;        // its cells ended so far
        QList<QString> m_texts; // each row's cells back to back
        QList<int> m_starts;    // where each cell begins in its row, row after row
    };

    StringGrid(QWidget *parent, const QString &objectName, const QRect &geometry, const QList<Column> &columns,
               int rows, int rowHeight);
    ~StringGrid() override;

    int columnCount() const;
    const Column &column(int c) const;
    int rowCount() const;
    // Valid until the row changes.
    QStringView cell(int column, int row) const;
    void setCell(int column, int row, const QString &text);

    // `rows` rows, the first of them as built; the others empty.
    void setRows(int rows, Rows &&built);

    // Ends a cell edit in progress, keeping what was typed.
    void commitEdit();

    // What a mouse moving over the grid passes over: the cells, the header
    // and the scroll bars.
    QList<QWidget *> surfaces() const;

private:
    StringGridModel *m_model;
};
