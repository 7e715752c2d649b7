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
    const QStringView t = trimmed(s);
    return t.size() == s.size() ? s : t.toString();
}

QStringView trimmed(QStringView s)
{
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && s[begin].unicode() <= 32)
        ++begin;
    while (end > begin && s[end - 1].unicode() <= 32)
        --end;
    return s.mid(begin, end - begin);
}

QString upperAscii(const QString &s)
{
    QString r = s;
    for (QChar &c : r)
        c = QChar(upperAscii(c.unicode()));
    return r;
}

QString lowerAscii(const QString &s)
{
    QString r = s;
    for (QChar &c : r)
        c = QChar(lowerAscii(c.unicode()));
    return r;
}

QByteArray toCp1252(const QString &s)
{
    QByteArray out;
    out.reserve(s.size());
    appendCp1252(out, s);
    return out;
}

void appendCp1252(QByteArray &out, QStringView s)
{
    const qsizetype from = out.size();
    out.resize(from + s.size());
    out.resize(from + toCp1252(s, out.data() + from));
}

qsizetype toCp1252(QStringView s, char *out)
{
    char *p = out;
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = s[i].unicode();
        if (c < 0x80) {
            *p++ = static_cast<char>(c);
            continue;
        }
        // A character outside the BMP (a surrogate pair) becomes one '?', as does a lone surrogate.
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(s[i + 1].unicode()))
            ++i;
        *p++ = encodeChar(QChar::isSurrogate(c) ? U'?' : char32_t(c));
    }
    return p - out;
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
    QString out;
    appendFromCp1252(out, QByteArrayView(bytes, size));
    return out;
}

void appendFromCp1252(QString &out, QByteArrayView bytes)
{
    const qsizetype from = out.size();
    out.resize(from + bytes.size());
    QChar *p = out.data() + from;
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        if (u >= 0x80 && u <= 0x9F) {
            // Undefined bytes map to the C1 control of the same value, as the system's converter does.
            const char16_t m = kHigh[u - 0x80];
            *p++ = QChar(m ? m : u);
        } else {
            // Elsewhere the code page is Latin-1.
            *p++ = QChar(u);
        }
    }
}

} // namespace Text
