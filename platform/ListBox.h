#pragma once
#include <QColor>
#include <QFont>
#include <QListView>
#include <QStringView>

class ListBoxModel;

// A sorted list box of text lines. The lines stay in the list boxes' sorted
// order (lessThan); every item is drawn in the item font, at the item width,
// unwrapped and uncut. Model/view, and the lines held back to back in one
// text, so a list of a hundred thousand lines fills, scrolls, selects and
// empties at once.
//
// A double click anywhere on the list is its double click: off the items it
// emits doubleClicked() with an invalid index, and the handler works on the
// selected line, whichever was clicked.
class ListBox : public QListView
{
    Q_OBJECT
public:
    ListBox(QWidget *parent, const QString &objectName, const QRect &geometry);
    ~ListBox() override;

    // The sorted order: character by character after folding a-z to A-Z, by
    // character code; a line that is the beginning of another comes first.
    static bool lessThan(QStringView a, QStringView b);

    int count() const;
    QString item(int index) const;
    // The line as the list holds it, valid until the list changes.
    QStringView itemView(int index) const;
    QStringList items() const;

    void clear();
    // Puts a line at its sorted place (after the lines equal to it).
    void add(QStringView line);

    // Many lines added at once: between the start and the end of a batch the
    // lines are only collected; the batch's end sorts them in, also when it
    // ends by an exception.
    class Batch
    {
    public:
        explicit Batch(ListBox &list);
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        ListBox &m_list;
    };

    // The selected line, -1 when none; selecting -1 or a line that does not exist clears the selection.
    int selectedIndex() const;
    void setSelectedIndex(int index);

    void setItemFont(const QFont &font, const QColor &color);
    // Items wider than the list scroll sideways.
    void setItemWidth(int width);

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void relayout();

    ListBoxModel *m_model;
    int m_batches = 0;
};
