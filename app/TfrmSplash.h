#pragma once
#include "platform/Form.h"

class TextLink;

// The maker's credits, with a link to the maker's web site.
class TfrmSplash : public Form
{
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget *owner = nullptr);

public slots:
    void btnChiudiClick();
    void lnkWebClick();
    void lnkWebMouseDown();
    void lnkWebMouseUp();

private:
    TextLink *m_lnkWeb = nullptr;
};

extern TfrmSplash *frmSplash;
