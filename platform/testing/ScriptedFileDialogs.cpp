/*
 * Answers each file dialog with the next prepared choice and records every dialog run; dialogs run
 * with no choice left stay unread until seen() is called, and leftovers fail the running test at
 * destruction.
 */
#include "platform/testing/ScriptedFileDialogs.h"

#include "platform/testing/LeftOver.h"

ScriptedFileDialogs::ScriptedFileDialogs()
{
    FileDialog::setRunner(this);
}

ScriptedFileDialogs::~ScriptedFileDialogs()
{
    FileDialog::setRunner(nullptr);
    failOnLeftOver("Scripted file dialogs", problems());
}

QString ScriptedFileDialogs::run(const FileDialog &d)
{
    m_seen.append({d.kind(), d.objectName(), d.title, d.filter, d.fileName, d.options});
    // None left: the dialog is noted as unread by name and title and answered with an empty
    // string, a cancel.
    if (choices.isEmpty()) {
        m_unread.append(QStringLiteral("%1 \"%2\"").arg(d.objectName(), d.title));
        return {};
    }
    return choices.takeFirst();
}

const QList<ScriptedFileDialogs::Seen> &ScriptedFileDialogs::seen() const
{
    m_unread.clear();
    return m_seen;
}

QStringList ScriptedFileDialogs::takeProblems()
{
    const QStringList out = problems();
    // Cleared here so that the destructor then finds nothing to report.
    m_unread.clear();
    choices.clear();
    return out;
}

QStringList ScriptedFileDialogs::problems() const
{
    QStringList out;
    for (const QString &d : m_unread)
        out << QStringLiteral("run without a prepared choice, never read: ") + d;
    for (const QString &c : choices)
        out << QStringLiteral("choice never used: \"%1\"").arg(c);
    return out;
}
