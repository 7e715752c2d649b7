#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <concepts>

// String helpers of the runtime library the program was designed for.
namespace Text {

// Removes every character whose code is 32 (blank) or lower at both ends.
QString trim(const QString &s);
// The same, as a view into the text.
QStringView trimmed(QStringView s);

// Upper/lower-casing that touches only the letters a-z / A-Z, for a text or
// for one character or byte: the program's one letter-case fold.
QString upperAscii(const QString &s);
QString lowerAscii(const QString &s);
template <std::integral C>
constexpr C upperAscii(C c)
{
    return c >= C('a') && c <= C('z') ? C(c - 32) : c;
}
template <std::integral C>
constexpr C lowerAscii(C c)
{
    return c >= C('A') && c <= C('Z') ? C(c + 32) : c;
}

// Windows-1252, the 8-bit code page of an Italian locale. Characters that the
// code page cannot represent are written as '?'.
QByteArray toCp1252(const QString &s);
// The same, appended to `out`: for long outputs built piece by piece.
void appendCp1252(QByteArray &out, QStringView s);
// The same, written at `out`, which has room for s.size() bytes; returns the bytes written.
qsizetype toCp1252(QStringView s, char *out);
QString fromCp1252(const QByteArray &bytes);
QString fromCp1252(const char *bytes, qsizetype size);
// The same, appended to `out`.
void appendFromCp1252(QString &out, QByteArrayView bytes);
// One byte of the code page.
QChar fromCp1252(char byte);

} // namespace Text
