#pragma once
#include "platform/Form.h"

class TextLink;

// The small windows with a text link and a close button (help, information,
// credits): the link is orange while pressed and dark blue otherwise, its icon
// does what it does, and the close button closes the window.
class LinkForm : public Form
{
    Q_OBJECT
public:
    using Form::Form;

public slots:
    void btnChiudiClick();
    void lnkWebClick();
    void lnkWebMouseDown();
    void lnkWebMouseUp();

protected:
    // What the link does: hands its target to the system opener.
    virtual void openLink() = 0;

    // Creates `lnkWeb` (Tahoma 14) with its icon, which reports through the link.
    TextLink *createLink(QWidget *parent, const QPoint &place, const QString &text, QWidget *icon);

    TextLink *m_lnkWeb = nullptr;
};
