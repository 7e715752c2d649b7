#pragma once
#include <QString>
#include <QStringList>

// Hands a web address, a mail link or a file to the desktop's opener (the
// browser, the mail program, the viewer registered for the file type).
namespace SystemOpener {

// Receives each argument exactly as the program's command passed it.
class Launcher
{
public:
    virtual ~Launcher() = default;
    virtual void open(const QString &argument) = 0;
};

// Installs a launcher (tests); nullptr restores the real one.
void setLauncher(Launcher *launcher);

// Hands the argument over and returns at once; failures are not reported.
void open(const QString &argument);

// The argument as the desktop's opener gets it: callers put paths (and the
// mail link) in double quotes, and since no shell reads the argument, one
// pair of quotes around the whole text is taken off. Nothing else changes.
QString unquote(const QString &argument);

// The program started for an argument, and its argument list (always one).
QString program();
QStringList arguments(const QString &argument);

} // namespace SystemOpener
