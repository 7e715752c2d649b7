#include "platform/SystemOpener.h"

#include <QProcess>

namespace {

// The opener is started directly, never through a shell, so nothing in a
// path (blanks, "$", backquotes, quotes, ";") can be run as a command.
class DesktopLauncher : public SystemOpener::Launcher
{
public:
    void open(const QString &argument) override
    {
        // Detached: the program does not wait for what the opener starts.
        QProcess::startDetached(SystemOpener::program(), SystemOpener::arguments(argument));
    }
};

DesktopLauncher g_desktop;
SystemOpener::Launcher *g_launcher = nullptr;

} // namespace

namespace SystemOpener {

void setLauncher(Launcher *launcher)
{
    g_launcher = launcher;
}

void open(const QString &argument)
{
    (g_launcher ? *g_launcher : static_cast<Launcher &>(g_desktop)).open(argument);
}

QString unquote(const QString &argument)
{
    if (argument.size() >= 2 && argument.startsWith(QLatin1Char('"')) && argument.endsWith(QLatin1Char('"')))
        return argument.mid(1, argument.size() - 2);
    return argument;
}

QString program()
{
#ifdef Q_OS_MACOS
    return QStringLiteral("open");
#else
    return QStringLiteral("xdg-open");
#endif
}

QStringList arguments(const QString &argument)
{
    return {unquote(argument)};
}

} // namespace SystemOpener
