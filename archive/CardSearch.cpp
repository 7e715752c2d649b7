#include "archive/CardSearch.h"

#include "platform/Text.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

const QString kNote = QStringLiteral("  Note: ");

// The code page as a table: a line is decoded a byte at a time.
QChar decoded(char byte)
{
    static const std::array<QChar, 256> table = [] {
        std::array<QChar, 256> t;
        for (int b = 0; b < 256; ++b)
            t[size_t(b)] = Text::fromCp1252(char(b));
        return t;
    }();
    return table[static_cast<unsigned char>(byte)];
}

// Whether the field holds the folded needle, folding the field as it goes.
bool containsFolded(std::string_view field, const QByteArray &needle)
{
    static const std::array<char, 256> fold = [] {
        std::array<char, 256> t;
        for (int b = 0; b < 256; ++b)
            t[size_t(b)] = Text::lowerAscii(char(b));
        return t;
    }();
    const auto at = [&](size_t i) { return fold[static_cast<unsigned char>(field[i])]; };
    const size_t n = size_t(needle.size());
    for (size_t i = 0; i + n <= field.size(); ++i) {
        size_t j = 0;
        while (j < n && at(i + j) == needle[qsizetype(j)])
            ++j;
        if (j == n)
            return true;
    }
    return false;
}

} // namespace

QString ResultLine::of(const TScheda::View &card)
{
    ResultLine line;
    return line.build(card).toString();
}

void ResultLine::put(QStringView s)
{
    for (QChar c : s)
        put(c);
}

int ResultLine::putField(const TScheda::View &card, TScheda::Field f, int limit)
{
    const std::string_view bytes = card.trimmedField(f);
    const int n = std::min<int>(int(bytes.size()), limit);
    for (int i = 0; i < n; ++i)
        put(decoded(bytes[size_t(i)]));
    return n;
}

void ResultLine::fill(int until)
{
    while (m_size < until)
        put(QLatin1Char(' '));
}

QStringView ResultLine::build(const TScheda::View &card)
{
    m_size = 0;
    putField(card, TScheda::Nome, NameWidth);
    fill(NameWidth);
    put(kNote);
    const int noteStart = m_size;
    putField(card, TScheda::Note, NoteWidth);
    fill(noteStart + NoteWidth);
    put(QLatin1Char(' '));
    put(QLatin1Char(' '));

    // Caption and value of the first row together, cut or filled to 30.
    const int rowStart = m_size;
    const int rowEnd = rowStart + FirstRowWidth;
    putField(card, TScheda::Titolo01, FirstRowWidth);
    if (m_size < rowEnd) {
        put(QLatin1Char(' '));
        putField(card, TScheda::Valore01, rowEnd - m_size);
    }
    fill(rowEnd);
    put(QLatin1Char(' '));
    put(QLatin1Char(' '));

    putField(card, TScheda::Titolo02, TScheda::width(TScheda::Titolo02));
    put(QLatin1Char(' '));
    putField(card, TScheda::Valore02, TScheda::width(TScheda::Valore02));
    return QStringView(m_line, m_size);
}

bool ResultLine::equals(const TScheda::View &card, QStringView trimmedText)
{
    // A name that is not blank begins the trimmed line: a card whose name
    // differs from the text's beginning is told apart without the rest.
    const std::string_view name = card.trimmedField(TScheda::Nome);
    const qsizetype n = std::min<qsizetype>(qsizetype(name.size()), NameWidth);
    for (qsizetype i = 0; i < n; ++i) {
        if (i >= trimmedText.size() || decoded(name[size_t(i)]) != trimmedText[i])
            return false;
    }
    return Text::trimmed(build(card)) == trimmedText;
}

SearchCriteria::SearchCriteria(const QList<Criterion> &criteria)
{
    for (const Criterion &c : criteria) {
        if (!Text::trim(c.text).isEmpty())
            ++m_filled;
        if (c.text.isEmpty())
            continue;
        const QByteArray bytes = Text::toCp1252(c.text);
        if (Text::fromCp1252(bytes) != c.text)
            continue; // a character the code page lacks: in no field
        QByteArray folded(bytes.size(), Qt::Uninitialized);
        std::transform(bytes.begin(), bytes.end(), folded.begin(), Text::lowerAscii<char>);
        m_needles.append({c.field, folded});
    }
}

int SearchCriteria::matches(const TScheda::View &card) const
{
    int m = 0;
    for (const Needle &n : m_needles) {
        if (containsFolded(card.field(n.field), n.bytes))
            ++m;
    }
    return m;
}
