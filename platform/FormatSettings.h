#pragma once
#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

// Process-wide format settings. The program itself sets only the short date
// format and the decimal separator; the rest comes from the system locale.
class FormatSettings
{
public:
    // What the creation handlers of most windows do.
    static void applyProgramDefaults();

    static QString shortDateFormat();      // "dd/mm/yyyy" style, as the runtime writes it
    static QChar decimalSeparator();
    static QChar dateSeparator();
    static QChar timeSeparator();
    static QString longTimeFormat();       // "hh:nn:ss" style

    static void setShortDateFormat(const QString &format);
    static void setDecimalSeparator(QChar c);
    // Re-reads the system locale (tests use it to start from a known state).
    static void resetToSystem();
    // The same from another locale, as if it were the system's.
    static void resetToLocale(const QLocale &locale);

    static QString dateToStr(const QDate &date);
    static QString timeToStr(const QTime &time);
    static QString dateTimeToStr(const QDateTime &dt);

    // Formats a date/time with a runtime-style pattern (d, dd, m, mm, yy, yyyy, h, hh, n, nn, s, ss, am/pm, '/', ':').
    static QString formatDateTime(const QString &pattern, const QDateTime &dt);
};
