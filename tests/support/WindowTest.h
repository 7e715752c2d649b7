#pragma once
#include "platform/Form.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QTest>
#include <QTimer>
#include <QVariant>

#include <algorithm>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

// What every window test does: find a control, act on it as a user would,
// drive a modal window, and check geometry and a design table.

// The control `name` of type T inside `window`. A missing one ends the test
// run at once, naming it: every later step would only fail less clearly.
template <typename T = QWidget>
T *find(const QObject *window, const QString &name)
{
    T *control = window ? window->findChild<T *>(name) : nullptr;
    if (!control)
        qFatal("%s %s has no %s named %s", window ? window->metaObject()->className() : "(no window)",
               window ? qPrintable(window->objectName()) : "", T::staticMetaObject.className(), qPrintable(name));
    return control;
}

// The program's windows now visible, modal ones included.
inline QList<QWidget *> visibleWindows()
{
    QList<QWidget *> out;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible())
            out << w;
    }
    return out;
}

// A left click at the control's centre, as the mouse gives it: press, then
// release (our pictures used as buttons click on the release).
inline void click(QWidget *control)
{
    QTest::mouseClick(control, Qt::LeftButton);
}

template <typename T = QWidget>
void click(const QObject *window, const QString &name)
{
    click(find<T>(window, name));
}

// A double click as the mouse gives it: press, release, a second press that
// arrives as a double click, release.
inline void doubleClick(QWidget *control)
{
    QTest::mousePress(control, Qt::LeftButton);
    QTest::mouseRelease(control, Qt::LeftButton);
    QTest::mouseDClick(control, Qt::LeftButton);
    QTest::mouseRelease(control, Qt::LeftButton);
}

// The mouse moving onto the control, at `pos` (its centre when null), with no
// button held: the control's own mouseMoveEvent runs, as mouse tracking gives it.
inline void hover(QWidget *control, QPoint pos = {})
{
    if (pos.isNull())
        pos = control->rect().center();
    QMouseEvent move(QEvent::MouseMove, pos, control->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(control, &move);
}

// Types the text key by key. Letters beyond ASCII, which the key simulator
// cannot type, are put into the line edit as the text they make, and End is
// pressed after them.
inline void typeText(QWidget *control, const QString &text)
{
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 128; })) {
        QTest::keyClicks(control, text);
        return;
    }
    auto *box = qobject_cast<QLineEdit *>(control);
    if (!box)
        qFatal("%s takes no typed text beyond ASCII", qPrintable(control->objectName()));
    box->insert(text);
    QTest::keyClick(box, Qt::Key_End);
}

// Runs `command`, which opens a modal window of type T, and runs `action` on
// that window once it is up (its event loop running): a zero-delay timer looks
// for it. The action must close it; a window it leaves open is closed, and the
// test fails, so that the command returns. Fails too when no such window came
// up, waiting a while for one that opens later.
template <typename T>
void withModal(const std::function<void()> &command, const std::function<void(T *)> &action)
{
    bool came = false;
    const QString type = QLatin1String(T::staticMetaObject.className());
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QPointer<T> w = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!w || !w->isVisible())
            return;
        if constexpr (std::is_base_of_v<Form, T>) {
            if (!w->isModalRunning())
                return;
        }
        poll.stop();
        came = true;
        action(w);
        if (w && w->isVisible()) {
            const bool failedAlready = QTest::currentTestFailed();
            if (auto *dialog = qobject_cast<QDialog *>(w.data()))
                dialog->reject();
            else
                w->close();
            if (!failedAlready)
                QTest::qFail(qPrintable(QStringLiteral("the modal %1 was left open").arg(type)), __FILE__, __LINE__);
        }
    });
    poll.start();
    command();
    QTRY_VERIFY2(came, qPrintable(QStringLiteral("no modal %1 came up").arg(type)));
}

// Geometry within a tolerance on every edge or side: pixels for widgets,
// millimetres for report objects.
inline bool isNear(const QRectF &a, const QRectF &b, double tolerance)
{
    return qAbs(a.left() - b.left()) <= tolerance && qAbs(a.top() - b.top()) <= tolerance
        && qAbs(a.width() - b.width()) <= tolerance && qAbs(a.height() - b.height()) <= tolerance;
}

inline bool isNear(const QSizeF &a, const QSizeF &b, double tolerance)
{
    return qAbs(a.width() - b.width()) <= tolerance && qAbs(a.height() - b.height()) <= tolerance;
}

inline QString describe(const QRectF &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height());
}

inline QString describe(const QSizeF &s)
{
    return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}

