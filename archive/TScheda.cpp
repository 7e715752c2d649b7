/*
 * Reads and writes the fields of a packed card. Each field's offset comes from the width table,
 * once. Views decode and trim a field in place. setText writes a length byte and the encoded bytes
 * into the card's own buffer.
 */
#include "archive/TScheda.h"

#include "platform/Text.h"

namespace {
// Field widths in Field order: 50 + 250 + 8 × 50 + 8 × 30 = 940 text bytes, plus 18 length bytes,
// gives Size 958.
constexpr std::array<int, TScheda::FieldCount> kWidth = {50, 250, 50, 50, 50, 50, 50, 50, 50, 50,
                                                         30, 30, 30, 30, 30, 30, 30, 30};
}

int TScheda::width(Field f)
{
    return kWidth[f];
}

int TScheda::offset(Field f)
{
    // Each field starts after the previous one's length byte and full width, whatever its stored
    // length: Nome at 0, Note at 51, Titolo01 at 51 + 251 = 302.
    static constexpr std::array<int, TScheda::FieldCount> kOffset = [] {
        std::array<int, TScheda::FieldCount> o{};
        for (int i = 1; i < TScheda::FieldCount; ++i)
            o[i] = o[i - 1] + kWidth[i - 1] + 1;
        return o;
    }();
    return kOffset[f];
}

QString TScheda::name(Field f)
{
    if (f == Nome)
        return QStringLiteral("Nome");
    if (f == Note)
        return QStringLiteral("Note");
    // Caption fields get a two-digit number counted from Titolo01: Titolo03 gives 3 and then "03";
    // every later field is a value.
    if (f <= Titolo08)
        return QStringLiteral("Titolo%1").arg(f - Titolo01 + 1, 2, 10, QLatin1Char('0'));
    return QStringLiteral("Valore%1").arg(f - Valore01 + 1, 2, 10, QLatin1Char('0'));
}

TScheda::TScheda(const View &card)
    : m_bytes(card.data(), Size)
{
}

std::string_view TScheda::View::field(Field f) const
{
    const char *at = m_bytes + offset(f);
    // The first byte of a field is its length, capped at the width: a length byte of 200 on a
    // 50-wide field reads 50 bytes.
    return {at + 1, size_t(std::min<int>(static_cast<unsigned char>(*at), width(f)))};
}

std::string_view TScheda::View::trimmedField(Field f) const
{
    // Characters up to the blank are single bytes of the same value in the
    // code page and no other byte decodes to one: trimming the bytes trims the text.
    std::string_view s = field(f);
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= 32)
        s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= 32)
        s.remove_suffix(1);
    return s;
}

QString TScheda::View::rawText(Field f) const
{
    const std::string_view s = field(f);
    return Text::fromCp1252(s.data(), qsizetype(s.size()));
}

QString TScheda::View::text(Field f) const
{
    QString out;
    appendText(f, out);
    return out;
}

void TScheda::View::appendText(Field f, QString &out) const
{
    const std::string_view s = trimmedField(f);
    Text::appendFromCp1252(out, QByteArrayView(s.data(), qsizetype(s.size())));
}

void TScheda::setText(Field f, const QString &text)
{
    const QByteArray encoded = Text::toCp1252(Text::trim(text)).left(width(f));
    const int off = offset(f);
    // Only the new length's bytes are written; the bytes after them keep older content, which
    // reads never reach because they stop at the length byte.
    m_bytes[off] = static_cast<char>(encoded.size());
    for (int i = 0; i < encoded.size(); ++i)
        m_bytes[off + 1 + i] = encoded.at(i);
}
