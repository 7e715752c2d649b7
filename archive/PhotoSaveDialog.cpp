/*
 * Builds the JPEG save dialog for a window and, at each use, resets the proposed name, runs the
 * dialog and saves the picture; a cancel returns true, so callers treat only a failed write as an
 * error.
 */
#include "archive/PhotoSaveDialog.h"

#include "platform/FileDialog.h"
#include "platform/Images.h"

namespace PhotoSaveDialog {

FileDialog *create(QWidget *owner)
{
    auto *d = new FileDialog(FileDialog::Kind::Save, owner, QStringLiteral("dlgSalvaFile"));
    d->title = QStringLiteral("Selezionare la cartella in cui si desidera salvare il file Jpeg.");
    d->filter = QStringLiteral("File Jpeg (*.jpg)|*.jpg");
    d->options.overwritePrompt = true;
    d->options.hideReadOnly = true;
    d->options.enableSizing = true;
    return d;
}

bool run(FileDialog &dialog, const QImage &picture)
{
    dialog.fileName = QStringLiteral("Foto.jpg");
    // Cancel ends here with true, so the caller keeps its photo as it is.
    if (!dialog.execute())
        return true;
    return Images::save(picture, dialog.fileName);
}

} // namespace PhotoSaveDialog
