/*
 * Holds every help text as two fixed paragraph lists, a main one of twenty and an export one of
 * three, each built once on first use. The archive and label printing topics have no text of their
 * own. They are 1-based inclusive ranges cut from the main list, so title(), paragraphs() and
 * text() for them always return the same strings the main topic shows. manualChapters() regroups
 * the main list around those ranges and slots the export list between them, so each of the
 * twenty-three paragraphs appears exactly once. Editing the main list means keeping the range
 * bounds in step with it.
 */
#include "app/HelpTopics.h"

namespace {

// Turns string literals into a QStringList, decoding each as UTF-8 because the help texts hold
// accented letters such as è; an empty initializer list gives an empty list.
QStringList fromUtf8(std::initializer_list<const char *> texts)
{
    QStringList out;
    for (const char *t : texts)
        out << QString::fromUtf8(t);
    return out;
}

// Paragraphs 4-11 are the archive topic, 12-16 the label printing topic.
constexpr int kArchiveFirst = 4, kArchiveLast = 11;
// manualChapters() takes the introduction as paragraphs 1 to kArchiveFirst - 1 and the closing
// chapter as kPrintingLast + 1 to the end, so inserting a paragraph before 17 shifts the topics
// unless these bounds move with it.
constexpr int kPrintingFirst = 12, kPrintingLast = 16;

// Returns main paragraphs first to last, counted from 1 with both ends included. For range(4, 11),
// mid(3, 8) yields list indices 3 to 10, which is eight paragraphs; range(17, 20) gives mid(16,
// 4). QList::mid clips a span that runs past the end, so bounds beyond the list shrink the result
// rather than failing.
QStringList range(int first, int last)
{
    return HelpTopics::mainParagraphs().mid(first - 1, last - first + 1);
}

} // namespace

