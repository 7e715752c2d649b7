#pragma once
#include <QString>

// The system opener of the program's links and files.
class TMisc
{
public:
    TMisc() = delete;

    // Hands a web address, a mail link or a path in double quotes to the
    // desktop's opener; returns at once and reports nothing.
    static void Open(const QString &argument);
};
