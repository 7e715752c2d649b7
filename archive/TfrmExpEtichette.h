#pragma once
#include "archive/TScheda.h"
#include "platform/Form.h"

class QLabel;
class StatusHints;
class StringGrid;

// Shows every card of the archive in a grid and writes the grid into the
// spreadsheet file "Etichette.xls". Opened per use by the archive window;
// nothing it shows or writes goes back into the archive.
class TfrmExpEtichette : public Form
{
    Q_OBJECT
public:
    explicit TfrmExpEtichette(QWidget *owner = nullptr);
    ~TfrmExpEtichette() override;

    StringGrid *grdRecords() const { return m_grdRecords; }
    QLabel *panInfo() const { return m_panInfo; }

public slots:
    void cmdEsportaClick();
    void cmdGuidaClick();
    void cmdEsciClick();
    void cmdEsportaMouseMove();
    void cmdGuidaMouseMove();
    void cmdEsciMouseMove();
    void FormMouseMove();

protected:
    void FormShow() override;

private:
    void buildGrid(QWidget *pan);

    StringGrid *m_grdRecords = nullptr;
    QLabel *m_panInfo = nullptr;
    StatusHints *m_hints = nullptr;
    bool m_filled = false;
};

extern TfrmExpEtichette *frmExpEtichette;
