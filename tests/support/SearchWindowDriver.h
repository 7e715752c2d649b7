#pragma once
#include "archive/ArchiveFiles.h"
#include "archive/TScheda.h"
#include "archive/TfrmTrovaEtichette.h"
#include "platform/EditBox.h"
#include "platform/ListBox.h"
#include "tests/support/FileBytes.h"
#include "tests/support/WindowTest.h"

#include <QLabel>
#include <QTest>

#include <initializer_list>
#include <utility>

// The card archives of the search window's tests, and what a user does in
// that window (or in the card picker, the same window).
namespace SearchWindowDriver {

// A card with the given fields (the rest empty), stored as the archive window saves it.
inline TScheda makeCard(std::initializer_list<std::pair<TScheda::Field, QString>> fields)
{
    TScheda s;
    for (const auto &[field, text] : fields)
        s.setText(field, text);
    return s;
}

// A field stored byte for byte, as another writer or a damaged file may leave
// it; `lengthByte` when the length byte says something else.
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

// Types into a criterion or the find box, replacing what was there.
inline void type(const QWidget *window, const QString &box, const QString &text)
{
    auto *e = find<EditBox>(window, box);
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    typeText(e, text);
    QCOMPARE(e->text(), text);
}

// Cerca, pressed and released with the mouse.
inline void search(const QWidget *window)
{
    click(window, QStringLiteral("btnCerca"));
}

inline QString labelText(const QWidget *window, const QString &name)
{
    return find<QLabel>(window, name)->text();
}

// Clicks a line of the result list and double-clicks it.
inline void doubleClickLine(const TfrmTrovaEtichette &window, int row)
{
    ListBox *lst = window.lstRecords();
    const QModelIndex index = lst->model()->index(row, 0);
    lst->scrollTo(index);
    const QPoint at = lst->visualRect(index).center();
    QTest::mouseClick(lst->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(lst->viewport(), Qt::LeftButton, {}, at);
}

} // namespace SearchWindowDriver
