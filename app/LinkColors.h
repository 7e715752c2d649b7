#pragma once
#include <QColor>

// The look of every text link: dark blue, orange while pressed.
namespace LinkColors {

inline QColor normal() { return QColor(0x00, 0x00, 0x8B); }
inline QColor pressed() { return QColor(0xFF, 0xA5, 0x00); }

} // namespace LinkColors
