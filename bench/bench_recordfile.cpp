// Record file throughput: 100,000 cards written one by one, then counted and
// read back in file order, beside one plain sequential read of the same file.
#include "archive/CardFile.h"
#include "archive/TScheda.h"
#include "platform/AppPaths.h"
#include "platform/RecordFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <limits>

namespace {

constexpr int kCards = 100000;

double perSecond(qint64 count, qint64 nsecs)
{
    return nsecs > 0 ? double(count) * 1e9 / double(nsecs) : 0.0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    const QString path = dir.filePath(QStringLiteral("Etichette.pro"));

    // Write: each card appended at the end (seek to the count, write) in one open file;
    // saves that open and close the file for every card are measured at the end.
    TScheda card;
    QElapsedTimer t;
    t.start();
    try {
        RecordFile file(path, TScheda::Size);
        file.open();
        for (int n = 1; n <= kCards; ++n) {
            card.setText(TScheda::Nome, QStringLiteral("Articolo %1").arg(n));
            card.setText(TScheda::Note, QStringLiteral("Nota della scheda numero %1, caffè e €").arg(n));
            card.setText(TScheda::Titolo01, QStringLiteral("Prezzo"));
            card.setText(TScheda::Valore01, QStringLiteral("€ %1,00").arg(n % 100));
            file.seek(file.count());
            file.write(card.bytes());
        }
        file.close();
    } catch (const RecordFileError &e) {
        std::fprintf(stderr, "write failed: %s\n", e.what());
        return 1;
    }
    const qint64 writeNs = t.nsecsElapsed();

    // The reads, each the best of three with the file in the page cache: one
    // plain sequential read of the whole file, a megabyte at a time into one
    // buffer (the floor); every card in file order as the windows read them
    // (CardFile::forEach), handing over the records only; the same decoding
    // every field.
    AppPaths::overrideExeFolder(dir.path());
    const auto best = [](const std::function<void()> &run) {
        qint64 ns = std::numeric_limits<qint64>::max();
        for (int i = 0; i < 3; ++i) {
            QElapsedTimer clock;
            clock.start();
            run();
            ns = std::min(ns, clock.nsecsElapsed());
        }
        return ns;
    };
    qint64 bytes = 0;
    const qint64 plainNs = best([&] {
        bytes = 0;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return;
        QByteArray chunk(1 << 20, Qt::Uninitialized);
        while (const qint64 n = f.read(chunk.data(), chunk.size()))
            bytes += n > 0 ? n : 0;
    });
    qint64 count = 0;
    qint64 read = 0;
    qint64 rawRead = 0;
    qint64 nameBytes = 0;
    qint64 chars = 0;
    qint64 rawNs = 0;
    qint64 readNs = 0;
    try {
        rawNs = best([&] {
            rawRead = nameBytes = 0;
            CardFile file;
            file.open();
            file.forEach([&](const TScheda::View &card, qint64) {
                nameBytes += static_cast<unsigned char>(card.data()[0]);
                ++rawRead;
            });
        });
        readNs = best([&] {
            read = chars = 0;
            CardFile file;
            file.open();
            count = file.count();
            file.forEach([&](const TScheda::View &card, qint64) {
                for (int f = 0; f < TScheda::FieldCount; ++f)
                    chars += card.text(TScheda::Field(f)).size();
                ++read;
            });
        });
    } catch (const RecordFileError &e) {
        std::fprintf(stderr, "read failed: %s\n", e.what());
        return 1;
    }

    // A handful of saves as the archive window does them: open, count, write, close per card.
    constexpr int kSaves = 1000;
    t.restart();
    try {
        for (int n = 0; n < kSaves; ++n) {
            RecordFile file(path, TScheda::Size);
            file.open();
            file.seek(file.count());
            file.write(card.bytes());
            file.close();
        }
    } catch (const RecordFileError &e) {
        std::fprintf(stderr, "save failed: %s\n", e.what());
        return 1;
    }
    const qint64 savesNs = t.nsecsElapsed();

    if (count != kCards || read != kCards || rawRead != kCards || bytes != qint64(kCards) * TScheda::Size) {
        std::fprintf(stderr, "unexpected file: %lld cards, %lld read, %lld bytes\n", count, read, bytes);
        return 1;
    }

    QTextStream out(stdout);
    out << "Record file benchmark: " << kCards << " cards of " << TScheda::Size << " bytes ("
        << QString::number(double(bytes) / 1e6, 'f', 1) << " MB)\n";
    out << QStringLiteral("  write (append one by one):      %1 ms  %2 cards/s\n")
               .arg(writeNs / 1e6, 9, 'f', 1).arg(perSecond(kCards, writeNs), 12, 'f', 0);
    out << QStringLiteral("  plain sequential read of file:  %1 ms  %2 cards/s equivalent   (the floor)\n")
               .arg(plainNs / 1e6, 9, 'f', 1).arg(perSecond(kCards, plainNs), 12, 'f', 0);
    out << QStringLiteral("  every card in file order:       %1 ms  %2 cards/s  %3 x the floor\n")
               .arg(rawNs / 1e6, 9, 'f', 1).arg(perSecond(kCards, rawNs), 12, 'f', 0)
               .arg(double(rawNs) / double(plainNs), 0, 'f', 2);
    out << QStringLiteral("  ... decoding all 18 fields:     %1 ms  %2 cards/s  %3 x the floor\n")
               .arg(readNs / 1e6, 9, 'f', 1).arg(perSecond(kCards, readNs), 12, 'f', 0)
               .arg(double(readNs) / double(plainNs), 0, 'f', 2);
    out << QStringLiteral("  saves as the window does them:  %1 ms  %2 saves/s (%3 saves, open+count+write+close)\n")
               .arg(savesNs / 1e6, 9, 'f', 1).arg(perSecond(kSaves, savesNs), 12, 'f', 0).arg(kSaves);
    out << "  (decoded " << chars << " characters; " << nameBytes << " name bytes)\n";
    return 0;
}
