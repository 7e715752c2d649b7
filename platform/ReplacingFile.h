#pragma once
#include <QByteArrayView>
#include <QSaveFile>
#include <QString>

// A file that must never be seen half-written (the password file, the
// export): it is written beside its target and put in place of it only once
// complete. Any failure leaves the earlier file as it was and nothing of the
// new one behind.
class ReplacingFile
{
public:
    explicit ReplacingFile(const QString &path);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile &) = delete;
    ReplacingFile &operator=(const ReplacingFile &) = delete;

    // False when the new file cannot be created (a folder in the way, a
    // parent that is no folder...).
    bool open();
    // False once any write has failed; later writes are dropped.
    bool write(QByteArrayView bytes);
    // Puts the file in place of the target. The write may only fail when the
    // last bytes are flushed, and a rename would still put the short file in
    // place: the flush is checked first. False leaves the target untouched.
    bool commit();

private:
    QSaveFile m_file;
    bool m_failed = false;
};