namespace HelpTopics {

const QStringList &mainParagraphs()
{
    // A function-local static: built on the first call, initialised thread-safely under C++11
    // rules and alive until the program ends, so callers may keep the returned reference. Its
    // order is the paragraph numbering that the range bounds above refer to.
    static const QStringList paragraphs = fromUtf8({
        // 1
        "Velmarin è un software semplice e intuitivo che permette di stampare su fogli in formato A4 "
        "etichette di formato piccolo, medio e grande complete di foto acquisite da WebCam o fotocamera. "
        "Le etichette sono i classici cartellini con foro e cordoncino che descrivono prodotti di qualsiasi "
        "genere: si stampano su cartoncino di almeno 200 grammi al metro quadrato, si personalizzano con i "
        "dati e la foto del prodotto, si ritagliano e si legano con un filo o un cordoncino alla confezione "
        "dell'articolo.",
        // 2
        "Le etichette possono essere appese alle confezioni, al collo delle bottiglie o ai capi di "
        "abbigliamento, oppure esposte sul banco di un negozio di alimentari per indicare i valori "
        "nutrizionali, le calorie, le date di produzione e di scadenza, gli allergeni e le intolleranze. "
        "Con Velmarin si possono realizzare anche cartellini di riconoscimento con foto per il personale, "
        "da indossare appesi a un laccio da collo.",
        // 3
        "Velmarin si compone di due applicazioni interagenti progettate per archiviare i dati e le foto dei "
        "propri articoli e per stampare le etichette nei diversi formati.",
        // 4
        "L'applicazione Archivio Foto e Dati conserva una scheda per ogni articolo di cui si vogliono "
        "stampare le etichette. I campi Nome e Note contengono il nome dell'articolo e le annotazioni utili "
        "a identificarlo nell'archivio, mentre due colonne di caselle di testo descrivono il prodotto: a "
        "sinistra le caratteristiche, a destra i rispettivi valori. Per un capo di abbigliamento, ad "
        "esempio, la colonna di sinistra potrebbe contenere le diciture \"Codice\", \"Marca\", \"Taglia\", "
        "\"Tessuto\", \"Colore\" e così via, e la colonna di destra i relativi valori.",
        // 5
        "Per creare una nuova scheda bisogna premere il pulsante Nuovo, compilare le caselle necessarie, "
        "caricare la foto del prodotto in formato JPEG e fare clic su Salva. Per aggiornare una scheda "
        "esistente bisogna richiamarla con la funzione di ricerca oppure scorrendo le schede una alla volta "
        "con le frecce di navigazione, modificare i testi e fare clic su Salva.",
        // 6
        "Per acquisire la foto dalla WebCam si usa il pulsante Acquisisci foto, che apre la finestra di "
        "acquisizione: qui bisogna premere Accendi WebCam, posizionare il prodotto davanti all'obiettivo e "
        "scattare la foto con Acquisisci foto. La foto si porta poi nella scheda con Importa foto acquisita "
        "e infine la scheda si registra con Salva.",
        // 7
        "Una foto acquisita può essere salvata sul disco, ritoccata con un programma di grafica e "
        "ricaricata con il pulsante Carica foto; allo stesso modo si carica con Carica foto una foto "
        "scattata con una fotocamera digitale e salvata in formato JPEG. La dimensione ottimale della foto "
        "è di 366 x 274 pixel; una foto di dimensioni diverse viene adattata automaticamente allo spazio "
        "che la contiene.",
        // 8
        "Mentre si compila una scheda, la parte destra della schermata di lavoro mostra un'anteprima in "
        "tempo reale dell'etichetta con la foto e i testi. Questa anteprima indica solo in modo "
        "approssimativo la posizione dei testi e dell'immagine e non corrisponde esattamente al risultato "
        "di stampa: il pulsante Anteprima mostra invece con esattezza come verrà stampata l'etichetta nei "
        "formati piccolo, medio e grande.",
        // 9
        "La ricerca funziona anche con una chiave parziale, cioè con una o più parole consecutive contenute "
        "nel campo del nome, nel campo delle note o nei campi dei valori. In una stessa ricerca si possono "
        "usare uno o più campi, ottenendo ad esempio il riepilogo di tutti gli articoli che hanno "
        "determinate caratteristiche; i risultati della ricerca possono essere stampati.",
        // 10
        "Il pulsante Duplica serve a registrare un nuovo prodotto simile a uno già presente in archivio: "
        "bisogna visualizzare la scheda del vecchio prodotto con le frecce di navigazione o con Trova, fare "
        "clic su Duplica, modificare i campi di testo secondo le necessità, caricare la nuova foto e fare "
        "clic su Salva.",
        // 11
        "L'etichetta di ciascun prodotto può essere visualizzata in anteprima o stampata direttamente su un "
        "foglio A4 nei tre formati. Il pulsante Esporta archivio consente di esportare tutte le schede in un "
        "foglio di lavoro di Microsoft Excel, che potrà essere aperto con qualsiasi software in grado di "
        "gestire i file in formato .XLS (ad esempio Open Office, Libre Office o Microsoft Office).",
        // 12
        "L'applicazione Stampa Etichette è l'ambiente di lavoro che bisogna utilizzare dopo aver "
        "registrato le schede dei prodotti nell'Archivio Foto e Dati per eseguire la stampa delle etichette "
        "nei formati piccolo, medio o grande.",
        // 13
        "Dopo aver fatto clic sulla scritta Stampa etichette nella finestra di partenza del programma, si "
        "apre una nuova schermata in cui si può scegliere il formato di etichetta da stampare.",
        // 14
        "L'ambiente di stampa mostra graficamente il numero esatto di etichette che conterrà il foglio A4. "
        "All'apertura della schermata le etichette sono vuote: bisogna importare i dati degli articoli "
        "dall'archivio con i pulsanti posti sotto l'immagine di ciascuna etichetta, controllare i dati e le "
        "foto con il pulsante di anteprima e infine stampare le etichette su cartoncino.",
        // 15
        "L'icona della gomma serve a cancellare i dati dell'etichetta nel caso in cui sia stato importato "
        "l'articolo sbagliato.",
        // 16
        "Per stampare bisogna premere il pulsante di stampa, indicare il numero di copie e confermare. Dopo "
        "la stampa si ritagliano le singole etichette dal cartoncino, si pratica un foro nella parte "
        "superiore di ciascuna e la si lega con un filo o un cordoncino alla confezione del prodotto.",
        // 17
        "Il software può essere utilizzato anche in una rete locale se si ha necessità di condividere gli "
        "archivi fra più postazioni di lavoro.",
        // 18
        "Velmarin funziona anche da chiavetta USB: basta copiare la cartella del programma sulla chiavetta "
        "e fare doppio clic sull'icona dell'applicazione per avviarlo. Copiare la cartella su un "
        "dispositivo esterno è anche il modo più rapido per fare una copia di sicurezza dei dati "
        "archiviati.",
        // 19
        "L'accesso al software è protetto da una password che l'utente può cambiare tutte le volte che lo "
        "desidera. Per il primo accesso bisogna utilizzare la parola chiave \"brolvimastepur\" (scritta "
        "senza le virgolette).",
        // 20
        "Velmarin è lo strumento ideale per chi cura i dettagli e vuole dare un tocco di professionalità "
        "alla propria attività vestendo i propri articoli con etichette di qualità, e il suo tempo di "
        "apprendimento è praticamente nullo.",
    });
    return paragraphs;
}

const QStringList &exportParagraphs()
{
    // Kept apart from the main list because the export topic is not a range of it;
    // manualChapters() places these three paragraphs between the archive and label printing
    // chapters.
    static const QStringList paragraphs = fromUtf8({
        "Il pulsante Esporta archivio consente di esportare le schede delle etichette in un foglio di "
        "lavoro di Microsoft Excel, che potrà essere aperto con qualsiasi software in grado di gestire i "
        "file in formato .XLS (ad esempio, Open Office, Libre Office o Microsoft Office).",
        "Dopo aver aperto la finestra contenente la griglia dei dati, bisogna fare clic sull'icona di "
        "Excel. Questa operazione crea in tempo reale un file in formato .XLS contenente le schede in "
        "archivio, che potrà essere aperto immediatamente rispondendo affermativamente al messaggio di "
        "domanda che appare.",
        "A questo punto è sufficiente salvare il file sul proprio disco fisso assegnandogli un nome "
        "qualsiasi.",
    });
    return paragraphs;
}

// Each topic's heading; the same strings head the first four manual chapters.
QString title(HelpTopic topic)
{
    switch (topic) {
    case HelpTopic::Principale:
        return QStringLiteral("Uno sguardo a Velmarin.");
    case HelpTopic::Archivio:
        return QStringLiteral("Applicazione Archivio Foto e Dati.");
    case HelpTopic::Esportazione:
        return QStringLiteral("Esportazione archivio etichette in Microsoft Excel.");
    case HelpTopic::StampaEtichette:
        return QStringLiteral("Applicazione Stampa Etichette.");
    }
    // Reached only for a value outside the four enumerators, for example one made by casting an
    // int; the caller gets an empty title.
    return {};
}

// The main and export topics return their whole lists, the archive topic returns main paragraphs 4
// to 11 (eight) and the label printing topic returns 12 to 16 (five). The result is a QStringList
// by value, which Qt shares implicitly with the static list until the caller modifies it.
QStringList paragraphs(HelpTopic topic)
{
    switch (topic) {
    case HelpTopic::Principale:
        return mainParagraphs();
    case HelpTopic::Archivio:
        return range(kArchiveFirst, kArchiveLast);
    case HelpTopic::Esportazione:
        return exportParagraphs();
    case HelpTopic::StampaEtichette:
        return range(kPrintingFirst, kPrintingLast);
    }
    // As in title(), an unknown value gives an empty list, and text() then gives an empty string.
    return {};
}

QString text(HelpTopic topic)
{
    // With the five label printing paragraphs the result holds four separators and none at either
    // end; an unknown topic gives an empty string.
    return paragraphs(topic).join(QStringLiteral("\r\n\r\n"));
}

// Five chapters: introduction 1 to 3, archive 4 to 11, export E1 to E3, label printing 12 to 16,
// and the closing 17 to 20 under its own fixed heading, since no topic has a title for it.
QList<Chapter> manualChapters()
{
    // The closing chapter runs to the current list size, here 20, so range(17, 20) picks
    // paragraphs 17 to 20; paragraphs appended to the list join that chapter with no other change.
    const int last = int(mainParagraphs().size());
    return {
        {title(HelpTopic::Principale), range(1, kArchiveFirst - 1)},
        {title(HelpTopic::Archivio), paragraphs(HelpTopic::Archivio)},
        {title(HelpTopic::Esportazione), paragraphs(HelpTopic::Esportazione)},
        {title(HelpTopic::StampaEtichette), paragraphs(HelpTopic::StampaEtichette)},
        {QStringLiteral("Altre informazioni."), range(kPrintingLast + 1, last)},
    };
}

} // namespace HelpTopics
