/*
 * Wraps QSaveFile: bytes go to a file beside the target. m_failed keeps the first failed open or
 * write. commit either puts the file in place of the target or discards it.
 */
#include "platform/ReplacingFile.h"

ReplacingFile::ReplacingFile(const QString &path)
    : m_file(path)
{
}

ReplacingFile::~ReplacingFile()
{
    // Not committed: the new file goes, the target stays as it was.
    if (m_file.isOpen())
        m_file.cancelWriting();
}

bool ReplacingFile::open()
{
    m_failed = !m_file.open(QIODevice::WriteOnly);
    return !m_failed;
}

bool ReplacingFile::write(QByteArrayView bytes)
{
    if (!m_failed && m_file.write(bytes.data(), bytes.size()) != bytes.size())
        m_failed = true;
    return !m_failed;
}

bool ReplacingFile::commit()
{
    if (m_failed || !m_file.flush()) {
        m_file.cancelWriting();
        return false;
    }
    return m_file.commit();
}
