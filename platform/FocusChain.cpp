/*
 * Each handler finds its box by a linear scan of the links; a box missing from the chain gets no
 * move and no frame change.
 */
#include "platform/FocusChain.h"

#include "platform/EditBox.h"

qsizetype FocusChain::indexOf(const EditBox *box) const
{
    for (qsizetype i = 0; i < m_links.size(); ++i) {
        if (m_links[i].box == box)
            return i;
    }
    return -1;
}

EditBox *FocusChain::next(const EditBox *box) const
{
    const qsizetype i = indexOf(box);
    // Modulo wraps the last link to the first; a one-link chain yields the box itself.
    return i < 0 ? nullptr : m_links[(i + 1) % m_links.size()].box;
}

void FocusChain::keyDown(const EditBox *box, int key) const
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return;
    if (EditBox *to = next(box); to && to != box)
        to->setFocus(Qt::TabFocusReason);
}

void FocusChain::setFrame(const EditBox *box, bool visible) const
{
    const qsizetype i = indexOf(box);
    if (i >= 0 && m_links[i].frame)
        m_links[i].frame->setVisible(visible);
}
