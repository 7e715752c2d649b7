#include "platform/FileDialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QWidget>

namespace {

// A save dialog whose filter admits one type hands back only names of that
// type: a name typed with another extension gets the type's own added, before
// the dialog's own overwrite check sees it ("foto.png" becomes "foto.png.jpg").
class TypedFileDialog : public QFileDialog
{
public:
    using QFileDialog::QFileDialog;

    QString withType(const QString &path) const
    {
        const QString suffix = defaultSuffix();
        if (acceptMode() != AcceptSave || suffix.isEmpty() || path.isEmpty() || QFileInfo(path).isDir()
            || path.endsWith(QLatin1Char('.') + suffix, Qt::CaseInsensitive))
            return path;
        return path + QLatin1Char('.') + suffix;
    }

    void accept() override
    {
        auto *edit = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        const QString typed = selectedFiles().value(0);
        if (edit && withType(typed) != typed)
            edit->setText(withType(typed));
        QFileDialog::accept();
    }
};

class QtRunner : public FileDialog::Runner
{
public:
    explicit QtRunner() = default;
    QString run(const FileDialog &d) override
    {
        TypedFileDialog dlg(qobject_cast<QWidget *>(d.parent()), d.title);
        dlg.setAcceptMode(d.kind() == FileDialog::Kind::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dlg.setFileMode(d.kind() == FileDialog::Kind::Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        dlg.setNameFilters(d.qtNameFilters());
        dlg.setOption(QFileDialog::DontConfirmOverwrite, !d.options.overwritePrompt);
        dlg.setSizeGripEnabled(d.options.enableSizing);
        if (d.kind() == FileDialog::Kind::Save) {
            // The save filter admits one type: make the name end with its extension.
            const QStringList pats = d.qtNameFilters();
            if (!pats.isEmpty()) {
                const QString first = pats.first();
                const qsizetype dot = first.indexOf(QLatin1String("*."));
                if (dot >= 0)
                    dlg.setDefaultSuffix(first.mid(dot + 2).section(QLatin1Char(')'), 0, 0).section(QLatin1Char(' '), 0, 0).section(QLatin1Char(';'), 0, 0));
            }
        }
        if (!d.fileName.isEmpty())
            dlg.selectFile(d.fileName);
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
            return {};
        // A platform dialog that went round accept() gets the type here.
        return dlg.withType(dlg.selectedFiles().first());
    }
};

FileDialog::Runner *g_runner = nullptr;

FileDialog::Runner &runner()
{
    static QtRunner real;
    return g_runner ? *g_runner : real;
}

} // namespace

FileDialog::FileDialog(Kind kind, QWidget *owner, const QString &objectName)
    : QObject(owner), m_kind(kind)
{
    setObjectName(objectName);
}

bool FileDialog::execute()
{
    const QString chosen = runner().run(*this);
    if (chosen.isEmpty())
        return false;
    fileName = chosen;
    return true;
}

QStringList FileDialog::qtNameFilters() const
{
    // "Immagine JPEG (*.jpg; *.jpeg)|*.jpg;*.jpeg" -> "Immagine JPEG (*.jpg *.jpeg)"
    QStringList out;
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString desc = parts.at(i);
        const qsizetype paren = desc.indexOf(QLatin1Char('('));
        if (paren >= 0)
            desc = desc.left(paren).trimmed();
        QStringList pats = parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString &p : pats)
            p = p.trimmed();
        out << QStringLiteral("%1 (%2)").arg(desc, pats.join(QLatin1Char(' ')));
    }
    return out;
}

void FileDialog::setRunner(Runner *r)
{
    g_runner = r;
}
