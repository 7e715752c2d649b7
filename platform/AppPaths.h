#pragma once
#include <QString>

// The executable's folder: every file the program names itself lies there.
namespace AppPaths {

// The folder with its trailing separator.
QString exeFolder();

// Points the folder elsewhere (tests use a fresh temporary folder); empty restores the real one.
void overrideExeFolder(const QString &folder);

} // namespace AppPaths
