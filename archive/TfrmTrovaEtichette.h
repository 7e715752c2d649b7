#pragma once
#include "archive/TScheda.h"
#include "platform/FocusChain.h"
#include "platform/Form.h"

#include <QList>

#include <memory>

class CardTarget;
class EditBox;
class ListBox;
class QLabel;
class Report;

// The card search: criteria, the list of the cards found, find in the list,
// the summary print, and a double click that puts the chosen card where the
// routing label `lblMemory` says. Opened per use by the archive window with
// the caller tag "archiviodati"; the card picker of the label sheets is this
// window with another caption and another double-click target.
class TfrmTrovaEtichette : public Form
{
    Q_OBJECT
public:
    explicit TfrmTrovaEtichette(QWidget *owner = nullptr);
    ~TfrmTrovaEtichette() override;

    QLabel *lblMemory() const { return m_lblMemory; }
    ListBox *lstRecords() const { return m_lstRecords; }
    Report &frxReport() const { return *m_frxReport; }

public slots:
    void btnCercaMouseDown();
    void btnCercaClick();
    void btnAnnullaClick();
    void btnTrovaClick();
    void txtTrovaKeyDown(int key);
    void lstRecordsDblClick();
    void btnStampaClick();
    void btnChiudiClick();

    // Focus frames and the Return chain of the ten criteria.
    void txtNomeEnter();
    void txtNomeExit();
    void txtNomeKeyDown(int key);
    void txtNoteEnter();
    void txtNoteExit();
    void txtNoteKeyDown(int key);
    void txtValore01Enter();
    void txtValore01Exit();
    void txtValore01KeyDown(int key);
    void txtValore02Enter();
    void txtValore02Exit();
    void txtValore02KeyDown(int key);
    void txtValore03Enter();
    void txtValore03Exit();
    void txtValore03KeyDown(int key);
    void txtValore04Enter();
    void txtValore04Exit();
    void txtValore04KeyDown(int key);
    void txtValore05Enter();
    void txtValore05Exit();
    void txtValore05KeyDown(int key);
    void txtValore06Enter();
    void txtValore06Exit();
    void txtValore06KeyDown(int key);
    void txtValore07Enter();
    void txtValore07Exit();
    void txtValore07KeyDown(int key);
    void txtValore08Enter();
    void txtValore08Exit();
    void txtValore08KeyDown(int key);

protected:
    // The picker: the same window under another name and caption, putting
    // the chosen card into another target.
    TfrmTrovaEtichette(QWidget *owner, const QString &objectName, const QString &caption,
                       std::unique_ptr<CardTarget> target);

    void FormCreate();
    void FormShow() override;
    void FormClose() override;
    void closeEvent(QCloseEvent *event) override;

private:
    enum Criterion { Nome, Note, Valore01, Valore02, Valore03, Valore04, Valore05, Valore06, Valore07, Valore08,
                     CriterionCount };

    void buildCriteriaPanel(QWidget *pan);
    void buildResultsPanel(QWidget *pan);
    void criterionKeyDown(Criterion c, int key) { m_chain.keyDown(m_criteria[c], key); }
    void criterionEnter(Criterion c) { m_chain.enter(m_criteria[c]); }
    void criterionExit(Criterion c) { m_chain.exit(m_criteria[c]); }
    // Find in list; failures pass in silence.
    void findInList();

    std::unique_ptr<CardTarget> m_target;
    std::unique_ptr<Report> m_frxReport;
    QWidget *m_panAvvio = nullptr;
    QWidget *m_panContainer = nullptr;
    QList<EditBox *> m_criteria;
    FocusChain m_chain;
    QLabel *m_lblAttendere = nullptr;
    QLabel *m_lblConta = nullptr;
    QLabel *m_lblMemory = nullptr;
    QLabel *m_lblTrovate = nullptr;
    EditBox *m_txtTrova = nullptr;
    QWidget *m_btnTrova = nullptr;
    ListBox *m_lstRecords = nullptr;
    QString m_findKey;  // the last find's key, lower-cased
};

extern TfrmTrovaEtichette *frmTrovaEtichette;
