#pragma once
#include "platform/FileDialog.h"

#include <QList>
#include <QStringList>

// Test double of the file-dialog seam: records each dialog as it was run
// (title, filter, proposed name, options) and returns the prepared choices in
// order; an empty string, or none left, is a cancel.
//
// As with the scripted messages, every dialog must be foreseen: run with a
// prepared choice, or read through seen() after it ran. At its destruction the
// double fails the running test when a dialog was neither, or a choice was
// never used.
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

    ScriptedFileDialogs();
    ~ScriptedFileDialogs() override;
    ScriptedFileDialogs(const ScriptedFileDialogs &) = delete;
    ScriptedFileDialogs &operator=(const ScriptedFileDialogs &) = delete;

    QString run(const FileDialog &d) override;

    // The dialogs run so far, in order. Reading counts each as seen.
    const QList<Seen> &seen() const;

    // What the destruction would report (empty when all is well), handed
    // over instead.
    QStringList takeProblems();

    // The choices of the next dialogs, in order.
    QStringList choices;

private:
    QStringList problems() const;

    QList<Seen> m_seen;
    mutable QStringList m_unread; // run without a choice, not yet read
};
