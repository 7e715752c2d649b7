/*
 * Holds one process-wide set of formats, built from the system locale on first use, and formats
 * dates and times with runtime-style patterns. Every getter and setter works on that same
 * Settings; the resets replace it whole. dateToStr and timeToStr pass the stored patterns to
 * formatDateTime, which writes the current separators for '/' and ':'.
 */
#include "platform/FormatSettings.h"

#include <QLocale>

namespace {

struct Settings
{
    QString shortDateFormat;
    QChar decimalSeparator;
    QChar dateSeparator;
    QChar timeSeparator;
    QString longTimeFormat; // runtime style: h hh n nn s ss am/pm
};

// First character that is not a letter, quote or space, e.g. '.' for "dd.MM.yy"; the fallback
// covers a pattern with none.
QChar firstSeparator(const QString &pattern, QChar fallback)
{
    for (QChar c : pattern) {
        if (!c.isLetter() && c != u'\'' && !c.isSpace())
            return c;
    }
    return fallback;
}

// Turns a Qt time pattern into the runtime's style (minutes are "n").
QString runtimeTimePattern(const QString &qtPattern)
{
    QString out;
    for (qsizetype i = 0; i < qtPattern.size(); ++i) {
        const QChar c = qtPattern.at(i);
        if (c == u'H' || c == u'h')
            out += u'h';
        else if (c == u'm')
            out += u'n';
        else if (c == u's')
            out += u's';
        else if (c == u'A' || c == u'a') {
            // A following P or p is consumed, so AP and ap each become a single am/pm.
            if (i + 1 < qtPattern.size() && (qtPattern.at(i + 1) == u'P' || qtPattern.at(i + 1) == u'p'))
                ++i;
            out += QStringLiteral("am/pm");
        } else if (c == u't' || c == u'z')
            continue; // time zones and milliseconds are not part of the runtime's long time
        else
            out += c;
    }
    // Trimming removes spaces left by dropped fields: "HH:mm:ss t" becomes "hh:nn:ss".
    return out.trimmed();
}

Settings localeSettings(const QLocale &loc)
{
    Settings s;
    const QString shortDate = loc.dateFormat(QLocale::ShortFormat);
    s.dateSeparator = firstSeparator(shortDate, u'/');
    s.timeSeparator = firstSeparator(loc.timeFormat(QLocale::LongFormat), u':');
    s.longTimeFormat = runtimeTimePattern(loc.timeFormat(QLocale::LongFormat));
    // Used when nothing of the locale's pattern survives the conversion.
    if (s.longTimeFormat.isEmpty())
        s.longTimeFormat = QStringLiteral("hh:nn:ss");
    // Keeps only the first character of the locale's decimal point, '.' when it is empty.
    s.decimalSeparator = loc.decimalPoint().isEmpty() ? u'.' : loc.decimalPoint().at(0);
    QString d = shortDate;
    // Lowering Qt's months gives the runtime style: "dd.MM.yyyy" becomes "dd.mm.yyyy".
    d.replace(QLatin1Char('M'), QLatin1Char('m'));
    s.shortDateFormat = d;
    return s;
}

Settings &settings()
{
    // Every setter writes into this one instance.
    static Settings s = localeSettings(QLocale::system());
    return s;
}

QString twoDigits(int v) { return QString::number(v).rightJustified(2, u'0'); }

} // namespace

void FormatSettings::applyProgramDefaults()
{
    settings().shortDateFormat = QStringLiteral("dd/mm/yyyy");
    settings().decimalSeparator = u',';
}

QString FormatSettings::shortDateFormat() { return settings().shortDateFormat; }
QChar FormatSettings::decimalSeparator() { return settings().decimalSeparator; }
QChar FormatSettings::dateSeparator() { return settings().dateSeparator; }
QChar FormatSettings::timeSeparator() { return settings().timeSeparator; }
QString FormatSettings::longTimeFormat() { return settings().longTimeFormat; }
void FormatSettings::setShortDateFormat(const QString &format) { settings().shortDateFormat = format; }
void FormatSettings::setDecimalSeparator(QChar c) { settings().decimalSeparator = c; }
void FormatSettings::resetToSystem() { settings() = localeSettings(QLocale::system()); }
void FormatSettings::resetToLocale(const QLocale &locale) { settings() = localeSettings(locale); }

