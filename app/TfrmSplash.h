#pragma once
#include "app/LinkForm.h"

// The maker's credits, with a link to the maker's web site.
class TfrmSplash : public LinkForm
{
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget *owner = nullptr);

protected:
    void openLink() override;

};

extern TfrmSplash *frmSplash;
