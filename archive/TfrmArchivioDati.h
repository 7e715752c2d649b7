#pragma once
#include "archive/TScheda.h"
#include "platform/FocusChain.h"
#include "platform/Form.h"

#include <QList>

#include <functional>

class CardFile;
class EditBox;
class FileDialog;
class ImageBox;
class QLabel;
class StatusHints;

// The archive section: one card at a time, its photo and a live preview of its label.
class TfrmArchivioDati : public Form
{
    Q_OBJECT
public:
    explicit TfrmArchivioDati(QWidget *owner = nullptr);
    ~TfrmArchivioDati() override;

    // The edit box of a record field (txtNome, txtNote, txtTitolo01 ...).
    EditBox *edit(TScheda::Field f) const { return m_edits.at(f); }
    ImageBox *imgFoto() const { return m_imgFoto; }
    ImageBox *imgProdotto() const { return m_imgProdotto; }
    ImageBox *imgBianco() const { return m_imgBianco; }
    QLabel *lblPosizione() const { return m_lblPosizione; }
    QLabel *panInfo() const { return m_panInfo; }

    // Puts the placeholder picture into the photo and, when asked, the preview.
    void putPlaceholder(bool alsoPreview);

public slots:
    void btnNuovoClick();
    void btnDuplicaClick();
    void btnSalvaClick();
    void btnTrovaClick();
    void btnAnteprimaClick();
    void btnStampaClick();
    void btnEsportaClick();
    void btnGuidaClick();
    void btnEsciClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void btnCaricaFotoClick();
    void btnSalvaFotoClick();
    void btnCancFotoClick();
    void btnAcquisisciFotoClick();
    void FormMouseMove();

    // Live preview: change, key-up and exit handlers of the seventeen previewed boxes.
    void txtNomeChange();
    void txtNomeKeyUp();
    void txtNomeExit();
    void txtTitolo01Change();
    void txtTitolo01KeyUp();
    void txtTitolo01Exit();
    void txtTitolo02Change();
    void txtTitolo02KeyUp();
    void txtTitolo02Exit();
    void txtTitolo03Change();
    void txtTitolo03KeyUp();
    void txtTitolo03Exit();
    void txtTitolo04Change();
    void txtTitolo04KeyUp();
    void txtTitolo04Exit();
    void txtTitolo05Change();
    void txtTitolo05KeyUp();
    void txtTitolo05Exit();
    void txtTitolo06Change();
    void txtTitolo06KeyUp();
    void txtTitolo06Exit();
    void txtTitolo07Change();
    void txtTitolo07KeyUp();
    void txtTitolo07Exit();
    void txtTitolo08Change();
    void txtTitolo08KeyUp();
    void txtTitolo08Exit();
    void txtValore01Change();
    void txtValore01KeyUp();
    void txtValore01Exit();
    void txtValore02Change();
    void txtValore02KeyUp();
    void txtValore02Exit();
    void txtValore03Change();
    void txtValore03KeyUp();
    void txtValore03Exit();
    void txtValore04Change();
    void txtValore04KeyUp();
    void txtValore04Exit();
    void txtValore05Change();
    void txtValore05KeyUp();
    void txtValore05Exit();
    void txtValore06Change();
    void txtValore06KeyUp();
    void txtValore06Exit();
    void txtValore07Change();
    void txtValore07KeyUp();
    void txtValore07Exit();
    void txtValore08Change();
    void txtValore08KeyUp();
    void txtValore08Exit();

    // Return ring: key-down handlers of the eighteen boxes.
    void txtNomeKeyDown(int key);
    void txtNoteKeyDown(int key);
    void txtTitolo01KeyDown(int key);
    void txtTitolo02KeyDown(int key);
    void txtTitolo03KeyDown(int key);
    void txtTitolo04KeyDown(int key);
    void txtTitolo05KeyDown(int key);
    void txtTitolo06KeyDown(int key);
    void txtTitolo07KeyDown(int key);
    void txtTitolo08KeyDown(int key);
    void txtValore01KeyDown(int key);
    void txtValore02KeyDown(int key);
    void txtValore03KeyDown(int key);
    void txtValore04KeyDown(int key);
    void txtValore05KeyDown(int key);
    void txtValore06KeyDown(int key);
    void txtValore07KeyDown(int key);
    void txtValore08KeyDown(int key);

    // Status-line hints, one per button.
    void btnNuovoMouseMove();
    void btnDuplicaMouseMove();
    void btnSalvaMouseMove();
    void btnTrovaMouseMove();
    void btnAnteprimaMouseMove();
    void btnStampaMouseMove();
    void btnEsportaMouseMove();
    void btnGuidaMouseMove();
    void btnEsciMouseMove();
    void cmdPrimoMouseMove();
    void cmdIndietroMouseMove();
    void cmdAvantiMouseMove();
    void cmdUltimoMouseMove();
    void btnCaricaFotoMouseMove();
    void btnAcquisisciFotoMouseMove();
    void btnSalvaFotoMouseMove();
    void btnCancFotoMouseMove();

protected:
    void FormCreate();
    void FormShow() override;
    void FormClose() override;

private:
    void buildFrame(QWidget *pan);
    void buildButtons(QWidget *pan);
    void buildPhoto(QWidget *pan);
    void buildFields(QWidget *pan);
    void buildPreview(QWidget *pan);
    void buildStatusLine(QWidget *pan);
    void updatePreview(TScheda::Field f);
    // Shows card k of the open file; the file is closed before the photo is loaded.
    void showCard(CardFile &file, qint64 k);
    // Runs a command on the record file; any failure shows the access error notice.
    void withCardFile(const std::function<void(CardFile &)> &command);

    QList<EditBox *> m_edits;
    QList<QLabel *> m_preview; // by field; Note has none
    QList<QWidget *> m_background; // what the background handler belongs to
    FocusChain m_chain;
    StatusHints *m_hints = nullptr;
    ImageBox *m_imgFoto = nullptr;
    ImageBox *m_imgProdotto = nullptr;
    ImageBox *m_imgBianco = nullptr;
    QLabel *m_lblPosizione = nullptr;
    QLabel *m_panInfo = nullptr;
    FileDialog *m_dlgFile = nullptr;
    FileDialog *m_dlgSalvaFile = nullptr;
    TScheda m_buffer; // the window's record buffer, reused by every read and write
};

extern TfrmArchivioDati *frmArchivioDati;

// Puts the archive window into the new-card state.
void subNuovoRecord();
// The shown photo becomes the photo file of the shown card (366 by 274 JPEG).
void subSalvaFoto();
// Loads the photo file of the shown card, or the placeholder.
void subApriFoto();
