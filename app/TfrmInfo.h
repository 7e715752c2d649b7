#pragma once
#include "app/LinkForm.h"

// Information about the program, with a link that starts an e-mail request to the maker.
class TfrmInfo : public LinkForm
{
    Q_OBJECT
public:
    explicit TfrmInfo(QWidget *owner = nullptr);

    // What the link hands to the system opener.
    static QString mailLink();

protected:
    void openLink() override;
};

extern TfrmInfo *frmInfo;
