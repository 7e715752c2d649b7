#pragma once
#include "platform/Form.h"
#include "sheets/LabelSize.h"

#include <QHash>

class ImageBox;
class QLabel;

// A sheet composer: the mock-ups of the labels of one A4 sheet of one size,
// each filled from the archive through the card picker and emptied by its
// eraser, with a new-sheet command, preview and print of the sheet, help and
// exit. One window for the three sizes: what differs is the size's data.
class TfrmEtichette : public Form
{
    Q_OBJECT
public:
    LabelSize size() const { return m_size; }

    // The slot controls, by slot letter or by name (titNome_A, titTitolo01_A,
    // titValore08_L...): what the card picker writes and the report dialogs read.
    ImageBox *slotPicture(QChar letter) const { return m_pictures.value(letter); }
    QLabel *slotLabel(const QString &objectName) const { return m_texts.value(objectName); }
    // The slot's 17 text labels, in the order of SlotNames::Label::texts().
    QList<QLabel *> slotLabels(QChar letter) const;
    QLabel *lblPosizione() const { return m_lblPosizione; }
    ImageBox *imgBianco() const { return m_imgBianco; }

public slots:
    void btnNuovoClick();
    void btnAnteprimaClick();
    void btnStampaClick();
    void imgGuidaClick();
    void imgEsciClick();

    // Import button and eraser N belong to the slot with the N-th letter.
    void btnEtichetta01Click();
    void btnEtichetta02Click();
    void btnEtichetta03Click();
    void btnEtichetta04Click();
    void btnEtichetta05Click();
    void btnEtichetta06Click();
    void btnEtichetta07Click();
    void btnEtichetta08Click();
    void btnEtichetta09Click();
    void btnEtichetta10Click();
    void btnEtichetta11Click();
    void btnEtichetta12Click();
    void icoGomma01Click();
    void icoGomma02Click();
    void icoGomma03Click();
    void icoGomma04Click();
    void icoGomma05Click();
    void icoGomma06Click();
    void icoGomma07Click();
    void icoGomma08Click();
    void icoGomma09Click();
    void icoGomma10Click();
    void icoGomma11Click();
    void icoGomma12Click();

protected:
    TfrmEtichette(LabelSize size, QWidget *owner);

    void FormShow() override;
    void FormClose() override;
    bool leftOutByDesign(const QString &control) const override;

private:
    void FormCreate();

    void buildWindow(QWidget *pan);
    void buildSlot(QWidget *pan, int n);

    void emptySheet();
    void eraseSlot(int n);
    void importCard(int n);

    const LabelSize m_size;
    const LabelSizeInfo &m_info;
    QHash<QChar, ImageBox *> m_pictures;
    QHash<QString, QLabel *> m_texts;
    QLabel *m_lblPosizione = nullptr;
    ImageBox *m_imgBianco = nullptr;
};

// The three composers of the window table, one per size.
class TfrmEtichette_G : public TfrmEtichette
{
    Q_OBJECT
public:
    explicit TfrmEtichette_G(QWidget *owner = nullptr) : TfrmEtichette(LabelSize::G, owner) {}
};

class TfrmEtichette_M : public TfrmEtichette
{
    Q_OBJECT
public:
    explicit TfrmEtichette_M(QWidget *owner = nullptr) : TfrmEtichette(LabelSize::M, owner) {}
};

class TfrmEtichette_P : public TfrmEtichette
{
    Q_OBJECT
public:
    explicit TfrmEtichette_P(QWidget *owner = nullptr) : TfrmEtichette(LabelSize::P, owner) {}
};

extern TfrmEtichette_G *frmEtichette_G;
extern TfrmEtichette_M *frmEtichette_M;
extern TfrmEtichette_P *frmEtichette_P;

// The composer of a size: its global instance.
TfrmEtichette *composer(LabelSize size);
