#pragma once
#include "reports/templates/SheetTemplate.h"
#include "sheets/SlotNames.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <memory>
#include <vector>

// The small sheet as the benchmarks fill it: twelve 366 × 274 photos, each a
// gradient of its own colours with its number, and short texts in every row.
namespace SmallSheet {

inline QImage photo(int n)
{
    QImage img(366, 274, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 366, 274);
    g.setColorAt(0, QColor::fromHsv((n * 30) % 360, 200, 230));
    g.setColorAt(1, QColor::fromHsv((n * 30 + 120) % 360, 200, 120));
    p.fillRect(img.rect(), g);
    p.drawText(img.rect(), Qt::AlignCenter, QStringLiteral("Foto %1").arg(n));
    return img;
}

inline std::vector<QImage> photos()
{
    std::vector<QImage> out;
    for (int i = 0; i < labelSize(LabelSize::P).slotCount; ++i)
        out.push_back(photo(i));
    return out;
}

// Slot i's name, row n's title and value.
inline QString name(qsizetype i) { return QStringLiteral("Articolo %1").arg(i); }
inline QString title(int n) { return QStringLiteral("Titolo %1").arg(n); }
inline QString value(int n) { return QStringLiteral("%1,00").arg(n); }

// The engine's own work for one sheet: a fresh template filled by name, not yet prepared.
inline std::unique_ptr<Report> filled(const std::vector<QImage> &photos)
{
    std::unique_ptr<Report> r = SheetTemplate::create(LabelSize::P);
    r->setOrientation(ReportOrientation::Portrait);
    const QString letters = labelSize(LabelSize::P).slotLetters();
    for (qsizetype i = 0; i < letters.size(); ++i) {
        const SlotNames::Label label = SlotNames::Label::slot(letters.at(i));
        r->picture(label.picture()).setPicture(photos[size_t(i)]);
        r->memo(label.name()).setText(name(i));
        for (int n = 1; n <= 8; ++n) {
            r->memo(label.title(n)).setText(title(n));
            r->memo(label.value(n)).setText(value(n));
        }
    }
    r->memo(QStringLiteral("txtCalce")).setText(QStringLiteral("Stampa eseguita in data 01/01/2024 alle ore 12:00:00"));
    return r;
}

} // namespace SmallSheet
