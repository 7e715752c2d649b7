/*
 * Creates the fixed-position controls the windows use. Each factory names the widget, sets its
 * geometry and parents it, so the parent owns and deletes it. A picture table is walked row by
 * row, and each row becomes an ImageBox whose artwork is the prefix followed by the row's name.
 * tabOrder chains the given widgets pairwise.
 */
#include "platform/Controls.h"

#include "platform/ImageBox.h"

#include <QLabel>
#include <QPushButton>

namespace Controls {

QFont font(const QString &family, int pixels, bool bold)
{
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

QLabel *label(QWidget *parent, const QString &objectName, const QRect &geometry, const QString &text,
              const QFont &font, Qt::Alignment align, const QColor &color)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(objectName);
    l->setGeometry(geometry);
    l->setFont(font);
    l->setAlignment(align);
    l->setWordWrap(false);
    // Plain text: a value holding angle brackets is shown as typed, never read as rich text.
    l->setTextFormat(Qt::PlainText);
    // Mouse events pass through the label to the widget beneath it, so a label laid over another
    // control does not swallow its clicks.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, color);
    l->setPalette(pal);
    return l;
}

QPushButton *button(QWidget *parent, const QString &objectName, const QRect &geometry, const QString &text,
                    const QFont &font)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(objectName);
    b->setGeometry(geometry);
    b->setFont(font);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

ImageBox *picture(QWidget *parent, const QString &objectName, const QRect &geometry, const QString &artwork,
                  bool clickable)
{
    auto *img = new ImageBox(parent, objectName, geometry);
    img->loadArtwork(artwork);
    img->setClickable(clickable);
    return img;
}

void pictures(QWidget *parent, std::span<const Picture> table, const QString &artworkPrefix)
{
    for (const Picture &p : table) {
        const QString name = QString::fromLatin1(p.name);
        picture(parent, name, p.geometry, artworkPrefix + name, p.clickable);
    }
}

void pictures(QWidget *parent, std::span<const PictureButton> table, const QString &artworkPrefix)
{
    for (const PictureButton &b : table) {
        const QString name = QString::fromLatin1(b.name);
        // Picture buttons are always clickable; their hint is not used here.
        picture(parent, name, b.geometry, artworkPrefix + name, true);
    }
}

QLabel *hiddenLabel(QWidget *parent, const QString &objectName, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(objectName);
    l->setTextFormat(Qt::PlainText);
    l->hide();
    return l;
}

void tabOrder(std::initializer_list<QWidget *> controls)
{
    QWidget *previous = nullptr;
    for (QWidget *w : controls) {
        // The first control only becomes the previous one, so a list of one control or none sets
        // no order at all.
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

} // namespace Controls
