#pragma once
#include "archive/TScheda.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

// The result line: the text that stands for one card in the search window's
// list, and that a double click rebuilds for every card of the file to find
// the card again (the list keeps no card numbers). Fixed columns, from the
// trimmed fields:
//   name cut or filled to 35 | "  Note: " | note cut or filled to 40 | 2 blanks
//   | "caption1 value1" cut or filled to 30 | 2 blanks | "caption2 value2" whole.
// Lines keep their trailing blanks.
class ResultLine
{
public:
    static constexpr int NameWidth = 35;
    static constexpr int NoteWidth = 40;
    static constexpr int FirstRowWidth = 30;

    static QString of(const TScheda::View &card);

    // Builds the line of one card after another into a buffer of its own:
    // a scan over the whole file rebuilds a line per card without allocating.
    QStringView build(const TScheda::View &card);
    // Whether the card's line, trimmed, equals the given trimmed text.
    bool equals(const TScheda::View &card, QStringView trimmedText);

private:
    void put(QChar c) { m_line[m_size++] = c; }
    void put(QStringView s);
    // The field trimmed, at most `limit` characters of it; returns how many went in.
    int putField(const TScheda::View &card, TScheda::Field f, int limit);
    void fill(int until);

    // 35 + 8 + 40 + 2 + 30 + 2 + (50 + 1 + 30)
    QChar m_line[198];
    int m_size = 0;
};

// The criteria of a search: the ten criteria boxes' texts as typed, each
// against its field. A criterion counts for a card when its text occurs in
// the field as read (untrimmed), both folded a-z only; an empty text never
// counts. The test runs on the record's bytes: the code page maps bytes to
// characters one to one, so a substring of the decoded texts is a substring
// of their bytes, and a text holding a character the code page lacks occurs
// in no field.
class SearchCriteria
{
public:
    struct Criterion
    {
        TScheda::Field field;
        QString text;
    };

    explicit SearchCriteria(const QList<Criterion> &criteria);

    // K: how many criteria are not blank once trimmed.
    int filled() const { return m_filled; }
    // M: how many criteria occur in their fields of the card.
    int matches(const TScheda::View &card) const;

private:
    struct Needle
    {
        TScheda::Field field;
        QByteArray bytes; // folded a-z
    };
    QList<Needle> m_needles;
    int m_filled = 0;
};
