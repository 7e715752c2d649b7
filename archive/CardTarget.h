#pragma once
#include <QString>

class TScheda;

// Where the search window puts the card chosen by a double click. The window
// rebuilds the line of every card of the file and hands each card whose line
// equals the chosen one here, in file order, with its number and the text of
// the window's routing label (trimmed); the routing label says where the card
// goes, and one the target does not know means nowhere.
class CardTarget
{
public:
    virtual ~CardTarget() = default;
    virtual void put(const QString &route, const TScheda &card, qint64 number) = 0;
};
