#pragma once
#include <QObject>
#include <QString>
#include <QStringList>

class QWidget;

// An open or save dialog component as the windows hold them (`dlgFile`, `dlgSalvaFile`):
// title, runtime-style filter ("Desc (*.jpg)|*.jpg|Desc|*.bmp"), proposed file name and options.
class FileDialog : public QObject
{
    Q_OBJECT
public:
    enum class Kind { Open, Save };

    struct Options
    {
        bool overwritePrompt = false;
        bool hideReadOnly = false;
        bool enableSizing = false;
    };

    FileDialog(Kind kind, QWidget *owner, const QString &objectName);

    Kind kind() const { return m_kind; }
    QString title;
    QString filter;
    QString fileName;
    Options options;

    // Runs the dialog; true when the user confirmed, with the choice in fileName.
    bool execute();

    // The filter as Qt's name filters, one entry per description/pattern pair.
    QStringList qtNameFilters() const;

    // The seam through which every dialog runs (tests install a scripted one).
    class Runner
    {
    public:
        virtual ~Runner() = default;
        // Returns the chosen path, or an empty string for a cancel.
        virtual QString run(const FileDialog &dialog) = 0;
    };
    static void setRunner(Runner *runner); // nullptr restores Qt's dialog

private:
    Kind m_kind;
};
