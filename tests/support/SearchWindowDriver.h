#pragma once
#include "archive/ArchiveFiles.h"
#include "archive/TScheda.h"
#include "archive/TfrmTrovaEtichette.h"
#include "platform/EditBox.h"
#include "platform/ListBox.h"
#include "tests/support/FileBytes.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

#include <initializer_list>
#include <utility>

// Drives a search window (or the card picker, the same window) as a user
// does: by the objectNames of its controls, with the mouse and the keys.
namespace SearchWindowDriver {

// A card with the given fields (the rest empty), stored as the archive window saves it.
inline TScheda makeCard(std::initializer_list<std::pair<TScheda::Field, QString>> fields)
{
    TScheda s;
    for (const auto &[field, text] : fields)
        s.setText(field, text);
    return s;
}

// A field stored byte for byte, as another writer or a damaged file may leave it.
inline void setRawField(TScheda &card, TScheda::Field f, const QByteArray &bytes, int lengthByte = -1)
{
    const int off = TScheda::offset(f);
    card.bytes()[off] = char(lengthByte < 0 ? bytes.size() : lengthByte);
    for (int i = 0; i < bytes.size() && i < TScheda::width(f); ++i)
        card.bytes()[off + 1 + i] = bytes.at(i);
}

inline void writeArchive(const QList<TScheda> &cards)
{
    QByteArray bytes;
    for (const TScheda &c : cards)
        bytes += c.bytes();
    writeAll(ArchiveFiles::recordFile(), bytes);
}

template <typename T = QWidget>
T *control(const QWidget *window, const QString &name)
{
    T *w = window->findChild<T *>(name);
    if (!w)
        qWarning("no control %s", qPrintable(name));
    return w;
}

inline void click(const QWidget *window, const QString &name)
{
    QWidget *w = control(window, name);
    QVERIFY(w);
    QTest::mouseClick(w, Qt::LeftButton);
}

// Types into a criterion or the find box, replacing what was there.
inline void type(const QWidget *window, const QString &box, const QString &text)
{
    auto *e = control<EditBox>(window, box);
    QVERIFY(e);
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    for (QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(e, c.toLatin1());
        else // a key of another keyboard: only its text
            QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    QCOMPARE(e->text(), text);
}

// Cerca, pressed and released with the mouse.
inline void search(const QWidget *window)
{
    click(window, QStringLiteral("btnCerca"));
}

inline ListBox *list(const TfrmTrovaEtichette &window)
{
    return window.lstRecords();
}

inline QString labelText(const QWidget *window, const QString &name)
{
    auto *l = control<QLabel>(window, name);
    return l ? l->text() : QString();
}

// Clicks a line and double-clicks it.
inline void doubleClickLine(const TfrmTrovaEtichette &window, int row)
{
    ListBox *lst = window.lstRecords();
    const QModelIndex index = lst->model()->index(row, 0);
    lst->scrollTo(index);
    const QPoint at = lst->visualRect(index).center();
    QTest::mouseClick(lst->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(lst->viewport(), Qt::LeftButton, {}, at);
}

// The row of the first line that begins with the given name.
inline int rowOf(const TfrmTrovaEtichette &window, const QString &name)
{
    const QStringList lines = window.lstRecords()->items();
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].startsWith(name.leftJustified(35)))
            return i;
    }
    return -1;
}

} // namespace SearchWindowDriver
