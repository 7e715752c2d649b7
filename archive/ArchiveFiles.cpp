#include "archive/ArchiveFiles.h"

#include "platform/AppPaths.h"
#include "platform/Text.h"

namespace ArchiveFiles {

QString recordFile()
{
    return AppPaths::exeFolder() + QStringLiteral("Etichette.pro");
}

QString photoFile(const QString &cardNumber)
{
    return AppPaths::exeFolder() + Text::trim(cardNumber) + QStringLiteral(".jpg");
}

} // namespace ArchiveFiles
