#pragma once
#include "platform/Form.h"

class TextLink;

// Information about the program, with a link that starts an e-mail request to the maker.
class TfrmInfo : public Form
{
    Q_OBJECT
public:
    explicit TfrmInfo(QWidget *owner = nullptr);

    // What the link hands to the system opener.
    static QString mailLink();

public slots:
    void btnChiudiClick();
    void lnkWebClick();
    void lnkWebMouseDown();
    void lnkWebMouseUp();

protected:
    void showEvent(QShowEvent *event) override;

private:
    TextLink *m_lnkWeb = nullptr;
};

extern TfrmInfo *frmInfo;
