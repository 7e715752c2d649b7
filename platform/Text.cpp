#include "platform/Text.h"

#include <QList>

#include <array>

namespace {

// 0x80..0x9F of Windows-1252; 0 marks the five bytes the code page leaves undefined.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char encodeChar(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    // The five undefined bytes decode to the C1 controls of the same value; write them back alike.
    if (c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D)
        return static_cast<char>(c);
    for (size_t i = 0; i < kHigh.size(); ++i) {
        if (kHigh[i] != 0 && kHigh[i] == c)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

} // namespace

namespace Text {

QString trim(const QString &s)
{
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && s.at(begin).unicode() <= 32)
        ++begin;
    while (end > begin && s.at(end - 1).unicode() <= 32)
        --end;
    return s.mid(begin, end - begin);
}

QStringView trim(QStringView s)
{
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && s.at(begin).unicode() <= 32)
        ++begin;
    while (end > begin && s.at(end - 1).unicode() <= 32)
        --end;
    return s.sliced(begin, end - begin);
}

QString upperAscii(const QString &s)
{
    QString r = s;
    for (QChar &c : r) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    }
    return r;
}

QString lowerAscii(const QString &s)
{
    QString r = s;
    for (QChar &c : r) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    }
    return r;
}

QByteArray toCp1252(const QString &s)
{
    QByteArray out;
    out.reserve(s.size());
    // Walk code points so that a character outside the BMP becomes one '?'.
    for (char32_t c : s.toUcs4())
        out.append(encodeChar(c));
    return out;
}

QString fromCp1252(const QByteArray &bytes)
{
    return fromCp1252(bytes.constData(), bytes.size());
}

QChar fromCp1252(char byte)
{
    const auto u = static_cast<unsigned char>(byte);
    if (u < 0x80 || u > 0x9F)
        return QChar(u);
    // Undefined bytes map to the C1 control of the same value, as the system's converter does.
    const char16_t m = kHigh[u - 0x80];
    return QChar(m ? m : u);
}

QString fromCp1252(const char *bytes, qsizetype size)
{
    // Outside 0x80..0x9F the code page is Latin-1, which Qt decodes fastest.
    bool latin1 = true;
    for (qsizetype i = 0; i < size && latin1; ++i) {
        const auto u = static_cast<unsigned char>(bytes[i]);
        latin1 = u < 0x80 || u > 0x9F;
    }
    if (latin1)
        return QString::fromLatin1(bytes, size);
    QString out;
    out.reserve(size);
    for (qsizetype i = 0; i < size; ++i) {
        const char b = bytes[i];
        const auto u = static_cast<unsigned char>(b);
        if (u >= 0x80 && u <= 0x9F) {
            const char16_t m = kHigh[u - 0x80];
            // Undefined bytes map to the C1 control of the same value, as the system's converter does.
            out.append(QChar(m ? m : u));
        } else {
            out.append(QChar(u));
        }
    }
    return out;
}

} // namespace Text
