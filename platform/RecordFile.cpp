/*
 * Stores fixed-size records in a headerless file addressed by index. seek sets a current position;
 * read, readBlock and write each move it past what they handled. Every byte offset is the position
 * times the record size. open must come first, and every other operation throws RecordFileError
 * when the file is not open or an I/O step fails.
 */
#include "platform/RecordFile.h"

#include <QFileInfo>
#include <QtNumeric>

namespace {

// The first byte of a record. A position so far out that its record would end
// beyond the largest file offset is a failure, not a wrapped-around offset
// somewhere inside the file.
qint64 byteOffset(qint64 index, int recordSize)
{
    qint64 offset = 0;
    qint64 end = 0;
    // The end is checked as well, so a record whose last byte would pass the largest qint64 fails.
    // For example, index 2 with 16-byte records gives offset 32 and end 48.
    if (qMulOverflow(index, qint64(recordSize), &offset) || qAddOverflow(offset, qint64(recordSize), &end))
        throw RecordFileError("record position beyond any file offset");
    return offset;
}

} // namespace

#include <algorithm>

RecordFile::RecordFile(const QString &path, int recordSize)
    : m_file(path), m_recordSize(recordSize)
{
}

RecordFile::~RecordFile()
{
    if (m_file.isOpen())
        m_file.close();
}

void RecordFile::open()
{
    // Each open starts again at record 0.
    m_position = 0;
    // Existence picks ExistingOnly or NewOnly, so an existing file that cannot be opened is never
    // created anew or truncated.
    if (QFileInfo::exists(m_file.fileName())) {
        if (!m_file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
            throw RecordFileError("cannot open the record file for reading and writing");
        return;
    }
    if (!m_file.open(QIODevice::ReadWrite | QIODevice::NewOnly))
        throw RecordFileError("cannot create the record file");
}

qint64 RecordFile::count() const
{
    if (!m_file.isOpen())
        throw RecordFileError("record file not open");
    const qint64 size = m_file.size();
    if (size < 0)
        throw RecordFileError("cannot read the record file size");
    // A 50-byte file of 16-byte records counts 3 records; the 2 tail bytes are left out.
    return size / m_recordSize;
}

void RecordFile::seek(qint64 index)
{
    if (!m_file.isOpen() || index < 0)
        throw RecordFileError("bad record position");
    m_position = index;
}

void RecordFile::read(QByteArray &record)
{
    if (!m_file.isOpen())
        throw RecordFileError("record file not open");
    // seek accepts positions at or past the end, so reading there is refused here.
    if (m_position >= count())
        throw RecordFileError("read past the last record");
    if (!m_file.seek(byteOffset(m_position, m_recordSize)))
        throw RecordFileError("seek failed");
    QByteArray data = m_file.read(m_recordSize);
    if (data.size() != m_recordSize)
        throw RecordFileError("short read");
    record = data;
    ++m_position;
}

qint64 RecordFile::readBlock(QByteArray &block, qint64 records)
{
    if (!m_file.isOpen() || records < 0)
        throw RecordFileError("record file not open");
    // With count 10, position 8 and 5 records asked, n is 2. A position already past the end makes
    // n negative, and 0 is returned.
    const qint64 n = std::min(records, count() - m_position);
    if (n <= 0)
        return 0;
    if (!m_file.seek(m_position * m_recordSize))
        throw RecordFileError("seek failed");
    block.resize(n * m_recordSize);
    if (m_file.read(block.data(), block.size()) != block.size())
        throw RecordFileError("short read");
    m_position += n;
    return n;
}

void RecordFile::write(const QByteArray &record)
{
    if (!m_file.isOpen())
        throw RecordFileError("record file not open");
    const qint64 offset = byteOffset(m_position, m_recordSize);
    // Records skipped over by a write past the end are zero bytes, also where
    // a partial record lay at the end of the file.
    const qint64 size = m_file.size();
    const qint64 whole = count() * m_recordSize;
    // With 16-byte records in a 50-byte file, whole is 48. Writing at index 5 (offset 80) first
    // overwrites bytes 48..49 with zeros, and the resize below then zero-fills 50..79. Writing at
    // index 3 (offset 48) skips both steps and simply overwrites the tail.
    if (offset > whole && size > whole) {
        const QByteArray zeros(size - whole, '\0');
        if (!m_file.seek(whole) || m_file.write(zeros) != zeros.size())
            throw RecordFileError("cannot extend the record file");
    }
    if (offset > size && !m_file.resize(offset))
        throw RecordFileError("cannot extend the record file");
    if (!m_file.seek(offset))
        throw RecordFileError("seek failed");
    // A longer record is cut to the record size; a shorter one is padded with zeros.
    QByteArray data = record.left(m_recordSize);
    if (data.size() < m_recordSize)
        data.append(QByteArray(m_recordSize - data.size(), '\0'));
    // The flush makes a failed write show up here rather than later.
    if (m_file.write(data) != m_recordSize || !m_file.flush())
        throw RecordFileError("write failed");
    ++m_position;
}

void RecordFile::close()
{
    if (m_file.isOpen())
        m_file.close();
}
