#include "archive/ArchiveFiles.h"

#include "platform/AppPaths.h"
#include "platform/ImageBox.h"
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

bool loadPhoto(ImageBox &picture, const QString &cardNumber, const ImageBox &placeholder)
{
    if (picture.loadFromFile(photoFile(cardNumber)))
        return true;
    picture.assign(placeholder);
    return false;
}

} // namespace ArchiveFiles
