#pragma once
#include <QString>

class ImageBox;

// Files of the card archive, all in the executable's folder.
namespace ArchiveFiles {
QString recordFile();                          // ".../Etichette.pro"
QString photoFile(const QString &cardNumber);  // ".../<number trimmed>.jpg"

// The message shown when the archive cannot be reached for reading and writing.
QString accessError();

// Loads the photo of a card into a picture or, when it is missing or cannot
// be read for any reason, a copy of the placeholder; never a message.
// False when the placeholder was put in.
bool loadPhoto(ImageBox &picture, const QString &cardNumber, const ImageBox &placeholder);
} // namespace ArchiveFiles
