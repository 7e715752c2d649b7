#pragma once
#include "archive/Scheda.h"
#include "platform/Form.h"

#include <QList>

class EditBox;
class FileDialog;
class ImageBox;
class QLabel;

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

protected:
    void showEvent(QShowEvent *event) override;
    void FormClose() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildFrame(QWidget *pan);
    void buildToolbar(QWidget *pan);
    void buildPhoto(QWidget *pan);
    void buildFields(QWidget *pan);
    void buildPreview(QWidget *pan);
    void buildStatusLine(QWidget *pan);
    ImageBox *addButton(QWidget *pan, const QString &name, const QRect &geometry, const QString &hint,
                        void (TfrmArchivioDati::*handler)());
    void showHint(const QString &hint);
    void bindClearing(QWidget *w);
    void updatePreview(TScheda::Field f);
    void moveFocusAfter(TScheda::Field f);
    void showCard(class RecordFile &file, qint64 k);
    void accessError();

    QList<EditBox *> m_edits;
    QList<QLabel *> m_preview; // by field; Note has none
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
