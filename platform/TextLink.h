#pragma once
#include <QColor>
#include <QLabel>

class QWidget;

// A text link: one line of underlined text that sizes itself to its text and
// shows the hand cursor. It reports mouse down, mouse up and click; the window
// colours it in its handlers. An icon attached with attachIcon() reports
// through the link, so clicking the icon does what clicking the link does.
class TextLink : public QLabel
{
    Q_OBJECT
public:
    TextLink(QWidget *parent, const QString &objectName, const QPoint &place, const QString &text,
             const QFont &font, const QColor &color);

    void setColor(const QColor &color);
    QColor color() const { return m_color; }

    // The icon's presses, releases and clicks become the link's own.
    void attachIcon(QWidget *icon);

signals:
    void mouseDown();
    void mouseUp();
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QColor m_color;
    bool m_pressed = false;
};
