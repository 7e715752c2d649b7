// The export window on 10,000 and 100,000 cards: the grid filled and shown
// (window created, first paint included), and the export file written and put
// in place, beside one plain write of the same number of bytes (the floor).
// The export hands its file to the disk before putting it in place, so the
// plain write is also given once more synced to disk. Offscreen.
#include "archive/ExcelExport.h"
#include "archive/TScheda.h"
#include "archive/TfrmExpEtichette.h"
#include "platform/AppPaths.h"
#include "platform/StringGrid.h"
#include "platform/testing/ScriptedMessages.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <unistd.h>

namespace {

bool writeArchive(const QString &path, int cards)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    TScheda card;
    QByteArray block;
    for (int n = 1; n <= cards; ++n) {
        card.setText(TScheda::Nome, QStringLiteral("Articolo %1").arg(n));
        card.setText(TScheda::Note, QStringLiteral("Nota della scheda numero %1, caffè & tè <bio>").arg(n));
        for (int i = 0; i < 8; ++i) {
            card.setText(TScheda::Field(TScheda::Titolo01 + i), QStringLiteral("Titolo %1").arg(i + 1));
            card.setText(TScheda::Field(TScheda::Valore01 + i), QStringLiteral("€ %1,%2").arg(n % 100).arg(i));
        }
        block += card.bytes();
        if (block.size() >= (1 << 20) || n == cards) {
            if (f.write(block) != block.size())
                return false;
            block.clear();
        }
    }
    return true;
}

// One plain write of `bytes` bytes in megabyte pieces; with `sync`, also
// handed to the disk as the export's replace does before the rename.
qint64 plainWrite(const QString &path, qint64 bytes, bool sync)
{
    const QByteArray chunk(1 << 20, 'x');
    QElapsedTimer t;
    t.start();
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return -1;
    for (qint64 left = bytes; left > 0; left -= chunk.size())
        f.write(chunk.constData(), qMin<qint64>(left, chunk.size()));
    f.flush();
    if (sync)
        ::fdatasync(f.handle());
    f.close();
    const qint64 ns = t.nsecsElapsed();
    QFile::remove(path);
    return ns;
}

double ms(qint64 ns)
{
    return double(ns) / 1e6;
}

bool run(int cards, QTextStream &out)
{
    QTemporaryDir dir(QStringLiteral("bench_export-XXXXXX")); // on the build's disk, not in a RAM folder
    if (!dir.isValid() || !writeArchive(dir.filePath(QStringLiteral("Etichette.pro")), cards))
        return false;
    AppPaths::overrideExeFolder(dir.path());
    ScriptedMessages messages;

    // The grid: the window opened three times; the first opening and the best are shown.
    QElapsedTimer t;
    qint64 filledNs = -1;
    qint64 shownNs = -1;
    qint64 firstShownNs = -1;
    const auto best = [](qint64 &kept, qint64 ns) { kept = kept < 0 ? ns : qMin(kept, ns); };
    for (int i = 0; i < 3; ++i) {
        t.restart();
        TfrmExpEtichette w;
        w.show(); // fills the grid
        best(filledNs, t.nsecsElapsed());
        const QPixmap shot = w.grab(); // paints the window with the grid's first rows
        best(shownNs, t.nsecsElapsed());
        if (i == 0)
            firstShownNs = shownNs;
        if (w.grdRecords()->rowCount() != cards || shot.isNull())
            return false;
    }

    TfrmExpEtichette w;
    w.show();
    // The export and the plain writes three times each, the best kept.
    qint64 exportNs = -1;
    qint64 plainNs = -1;
    qint64 syncedNs = -1;
    qint64 bytes = 0;
    const QString plain = dir.filePath(QStringLiteral("plain.bin"));
    for (int i = 0; i < 3; ++i) {
        messages.answer(Messages::Button::Yes);
        messages.answer(Messages::Button::No);
        t.restart();
        w.cmdEsportaClick();
        best(exportNs, t.nsecsElapsed());
        bytes = QFileInfo(ExcelExport::filePath()).size();
        if (messages.texts().size() != 2 || bytes <= 0)
            return false;
        messages.clear();
        best(plainNs, plainWrite(plain, bytes, false));
        best(syncedNs, plainWrite(plain, bytes, true));
    }
    AppPaths::overrideExeFolder(QString());

    out << cards << " cards (" << QString::number(double(bytes) / 1e6, 'f', 1) << " MB of export)\n";
    out << QStringLiteral("  grid filled:                     %1 ms\n").arg(ms(filledNs), 9, 'f', 1);
    out << QStringLiteral("  grid filled and shown:           %1 ms   first opening %2 ms"
                          "   (target: 100,000 cards within 1000 ms)\n")
               .arg(ms(shownNs), 9, 'f', 1)
               .arg(ms(firstShownNs), 0, 'f', 1);
    out << QStringLiteral("  plain write of the same bytes:   %1 ms   (the floor)\n").arg(ms(plainNs), 9, 'f', 1);
    out << QStringLiteral("  ... synced to disk, as the export is: %1 ms\n").arg(ms(syncedNs), 4, 'f', 1);
    out << QStringLiteral("  export written and put in place: %1 ms   %2 x the plain write, %3 x the synced one"
                          "   (target: within 3 x)\n")
               .arg(ms(exportNs), 9, 'f', 1)
               .arg(double(exportNs) / double(plainNs), 0, 'f', 2)
               .arg(double(exportNs) / double(syncedNs), 0, 'f', 2);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    out << "Export benchmark\n";
    for (const int cards : {10000, 100000}) {
        if (!run(cards, out)) {
            std::fprintf(stderr, "benchmark on %d cards failed\n", cards);
            return 1;
        }
        out.flush();
    }
    return 0;
}
