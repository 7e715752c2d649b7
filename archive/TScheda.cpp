#include "archive/TScheda.h"

#include "platform/Text.h"

namespace {
constexpr std::array<int, TScheda::FieldCount> kWidth = {50, 250, 50, 50, 50, 50, 50, 50, 50, 50,
                                                         30, 30, 30, 30, 30, 30, 30, 30};
}

int TScheda::width(Field f)
{
    return kWidth[f];
}

int TScheda::offset(Field f)
{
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
    if (f <= Titolo08)
        return QStringLiteral("Titolo%1").arg(f - Titolo01 + 1, 2, 10, QLatin1Char('0'));
    return QStringLiteral("Valore%1").arg(f - Valore01 + 1, 2, 10, QLatin1Char('0'));
}

QString TScheda::rawText(Field f) const
{
    const int off = offset(f);
    const int len = std::min<int>(static_cast<unsigned char>(m_bytes.at(off)), width(f));
    return Text::fromCp1252(m_bytes.constData() + off + 1, len);
}

QString TScheda::text(Field f) const
{
    QString out;
    appendText(f, out);
    return out;
}

void TScheda::appendText(Field f, QString &out) const
{
    // Trimmed before decoding: the characters up to the blank are single
    // bytes of the same value in the code page, and no other byte decodes to one.
    const int off = offset(f);
    const char *begin = m_bytes.constData() + off + 1;
    const char *end = begin + std::min<int>(static_cast<unsigned char>(m_bytes.at(off)), width(f));
    while (begin < end && static_cast<unsigned char>(*begin) <= 32)
        ++begin;
    while (end > begin && static_cast<unsigned char>(end[-1]) <= 32)
        --end;
    Text::appendFromCp1252(out, QByteArrayView(begin, end - begin));
}

void TScheda::setText(Field f, const QString &text)
{
    const QByteArray encoded = Text::toCp1252(Text::trim(text)).left(width(f));
    const int off = offset(f);
    m_bytes[off] = static_cast<char>(encoded.size());
    for (int i = 0; i < encoded.size(); ++i)
        m_bytes[off + 1 + i] = encoded.at(i);
}
