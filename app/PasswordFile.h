#pragma once
#include <QString>

// The password file beside the executable: the access password, upper-cased,
// trimmed and enciphered, under "Valore" in section "Accesso".
namespace PasswordFile {

QString path();

// The stored value as it stands in the file (empty when the file, the section
// or the key is missing). Throws when the file cannot be read.
QString readStored();
// Replaces the stored value and rewrites the file; false when it cannot be
// written. The build writes the shipped file through here as well.
bool writeStored(const QString &value, const QString &file = path());

// The typed password as it is stored and compared: upper-cased (a-z only),
// trimmed, and cut to the low byte of each character, which is all the cipher keeps.
QString normalise(const QString &typed);

} // namespace PasswordFile
