// Writes the password file that ships beside the program, holding the initial
// access password. An existing file is left alone (it may hold a password the
// user has since changed) unless --force is given.
#include "app/PasswordFile.h"
#include "app/TCrypt.h"

#include <QFile>
#include <QString>

#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    bool force = false;
    const char *out = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--force") == 0)
            force = true;
        else
            out = argv[i];
    }
    if (!out) {
        std::fprintf(stderr, "usage: makepassword [--force] OUTPUT\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(out);
    if (!force && QFile::exists(path))
        return 0;
    QFile::remove(path);
    if (!PasswordFile::writeStored(TCrypt::Encripta(PasswordFile::normalise(QStringLiteral("brolvimastepur"))), path)) {
        std::fprintf(stderr, "makepassword: cannot write %s\n", out);
        return 1;
    }
    return 0;
}
