#include "sheets/TfrmImportaEtichette.h"

#include "archive/ArchiveFiles.h"
#include "archive/CardTarget.h"
#include "archive/TScheda.h"
#include "platform/ImageBox.h"
#include "sheets/LabelSize.h"
#include "sheets/TfrmEtichette.h"

#include <QLabel>

TfrmImportaEtichette *frmImportaEtichette = nullptr;

namespace {

// The card fields of a slot's 17 texts, in their order: the note stays out.
constexpr TScheda::Field kSlotFields[] = {
    TScheda::Nome,     TScheda::Titolo01, TScheda::Titolo02, TScheda::Titolo03, TScheda::Titolo04, TScheda::Titolo05,
    TScheda::Titolo06, TScheda::Titolo07, TScheda::Titolo08, TScheda::Valore01, TScheda::Valore02, TScheda::Valore03,
    TScheda::Valore04, TScheda::Valore05, TScheda::Valore06, TScheda::Valore07, TScheda::Valore08,
};

// The slot a slot key names, in its composer: the card's texts, its number
// into the composer's lblPosizione, then its photo. Any other routing label
// names no slot and nothing is written.
class SlotTarget final : public CardTarget
{
public:
    void put(const QString &route, const TScheda &card, qint64 number) override
    {
        const std::optional<LabelSlot> slot = slotForKey(route);
        if (!slot)
            return;
        TfrmEtichette *c = composer(slot->size);
        if (!c)
            return;
        const QList<QLabel *> texts = c->slotLabels(slot->letter);
        for (qsizetype i = 0; i < texts.size() && i < qsizetype(std::size(kSlotFields)); ++i)
            texts[i]->setText(card.text(kSlotFields[i]));
        c->lblPosizione()->setText(QString::number(number));
        subApriFoto(*c, slot->letter);
    }
};

} // namespace

TfrmImportaEtichette::TfrmImportaEtichette(QWidget *owner)
    : TfrmTrovaEtichette(owner, QStringLiteral("frmImportaEtichette"),
                         QStringLiteral(" Importa etichette da Archivio Foto e Dati"), std::make_unique<SlotTarget>())
{
}

void subApriFoto(TfrmEtichette &composer, QChar slot)
{
    ArchiveFiles::loadPhoto(*composer.slotPicture(slot), composer.lblPosizione()->text(), *composer.imgBianco());
}
