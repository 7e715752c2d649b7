#pragma once
#include <QImage>

class FileDialog;
class QWidget;

// The "save the photo to a file" dialog shared by the archive and camera windows.
namespace PhotoSaveDialog {

// The save dialog `dlgSalvaFile`: JPEG only, asks before overwriting.
FileDialog *create(QWidget *owner);

// Proposes "Foto.jpg" (at every run), runs the dialog and saves the picture at its
// own pixel size. False only when the chosen file could not be written; a cancel is not a failure.
bool run(FileDialog &dialog, const QImage &picture);

} // namespace PhotoSaveDialog
