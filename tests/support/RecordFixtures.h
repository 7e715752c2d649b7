#pragma once
#include "archive/TScheda.h"
#include "tests/support/FileBytes.h"

#include <QByteArray>
#include <QString>

// Card n: the name is "Scheda <n>", every other field says which field of which card it is.
inline TScheda card(int n)
{
    TScheda s;
    for (int f = 0; f < TScheda::FieldCount; ++f)
        s.setText(TScheda::Field(f), QStringLiteral("%1 %2").arg(TScheda::name(TScheda::Field(f))).arg(n));
    s.setText(TScheda::Nome, QStringLiteral("Scheda %1").arg(n));
    return s;
}

// Cards 1 to count, back to back, as the record file holds them.
inline QByteArray cards(int count)
{
    QByteArray out;
    for (int n = 1; n <= count; ++n)
        out += card(n).bytes();
    return out;
}
