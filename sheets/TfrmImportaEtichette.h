#pragma once
#include "archive/TfrmTrovaEtichette.h"

#include <QChar>

class TfrmEtichette;

// The card picker: the search window under its own caption, putting the
// double-clicked card into the composer slot whose slot key is in
// `lblMemory`. Opened per use by the composers' import buttons.
class TfrmImportaEtichette : public TfrmTrovaEtichette
{
    Q_OBJECT
public:
    explicit TfrmImportaEtichette(QWidget *owner = nullptr);
};

extern TfrmImportaEtichette *frmImportaEtichette;

// The photo loader of every slot: the photo of the card whose number is in
// the composer's lblPosizione into the slot picture or, when it cannot be
// loaded, a copy of the composer's imgBianco; never a message.
void subApriFoto(TfrmEtichette &composer, QChar slot);
