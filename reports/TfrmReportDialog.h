#pragma once
#include "platform/Form.h"
#include "platform/report/Report.h"
#include "sheets/LabelSize.h"

#include <memory>

class ImageBox;
class QLabel;
class QPushButton;
struct ReportDialogDesign;

// The print and preview dialogs: one window for the three sheet sizes and the
// archive window's card, each holding its report template in `repFoto`. A
// click on `btnStampa` fills the template from the caller's controls, stamps
// the footer, prepares the report and prints or previews it; `btnAnnulla`
// closes without output. What differs between the eight is a row of data.
class TfrmReportDialog : public Form
{
    Q_OBJECT
public:
    // The eight dialogs, one design each.
    enum class Id { Stampa_G, Anteprima_G, Stampa_M, Anteprima_M, Stampa_P, Anteprima_P, StampaAna, AnteprimaAna };

    ~TfrmReportDialog() override;

    const Report &repFoto() const { return *m_repFoto; }
    QLabel *lblAttendere() const { return m_lblAttendere; }
    // Card dialogs only: the card's photo as it was when the dialog was shown,
    // and the placeholder; nullptr on sheet dialogs.
    ImageBox *imgLogo() const { return m_imgLogo; }
    ImageBox *imgBianco() const { return m_imgBianco; }

public slots:
    void btnStampaClick();
    void btnAnnullaClick();

protected:
    TfrmReportDialog(Id id, QWidget *owner);

    void FormShow() override;

private:
    static ReportDialogDesign design(Id id);

    void FormCreate();

    void buildWindow(QWidget *pan);
    void fillSheet(LabelSize size);
    void fillCard();
    void stampFooter();

    const std::unique_ptr<const ReportDialogDesign> m_design;
    std::unique_ptr<Report> m_repFoto;
    QLabel *m_lblAttendere = nullptr;
    QPushButton *m_btnAnnulla = nullptr;
    ImageBox *m_imgLogo = nullptr;
    ImageBox *m_imgBianco = nullptr;
};

// The classes of the window table, one per dialog.
class TfrmStampa_G : public TfrmReportDialog
{
    Q_OBJECT
public:
    explicit TfrmStampa_G(QWidget *owner = nullptr) : TfrmReportDialog(Id::Stampa_G, owner) {}
};

class TfrmAnteprima_G : public TfrmReportDialog
{
    Q_OBJECT
public:
    explicit TfrmAnteprima_G(QWidget *owner = nullptr) : TfrmReportDialog(Id::Anteprima_G, owner) {}
};

class TfrmStampa_M : public TfrmReportDialog
{
    Q_OBJECT
public:
    explicit TfrmStampa_M(QWidget *owner = nullptr) : TfrmReportDialog(Id::Stampa_M, owner) {}
};

class TfrmAnteprima_M : public TfrmReportDialog
{
    Q_OBJECT
public:
    explicit TfrmAnteprima_M(QWidget *owner = nullptr) : TfrmReportDialog(Id::Anteprima_M, owner) {}
};

class TfrmStampa_P : public TfrmReportDialog
{
    Q_OBJECT
public:
    explicit TfrmStampa_P(QWidget *owner = nullptr) : TfrmReportDialog(Id::Stampa_P, owner) {}
};

class TfrmAnteprima_P : public TfrmReportDialog
{
    Q_OBJECT
public:
    explicit TfrmAnteprima_P(QWidget *owner = nullptr) : TfrmReportDialog(Id::Anteprima_P, owner) {}
};

class TfrmStampaAna : public TfrmReportDialog
{
    Q_OBJECT
public:
    explicit TfrmStampaAna(QWidget *owner = nullptr) : TfrmReportDialog(Id::StampaAna, owner) {}
};

class TfrmAnteprimaAna : public TfrmReportDialog
{
    Q_OBJECT
public:
    explicit TfrmAnteprimaAna(QWidget *owner = nullptr) : TfrmReportDialog(Id::AnteprimaAna, owner) {}
};

extern TfrmStampa_G *frmStampa_G;
extern TfrmAnteprima_G *frmAnteprima_G;
extern TfrmStampa_M *frmStampa_M;
extern TfrmAnteprima_M *frmAnteprima_M;
extern TfrmStampa_P *frmStampa_P;
extern TfrmAnteprima_P *frmAnteprima_P;
extern TfrmStampaAna *frmStampaAna;
extern TfrmAnteprimaAna *frmAnteprimaAna;
