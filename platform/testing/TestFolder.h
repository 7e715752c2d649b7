#pragma once
#include "platform/AppPaths.h"

#include <QTemporaryDir>

// A fresh temporary folder standing in for the executable's folder for the
// lifetime of the object.
class TestFolder
{
public:
    TestFolder() { AppPaths::overrideExeFolder(m_dir.path()); }
    ~TestFolder() { AppPaths::overrideExeFolder(QString()); }
    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};
