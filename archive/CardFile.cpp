/*
 * Maps 1-based card numbers onto the 0-based records of a RecordFile opened on the archive's
 * record file, with a record size of TScheda::Size.
 */
#include "archive/CardFile.h"

#include "archive/ArchiveFiles.h"
#include "platform/Text.h"

namespace {
// About a megabyte per read.
constexpr qint64 kBlockCards = 1024;
} // namespace

CardFile::CardFile()
    : m_file(ArchiveFiles::recordFile(), TScheda::Size)
{
}

void CardFile::open()
{
    m_file.open();
}

qint64 CardFile::count() const
{
    return m_file.count();
}

void CardFile::read(qint64 k, TScheda &buffer)
{
    m_file.seek(k - 1);
    m_file.read(buffer.bytes());
}

qint64 CardFile::write(qint64 k, const TScheda &buffer)
{
    m_file.seek(k - 1);
    m_file.write(buffer.bytes());
    // Returns the position after the write: write(3, b) seeks record 2, writes one record and
    // returns 3.
    return m_file.position();
}

void CardFile::forEach(const std::function<void(const TScheda::View &, qint64)> &visit)
{
    m_file.seek(0);
    QByteArray block;
    qint64 number = 0;
    // The loop runs on the count read into the block and ends when that count is zero. number
    // keeps counting across blocks.
    while (const qint64 n = m_file.readBlock(block, kBlockCards)) {
        for (qint64 i = 0; i < n; ++i)
            visit(TScheda::View(block.constData() + i * TScheda::Size), ++number);
    }
}

void CardFile::close()
{
    m_file.close();
}

std::optional<qint64> CardFile::number(const QString &text)
{
    bool ok = false;
    const qint64 k = Text::trim(text).toLongLong(&ok);
    // " 0", "-3", "abc" and "" give no number, while " 7 " gives 7.
    if (!ok || k < 1)
        return std::nullopt;
    return k;
}