QString FormatSettings::dateToStr(const QDate &date)
{
    return formatDateTime(shortDateFormat(), QDateTime(date, QTime(0, 0)));
}

QString FormatSettings::timeToStr(const QTime &time)
{
    return formatDateTime(longTimeFormat(), QDateTime(QDate(1899, 12, 30), time));
}

QString FormatSettings::dateTimeToStr(const QDateTime &dt)
{
    // Date and time joined by one space, each in its own stored format.
    return dateToStr(dt.date()) + u' ' + timeToStr(dt.time());
}

QString FormatSettings::formatDateTime(const QString &pattern, const QDateTime &dt)
{
    const QDate d = dt.date();
    const QTime t = dt.time();
    // Any am/pm switches every hour field to 12-hour: "hh:nn:ss am/pm" at 14:05:09 gives "02:05:09
    // pm" when ':' is the separator.
    const bool twelveHour = pattern.contains(QLatin1String("am/pm"), Qt::CaseInsensitive);
    QString out;
    const QString p = pattern;
    qsizetype i = 0;
    // Length of the case-insensitive run of c starting at i.
    auto run = [&](QChar c) {
        qsizetype n = 0;
        while (i + n < p.size() && p.at(i + n).toLower() == c)
            ++n;
        return n;
    };
    // Set by an hour field, which skips the reset at the end of the loop, and kept across ':' and
    // spaces, so "h:mm" at 9:30 gives "9:30".
    bool lastWasHour = false;
    while (i < p.size()) {
        const QChar c = p.at(i).toLower();
        // Tested before the letters, or its m would be read as a field; output stays lower case
        // even for AM/PM.
        if (p.mid(i, 5).compare(QLatin1String("am/pm"), Qt::CaseInsensitive) == 0) {
            out += t.hour() < 12 ? QStringLiteral("am") : QStringLiteral("pm");
            i += 5;
            continue;
        }
        if (c == u'd') {
            const qsizetype n = run(c);
            out += n >= 2 ? twoDigits(d.day()) : QString::number(d.day());
            i += n;
        } else if (c == u'y') {
            const qsizetype n = run(c);
            // Three or more y give four digits, fewer give the last two: 2024 gives "24".
            out += n >= 3 ? QString::number(d.year()).rightJustified(4, u'0') : twoDigits(d.year() % 100);
            i += n;
        } else if (c == u'm') {
            const qsizetype n = run(c);
            // "m" right after an hour means minutes, as in the runtime.
            const int v = lastWasHour ? t.minute() : d.month();
            out += n >= 2 ? twoDigits(v) : QString::number(v);
            i += n;
        } else if (c == u'n') {
            const qsizetype n = run(c);
            out += n >= 2 ? twoDigits(t.minute()) : QString::number(t.minute());
            i += n;
        } else if (c == u'h') {
            const qsizetype n = run(c);
            int h = t.hour();
            if (twelveHour) {
                // Hour 0 becomes 12 and 13 becomes 1.
                h %= 12;
                if (h == 0)
                    h = 12;
            }
            out += n >= 2 ? twoDigits(h) : QString::number(h);
            i += n;
            lastWasHour = true;
            continue;
        } else if (c == u's') {
            const qsizetype n = run(c);
            out += n >= 2 ? twoDigits(t.second()) : QString::number(t.second());
            i += n;
        } else if (c == u'/') {
            out += dateSeparator();
            ++i;
        } else if (c == u':') {
            out += timeSeparator();
            ++i;
        } else {
            out += p.at(i);
            ++i;
        }
        // Any other character, '.' included, ends the hour context: in "hh.mm" the mm is the
        // month.
        if (c != u' ' && c != u':')
            lastWasHour = false;
    }
    return out;
}
