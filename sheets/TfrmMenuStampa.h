#pragma once
#include "platform/Form.h"

class QLabel;

// The sheet size menu: the user picks the size of the labels to print; on
// closing the menu shows that size's composer, or the main menu.
class TfrmMenuStampa : public Form
{
    Q_OBJECT
public:
    explicit TfrmMenuStampa(QWidget *owner = nullptr);

    // The route word: which window the menu shows when it closes.
    QLabel *lblMemory() const { return m_lblMemory; }

public slots:
    void btnStampa_PClick();
    void btnStampa_MClick();
    void btnStampa_GClick();
    void imgEsciClick();
    void imgGuidaClick();

protected:
    void FormClose() override;

private:
    void FormCreate();
    void choose(const char *routeWord);

    QLabel *m_lblMemory = nullptr;
};

extern TfrmMenuStampa *frmMenuStampa;
