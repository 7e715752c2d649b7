// The search window on an archive of 100,000 cards, offscreen: a criteria
// search that finds about 1 %, a search with no criterion (every card listed,
// sorted and shown), moving through that list, and a double click that loads
// the last card into the archive window; each beside one plain sequential
// read of the record file and beside the shared reading of every card
// (CardFile::forEach) on its own. Each figure is the best of a few runs.
#include "app/TfrmAvvio.h"
#include "archive/ArchiveFiles.h"
#include "archive/CardFile.h"
#include "archive/TScheda.h"
#include "archive/TfrmArchivioDati.h"
#include "archive/TfrmTrovaEtichette.h"
#include "platform/EditBox.h"
#include "platform/ListBox.h"
#include "platform/testing/ScriptedMessages.h"
#include "platform/testing/TestFolder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <limits>
#include <memory>

namespace {

constexpr int kCards = 100000;
constexpr int kRuns = 5;

const char *const kWords[] = {"bianco", "dorato", "secco", "dolce", "frizzante", "amabile", "novello", "riserva"};
const char *const kRegions[] = {"Piemonte", "Toscana", "Veneto", "Sicilia", "Puglia", "Marche", "Friuli"};

// Card n; every hundredth is red, except the last, whose name is unique.
TScheda benchCard(int n)
{
    TScheda s;
    const QString word = n % 100 == 0 ? QStringLiteral("rosso") : QString::fromLatin1(kWords[n % 8]);
    s.setText(TScheda::Nome, n == kCards ? QStringLiteral("Ultima scheda dell'archivio")
                                         : QStringLiteral("Vino %1 %2").arg(word).arg(n % 9973));
    s.setText(TScheda::Note, QStringLiteral("Bottiglia da 75 cl, annata %1, caffè e €").arg(1990 + n % 30));
    s.setText(TScheda::Titolo01, QStringLiteral("Prezzo"));
    s.setText(TScheda::Valore01, QStringLiteral("€ %1,50").arg(n % 97));
    s.setText(TScheda::Titolo02, QStringLiteral("Origine"));
    s.setText(TScheda::Valore02, QString::fromLatin1(kRegions[n % 7]));
    s.setText(TScheda::Titolo03, QStringLiteral("Gradazione"));
    s.setText(TScheda::Valore03, QStringLiteral("%1%").arg(11 + n % 4));
    return s;
}

qint64 best(const std::function<qint64()> &run)
{
    qint64 ns = std::numeric_limits<qint64>::max();
    for (int i = 0; i < kRuns; ++i)
        ns = std::min(ns, run());
    return ns;
}

qint64 plainRead(const QString &path)
{
    QElapsedTimer t;
    t.start();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    qint64 bytes = 0;
    while (const qint64 n = f.read(chunk.data(), chunk.size()))
        bytes += n > 0 ? n : 0;
    return bytes > 0 ? t.nsecsElapsed() : -1;
}

// A search window as the archive window opens it, shown.
std::unique_ptr<TfrmTrovaEtichette> openSearch()
{
    auto w = std::make_unique<TfrmTrovaEtichette>(frmArchivioDati);
    w->lblMemory()->setText(QStringLiteral("archiviodati"));
    w->show();
    QCoreApplication::processEvents();
    return w;
}

// Cerca clicked with the given name criterion; the time until the list is painted.
// The search from the click to the list painted; `listedNs`, when given,
// gets the part up to the list filled, before any painting.
qint64 searchFor(TfrmTrovaEtichette &w, const QString &name, qint64 *listedNs = nullptr)
{
    w.findChild<EditBox *>(QStringLiteral("txtNome"))->setText(name);
    QElapsedTimer t;
    t.start();
    w.findChild<QPushButton *>(QStringLiteral("btnCerca"))->click();
    if (listedNs)
        *listedNs = t.nsecsElapsed();
    w.repaint();
    return t.nsecsElapsed();
}

void line(const char *what, qint64 ns, qint64 floorNs, const char *extra = "")
{
    std::printf("  %-46s %8.1f ms  %5.2fx the plain read%s\n", what, ns / 1e6, double(ns) / double(floorNs), extra);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestFolder folder;
    ScriptedMessages messages;
    frmAvvio = new TfrmAvvio();
    frmArchivioDati = new TfrmArchivioDati();

    // The criteria search must find exactly the cards whose name holds the
    // word, counted here as they are made.
    const QString criterion = QStringLiteral("ROSSO");
    int named = 0;
    {
        QByteArray bytes;
        bytes.reserve(qsizetype(kCards) * TScheda::Size);
        for (int n = 1; n <= kCards; ++n) {
            const TScheda card = benchCard(n);
            named += card.text(TScheda::Nome).contains(criterion, Qt::CaseInsensitive) ? 1 : 0;
            bytes += card.bytes();
        }
        QFile f(ArchiveFiles::recordFile());
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "cannot write the archive\n");
            return 1;
        }
    }
    plainRead(ArchiveFiles::recordFile()); // into the page cache, as for every run below
    const qint64 plainNs = best([] { return plainRead(ArchiveFiles::recordFile()); });

    // The shared reading on its own: every card handed over, nothing done with it.
    qint64 handedOver = 0;
    const qint64 forEachNs = best([&] {
        QElapsedTimer t;
        t.start();
        CardFile file;
        file.open();
        file.forEach([&](const TScheda::View &, qint64) { ++handedOver; });
        return t.nsecsElapsed();
    });

    int found = 0;
    const qint64 onePercentNs = best([&] {
        auto w = openSearch();
        const qint64 ns = searchFor(*w, criterion);
        found = w->lstRecords()->count();
        return ns;
    });
    const qint64 onePercentListedNs = best([&] {
        auto w = openSearch();
        qint64 listedNs = 0;
        searchFor(*w, criterion, &listedNs);
        return listedNs;
    });

    int listed = 0;
    qint64 selectNs = 0;
    qint64 scrollNs = 0;
    const qint64 allNs = best([&] {
        auto w = openSearch();
        const qint64 ns = searchFor(*w, QString());
        listed = w->lstRecords()->count();
        QElapsedTimer t;
        t.start();
        w->lstRecords()->setSelectedIndex(listed / 2);
        w->repaint();
        selectNs = t.nsecsElapsed();
        t.restart();
        w->lstRecords()->setSelectedIndex(listed - 1);
        w->repaint();
        scrollNs = t.nsecsElapsed();
        return ns;
    });

    QString loaded;
    const qint64 loadNs = best([&] {
        auto w = openSearch();
        searchFor(*w, QString());
        ListBox *lst = w->lstRecords();
        const QString last = QStringLiteral("Ultima scheda");
        int row = 0;
        while (row < lst->count() && !lst->item(row).startsWith(last))
            ++row;
        lst->setSelectedIndex(row);
        QElapsedTimer t;
        t.start();
        w->lstRecordsDblClick();
        const qint64 ns = t.nsecsElapsed();
        loaded = frmArchivioDati->lblPosizione()->text();
        return ns;
    });

    std::printf("Search window benchmark: %d cards, %.1f MB, offscreen, best of %d\n", kCards,
                double(kCards) * TScheda::Size / 1e6, kRuns);
    std::printf("  %-46s %8.1f ms\n", "plain sequential read of the file", plainNs / 1e6);
    line("every card through CardFile::forEach, no work", forEachNs, plainNs);
    line(qPrintable(QStringLiteral("criteria search, %1 cards listed").arg(found)), onePercentListedNs, plainNs,
         "  (target 2x)");
    line("... and the results panel painted", onePercentNs, plainNs);
    line(qPrintable(QStringLiteral("no criterion: %1 listed, sorted and shown").arg(listed)), allNs, plainNs,
         "  (target 1000 ms)");
    std::printf("  %-46s %8.1f ms\n", "select the middle line and paint", selectNs / 1e6);
    std::printf("  %-46s %8.1f ms\n", "select the last line, scroll there and paint", scrollNs / 1e6);
    line(qPrintable(QStringLiteral("double click loading the last card (%1)").arg(loaded)), loadNs, plainNs,
         "  (target 2x)");

    delete frmArchivioDati;
    frmArchivioDati = nullptr;
    delete frmAvvio;
    frmAvvio = nullptr;
    if (found != named || listed != kCards || loaded != QString::number(kCards)) {
        std::fprintf(stderr, "wrong search: %d of %d named cards found, %d of %d listed, card %s loaded\n", found,
                     named, listed, kCards, qPrintable(loaded));
        return 1;
    }
    return 0;
}
