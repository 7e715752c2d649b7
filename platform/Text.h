#pragma once
#include <QByteArray>
#include <QString>
#include <QStringView>

// String helpers of the runtime library the program was designed for.
namespace Text {

// Removes every character whose code is 32 (blank) or lower at both ends.
QString trim(const QString &s);
QStringView trim(QStringView s);

// Upper/lower-casing that touches only the letters a-z / A-Z.
QString upperAscii(const QString &s);
QString lowerAscii(const QString &s);

// Windows-1252, the 8-bit code page of an Italian locale. Characters that the
// code page cannot represent are written as '?'.
QByteArray toCp1252(const QString &s);
QString fromCp1252(const QByteArray &bytes);
QString fromCp1252(const char *bytes, qsizetype size);
// One byte of the code page.
QChar fromCp1252(char byte);

} // namespace Text
