/*
 * Reads an INI file whole when constructed: it detects a byte-order mark, decodes the rest with
 * the matching converter, rejects bytes that do not decode cleanly, then parses the text into an
 * ordered list of sections, each holding key lines and carried lines. readString and writeString
 * look up sections and keys without regard to case, and the first match wins; writeString adds a
 * section or key at the end when none matches. serialize rebuilds the text from the sections and
 * puts the mark of the encoding that was read in front. updateFile passes those bytes to
 * ReplacingFile, calling open, write and commit in that order and stopping at the first that
 * fails.
 */
#include "platform/IniFile.h"

#include "platform/ReplacingFile.h"
#include "platform/Text.h"

#include <QFile>
#include <QtEndian>
#include <QStringConverter>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

// Links a byte-order mark to the encoding recorded for the file and to the Qt converter that
// decodes it on reading and encodes it on writing.
struct Bom
{
    IniFile::Encoding encoding;
    QByteArray bytes;
    QStringConverter::Encoding converter;
};

// Longest marks first: the UTF-32 LE mark begins with the UTF-16 LE one.
const QList<Bom> &boms()
{
    // Built once, on first use; bomOf returns references into it, and they stay valid for the rest
    // of the program.
    static const QList<Bom> list = {
        {IniFile::Encoding::Utf32LE, QByteArray("\xFF\xFE\x00\x00", 4), QStringConverter::Utf32LE},
        {IniFile::Encoding::Utf32BE, QByteArray("\x00\x00\xFE\xFF", 4), QStringConverter::Utf32BE},
        {IniFile::Encoding::Utf8, QByteArray("\xEF\xBB\xBF", 3), QStringConverter::Utf8},
        {IniFile::Encoding::Utf16LE, QByteArray("\xFF\xFE", 2), QStringConverter::Utf16LE},
        {IniFile::Encoding::Utf16BE, QByteArray("\xFE\xFF", 2), QStringConverter::Utf16BE},
    };
    return list;
}

const Bom &bomOf(IniFile::Encoding e)
{
    for (const Bom &b : boms()) {
        if (b.encoding == e)
            return b;
    }
    // Every one of the five encodings has an entry, so the loop normally returns; this fallback is
    // the UTF-8 entry.
    return boms().at(2);
}

// Qt's UTF-16 and UTF-32 decoders take any bytes without reporting an error
// (a UTF-32 unit beyond U+10FFFF becomes broken surrogates), and a rewrite
// would then write something else than was read: check the units ourselves.
bool wellFormed(const QByteArray &bytes, IniFile::Encoding e, const QString &decoded)
{
    // Called after the mark has been removed, so the size checks see only the text: a UTF-16 file
    // holding 7 bytes after its mark fails the even-length check.
    switch (e) {
    case IniFile::Encoding::Utf8:
        return true; // the decoder reports its own errors
    case IniFile::Encoding::Utf16LE:
    case IniFile::Encoding::Utf16BE:
        return bytes.size() % 2 == 0 && decoded.isValidUtf16();
    case IniFile::Encoding::Utf32LE:
    case IniFile::Encoding::Utf32BE:
        if (bytes.size() % 4 != 0)
            return false;
        // Each 4-byte unit is read in the file's byte order; one code above the Unicode range or
        // inside the surrogate block rejects the whole file.
        for (qsizetype i = 0; i < bytes.size(); i += 4) {
            const char *unit = bytes.constData() + i;
            const quint32 code = e == IniFile::Encoding::Utf32LE ? qFromLittleEndian<quint32>(unit)
                                                                 : qFromBigEndian<quint32>(unit);
            if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
                return false;
        }
        return true;
    }
    // Reached only when e holds a value outside the enum.
    return false;
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

IniFileError::IniFileError(const QString &message)
    : std::runtime_error(message.toStdString())
{
}

IniFile::IniFile(const QString &path)
    : m_path(path)
{
    QFile file(path);
    // A missing file leaves no sections and the encoding at UTF-8, so updateFile later creates it
    // with a UTF-8 mark.
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly))
        throw IniFileError(QStringLiteral("Impossibile aprire il file %1: %2").arg(path, file.errorString()));
    QByteArray bytes = file.readAll();
    auto converter = QStringConverter::Utf8;
    // The first matching mark wins, which is why the list puts longer marks first. The mark is
    // removed so it does not decode into the text. With no mark, the bytes decode as UTF-8 and
    // m_encoding stays Utf8.
    for (const Bom &b : boms()) {
        if (bytes.startsWith(b.bytes)) {
            m_encoding = b.encoding;
            converter = b.converter;
            bytes.remove(0, b.bytes.size());
            break;
        }
    }
    QStringDecoder decode(converter, QStringConverter::Flag::Stateless);
    const QString text = decode(bytes);
    if (decode.hasError() || !wellFormed(bytes, m_encoding, text))
        throw IniFileError(QStringLiteral("Impossibile leggere il file %1: il testo non è valido nella sua codifica.").arg(path));
    parse(text);
}

