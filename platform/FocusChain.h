#pragma once
#include <QList>

class EditBox;
class QWidget;

// The edit boxes of a window in their Return order, each with its focus frame
// if it has one. The window's key-down, enter and exit handlers of each box
// hand their event here: Return moves the focus to the next box (from the
// last back to the first; a chain of one box keeps it), and a box's frame is
// visible exactly while the box has the focus. The key is not consumed.
class FocusChain
{
public:
    struct Link
    {
        EditBox *box;
        QWidget *frame = nullptr;
    };

    FocusChain() = default;
    explicit FocusChain(const QList<Link> &links) : m_links(links) {}

    void keyDown(const EditBox *box, int key) const;
    void enter(const EditBox *box) const { setFrame(box, true); }
    void exit(const EditBox *box) const { setFrame(box, false); }

    // The box after the given one.
    EditBox *next(const EditBox *box) const;

private:
    void setFrame(const EditBox *box, bool visible) const;
    qsizetype indexOf(const EditBox *box) const;

    QList<Link> m_links;
};
