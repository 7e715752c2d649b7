#pragma once
#include "platform/Form.h"

class ImageBox;

// The main menu: the two sections, help, information, credits, the web site and exit.
class TfrmAvvio : public Form
{
    Q_OBJECT
public:
    explicit TfrmAvvio(QWidget *owner = nullptr);

public slots:
    void imgArchivioDatiClick();
    void imgStampaEtichetteClick();
    void imgInfoClick();
    void imgCopyrightClick();
    void imgGuidaClick();
    void imgSitoClick();
    void imgEsciClick();

protected:
    void FormClose() override;

private:
    ImageBox *picture(const QString &name) const;
};

extern TfrmAvvio *frmAvvio;
