#pragma once
#include "archive/TScheda.h"
#include "platform/RecordFile.h"

#include <functional>
#include <optional>

// The card archive "Etichette.pro" beside the executable, as every command
// reaches it. open() follows the record file's open pattern (the file is
// created empty when missing; one that exists but cannot be opened for
// reading and writing is a failure and stays as it is), and the file is
// closed again when the object goes, whatever the outcome, so no command
// keeps it open. Every failure throws RecordFileError. Cards are numbered
// from 1 by their place in the file; a partial record at the end is no card.
class CardFile
{
public:
    CardFile();

    void open();
    qint64 count() const;
    // Card k into the caller's record buffer.
    void read(qint64 k, TScheda &buffer);
    // The buffer becomes card k, replacing it, or appended when k is the
    // number after the last; returns k.
    qint64 write(qint64 k, const TScheda &buffer);
    // Every card in file order, handed over with its number. The file is read
    // in large blocks and each card is a view of where it lies in the block,
    // valid only during the call: TScheda(card) keeps one.
    void forEach(const std::function<void(const TScheda::View &card, qint64 number)> &visit);
    void close();

    // The card number a label holds, trimmed: a whole number from 1 on.
    static std::optional<qint64> number(const QString &text);

private:
    RecordFile m_file;
};
