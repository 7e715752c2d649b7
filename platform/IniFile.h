#pragma once
#include <QList>
#include <QString>

#include <stdexcept>

// Raised when the file exists but cannot be read, or holds bytes that are not
// text in its encoding.
class IniFileError : public std::runtime_error
{
public:
    explicit IniFileError(const QString &message);
};

// An INI file held in memory: read whole when created, rewritten whole by
// updateFile(). Lines are trimmed, ";" lines and blank lines are comments,
// section and key names match without regard to letter case, and lines
// without "=" inside a section are carried along. The rewrite keeps the
// sections and their lines in order, drops comments, blank lines and anything
// before the first section, and writes the byte-order mark of the encoding the
// file was read with (UTF-8 when it had none) and LF line ends.
class IniFile
{
public:
    enum class Encoding { Utf8, Utf16LE, Utf16BE, Utf32LE, Utf32BE };

    // Reads the file; a missing file reads as empty. Throws IniFileError when
    // the file exists but cannot be opened, or is not text in its encoding
    // (a rewrite would not give back what it holds).
    explicit IniFile(const QString &path);

    QString readString(const QString &section, const QString &key, const QString &defaultValue = {}) const;
    void writeString(const QString &section, const QString &key, const QString &value);

    // Writes the whole file beside the old one and renames it over it, so a
    // failure leaves the old file as it was. False when it cannot be written.
    bool updateFile() const;

    // What updateFile() writes.
    QByteArray serialize() const;
    Encoding encoding() const { return m_encoding; }

private:
    struct Line
    {
        QString key;   // empty for a line carried along without "="
        QString value; // the value, or the whole carried line
        bool hasKey = false;
    };
    struct Section
    {
        QString name;
        QList<Line> lines;
    };

    void parse(const QString &text);
    const Section *findSection(const QString &name) const;
    Section *findSection(const QString &name);

    QString m_path;
    Encoding m_encoding = Encoding::Utf8;
    QList<Section> m_sections;
};