void IniFile::parse(const QString &text)
{
    // CRLF is replaced first so each pair becomes a single break; lone CRs are replaced next. For
    // example, "a\r\nb\rc" splits into three lines.
    QString normalised = text;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalised.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    Section *current = nullptr;
    for (const QString &raw : normalised.split(QLatin1Char('\n'))) {
        const QString line = Text::trim(raw);
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')) && line.size() >= 2) {
            // A repeated section stays a section of its own: nothing is merged or reordered.
            m_sections.append({line.mid(1, line.size() - 2), {}});
            current = &m_sections.last();
            continue;
        }
        // Lines before the first section header have no section to go to and are dropped.
        if (!current)
            continue;
        // Splits at the first "=", so the value may itself hold "=": "a = b=c" gives key "a" and
        // value "b=c".
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            current->lines.append({QString(), line, false});
        else
            current->lines.append({Text::trim(line.left(eq)), Text::trim(line.mid(eq + 1)), true});
    }
}

const IniFile::Section *IniFile::findSection(const QString &name) const
{
    // The first section with a matching name wins; a later section with the same name is reached
    // only by serialize.
    for (const Section &s : m_sections) {
        if (sameName(s.name, name))
            return &s;
    }
    return nullptr;
}

IniFile::Section *IniFile::findSection(const QString &name)
{
    // Reuses the const search; the returned pointer points into this object's m_sections.
    return const_cast<Section *>(std::as_const(*this).findSection(name));
}

QString IniFile::readString(const QString &section, const QString &key, const QString &defaultValue) const
{
    if (const Section *s = findSection(section)) {
        for (const Line &l : s->lines) {
            if (l.hasKey && sameName(l.key, key))
                return l.value;
        }
    }
    return defaultValue;
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    Section *s = findSection(section);
    if (!s) {
        // Appending may move the sections, so the pointer is taken from last() after the append.
        m_sections.append({section, {}});
        s = &m_sections.last();
    }
    for (Line &l : s->lines) {
        if (l.hasKey && sameName(l.key, key)) {
            l.value = value;
            return;
        }
    }
    s->lines.append({key, value, true});
}

QByteArray IniFile::serialize() const
{
    QString text;
    for (const Section &s : m_sections) {
        // Each section is written with a blank line after it; comments and text before the first
        // section are no longer held, so they are not written.
        text += QLatin1Char('[') + s.name + QStringLiteral("]\n");
        for (const Line &l : s.lines)
            text += (l.hasKey ? l.key + QLatin1Char('=') + l.value : l.value) + QLatin1Char('\n');
        text += QLatin1Char('\n');
    }
    // The mark is written even for a UTF-8 file that was read without one.
    const Bom &bom = bomOf(m_encoding);
    QStringEncoder encode(bom.converter);
    QByteArray out = bom.bytes;
    out += QByteArray(encode(text));
    return out;
}

bool IniFile::updateFile() const
{
    ReplacingFile file(m_path);
    return file.open() && file.write(serialize()) && file.commit();
}
