/*
 * Builds the archive's file paths by appending file names to exeFolder, and loads a card photo,
 * falling back to a placeholder.
 */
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
    // A card number " 12 " names the photo "12.jpg".
    return AppPaths::exeFolder() + Text::trim(cardNumber) + QStringLiteral(".jpg");
}

QString accessError()
{
    return QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                          "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del "
                          "programma.");
}

bool loadPhoto(ImageBox &picture, const QString &cardNumber, const ImageBox &placeholder)
{
    if (picture.loadFromFile(photoFile(cardNumber)))
        return true;
    picture.assign(placeholder);
    return false;
}

} // namespace ArchiveFiles
