#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>

#include <stdexcept>

// Failure of an operation on a record file; the command that runs it catches it.
class RecordFileError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A file of fixed-size records with no header, reached by record index.
// Every failing operation throws RecordFileError.
class RecordFile
{
public:
    RecordFile(const QString &path, int recordSize);
    ~RecordFile();
    RecordFile(const RecordFile &) = delete;
    RecordFile &operator=(const RecordFile &) = delete;

    // Opens the existing file for reading and writing, or creates it empty when
    // missing. A file that exists but cannot be opened for reading and writing
    // is a failure and is left untouched.
    void open();
    qint64 count() const;          // whole records; a partial tail is not counted
    void seek(qint64 index);       // may lie at or beyond the end
    void read(QByteArray &record); // the whole record at the position
    // Up to `records` whole records from the position on, in one read; returns
    // how many came (0 at the end). The position moves past them.
    qint64 readBlock(QByteArray &block, qint64 records);
    void write(const QByteArray &record); // extends the file with zero records when past the end
    qint64 position() const { return m_position; }
    bool atEnd() const { return m_position >= count(); }
    void close();

    bool isOpen() const { return m_file.isOpen(); }

private:
    QFile m_file;
    int m_recordSize;
    qint64 m_position = 0;
};
