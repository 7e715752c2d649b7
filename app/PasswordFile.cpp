#include "app/PasswordFile.h"

#include "platform/AppPaths.h"
#include "platform/IniFile.h"
#include "platform/Text.h"

namespace {
const QString kSection = QStringLiteral("Accesso");
const QString kKey = QStringLiteral("Valore");
} // namespace

namespace PasswordFile {

QString path()
{
    return AppPaths::exeFolder() + QStringLiteral("unins000.dll");
}

QString readStored()
{
    return IniFile(path()).readString(kSection, kKey);
}

bool writeStored(const QString &value, const QString &file)
{
    IniFile ini(file);
    ini.writeString(kSection, kKey, value);
    return ini.updateFile();
}

QString normalise(const QString &typed)
{
    QString s = Text::upperAscii(typed);
    // A character beyond U+00FF keeps only its low byte once enciphered; the
    // typed text is reduced the same way, so such a password still logs in.
    for (QChar &c : s)
        c = QChar(static_cast<char16_t>(c.unicode() & 0xFF));
    return Text::trim(s);
}

} // namespace PasswordFile
