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
    int off = 0;
    for (int i = 0; i < f; ++i)
        off += kWidth[i] + 1;
    return off;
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
    return Text::fromCp1252(m_bytes.mid(off + 1, len));
}

QString TScheda::text(Field f) const
{
    return Text::trim(rawText(f));
}

void TScheda::setText(Field f, const QString &text)
{
    const QByteArray encoded = Text::toCp1252(Text::trim(text)).left(width(f));
    const int off = offset(f);
    m_bytes[off] = static_cast<char>(encoded.size());
    for (int i = 0; i < encoded.size(); ++i)
        m_bytes[off + 1 + i] = encoded.at(i);
}