// QCOMPARE for rectangles and sizes, within a tolerance.
#define COMPARE_NEAR(actual, expected, tolerance)                                                                      \
    QVERIFY2(isNear((actual), (expected), (tolerance)),                                                                \
             qPrintable(QStringLiteral(#actual " is %1, expected %2 within %3")                                        \
                            .arg(describe(actual), describe(expected))                                                 \
                            .arg(tolerance)))

// A value the design gives, or none: not checked. `{8, 16}` makes a point or
// a size in place, as in the rows of a design table.
template <typename T>
class Designed
{
public:
    Designed() = default;
    template <typename... A>
        requires(std::is_constructible_v<T, A...> && !(std::is_same_v<std::remove_cvref_t<A>, Designed> || ...))
    Designed(A &&...args) : m_value(std::in_place, std::forward<A>(args)...)
    {
    }
    explicit operator bool() const { return m_value.has_value(); }
    const T &operator*() const { return *m_value; }
    const T *operator->() const { return &*m_value; }

private:
    std::optional<T> m_value;
};

// One row of a design table: a control and what the design says of it.
struct DesignFont
{
    DesignFont(const QString &family = {}, int pixelSize = 0, Designed<bool> bold = {}, Designed<QColor> colour = {})
        : family(family), pixelSize(pixelSize), bold(bold), colour(colour)
    {
    }
    QString family;     // empty: not checked
    int pixelSize;      // 0: not checked
    Designed<bool> bold;
    Designed<QColor> colour; // of the text
};

struct DesignRow
{
    DesignRow(const QString &name, Designed<QPoint> place = {}, Designed<QSize> size = {}, const DesignFont &font = {},
              Designed<QString> text = {}, Designed<Qt::CursorShape> cursor = {})
        : name(name), place(place), size(size), font(font), text(text), cursor(cursor)
    {
    }
    QString name;
    Designed<QPoint> place; // in its parent
    Designed<QSize> size;
    DesignFont font;
    Designed<QString> text;
    Designed<Qt::CursorShape> cursor;
};

// Checks every row against the controls of type T in `window`; places and
// sizes within `tolerance` pixels.
template <typename T = QWidget>
void checkDesign(const QWidget *window, const QList<DesignRow> &rows, int tolerance = 0)
{
    for (const DesignRow &row : rows) {
        const QWidget *w = find<T>(window, row.name);
        const QString at = row.name + QStringLiteral(": ");
        if (row.place)
            QVERIFY2(qAbs(w->x() - row.place->x()) <= tolerance && qAbs(w->y() - row.place->y()) <= tolerance,
                     qPrintable(at + QStringLiteral("place %1,%2, designed %3,%4")
                                         .arg(w->x()).arg(w->y()).arg(row.place->x()).arg(row.place->y())));
        if (row.size)
            QVERIFY2(isNear(QSizeF(w->size()), QSizeF(*row.size), tolerance),
                     qPrintable(at + QStringLiteral("size %1, designed %2")
                                         .arg(describe(w->size()), describe(*row.size))));
        const DesignFont &f = row.font;
        if (!f.family.isEmpty())
            QVERIFY2(w->font().family() == f.family,
                     qPrintable(at + QStringLiteral("font %1, designed %2").arg(w->font().family(), f.family)));
        if (f.pixelSize)
            QVERIFY2(w->font().pixelSize() == f.pixelSize,
                     qPrintable(at + QStringLiteral("font of %1 pixels, designed %2")
                                         .arg(w->font().pixelSize())
                                         .arg(f.pixelSize)));
        if (f.bold)
            QVERIFY2(w->font().bold() == *f.bold, qPrintable(at + (*f.bold ? "not bold" : "bold")));
        if (f.colour)
            QVERIFY2(w->palette().color(w->foregroundRole()) == *f.colour,
                     qPrintable(at + QStringLiteral("text colour %1, designed %2")
                                         .arg(w->palette().color(w->foregroundRole()).name(), f.colour->name())));
        if (row.text) {
            const QVariant text = w->property("text");
            QVERIFY2(text.isValid(), qPrintable(at + QStringLiteral("has no text")));
            QVERIFY2(text.toString() == *row.text,
                     qPrintable(at + QStringLiteral("text \"%1\", designed \"%2\"").arg(text.toString(), *row.text)));
        }
        if (row.cursor)
            QVERIFY2(w->cursor().shape() == *row.cursor,
                     qPrintable(at + QStringLiteral("cursor %1, designed %2")
                                         .arg(int(w->cursor().shape()))
                                         .arg(int(*row.cursor))));
    }
}
