#pragma once
#include "platform/FileDialog.h"

#include <QList>

// Test double of the file-dialog seam: records each dialog as it was run
// (title, filter, proposed name, options) and returns the prepared choices in
// order; an empty string, or none left, is a cancel.
class ScriptedFileDialogs : public FileDialog::Runner
{
public:
    struct Seen
    {
        FileDialog::Kind kind;
        QString objectName;
        QString title;
        QString filter;
        QString fileName;
        FileDialog::Options options;
    };

    ScriptedFileDialogs() { FileDialog::setRunner(this); }
    ~ScriptedFileDialogs() override { FileDialog::setRunner(nullptr); }

    QString run(const FileDialog &d) override
    {
        seen.append({d.kind(), d.objectName(), d.title, d.filter, d.fileName, d.options});
        return choices.isEmpty() ? QString() : choices.takeFirst();
    }

    QList<Seen> seen;
    QStringList choices;
};
