#pragma once
#include "platform/Controls.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

class QLabel;
class QWidget;

// The status line of a working window: the mouse-move handler of a button
// puts the button's fixed hint into the line; the window's background
// handler empties it; moves over any other element leave it alone. The line
// keeps its design text until the first such move.
class StatusHints : public QObject
{
    Q_OBJECT
public:
    explicit StatusHints(QLabel *line);

    // The hints of a table of picture buttons.
    void addHints(std::span<const Controls::PictureButton> buttons);
    QString hint(const QString &control) const { return m_hints.value(control); }

    void showHintOf(const QString &control) { show(hint(control)); }
    void clear() { show(QString()); }
    void show(const QString &text);

    // Binds the background handler to the elements it belongs to. Pictures and
    // rectangles report their own moves; for any other widget (the window, a
    // panel, a grid's viewport) only a move over the widget's own surface
    // counts, not one over a control lying on it.
    void bindBackground(const QList<QWidget *> &elements, const std::function<void()> &handler);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *m_line;
    QHash<QString, QString> m_hints;
    std::function<void()> m_background;
};
