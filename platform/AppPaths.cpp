/*
 * Returns the executable's folder, or the folder set by overrideExeFolder in its place, always
 * ending in a separator.
 */
#include "platform/AppPaths.h"

#include <QCoreApplication>
#include <QDir>

namespace {
// An empty value means no override is in force.
QString g_override;
}

namespace AppPaths {

QString exeFolder()
{
    QString folder = g_override.isEmpty() ? QCoreApplication::applicationDirPath() : g_override;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

void overrideExeFolder(const QString &folder)
{
    g_override = folder;
}

} // namespace AppPaths
