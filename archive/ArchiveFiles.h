#pragma once
#include <QString>

// Files of the card archive, all in the executable's folder.
namespace ArchiveFiles {
QString recordFile();                          // ".../Etichette.pro"
QString photoFile(const QString &cardNumber);  // ".../<number trimmed>.jpg"
} // namespace ArchiveFiles
