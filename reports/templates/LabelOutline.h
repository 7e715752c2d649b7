#pragma once
#include <QImage>

// The tag every label stands on: a white 337 × 441 picture with a 1-pixel
// black outline whose two top corners are cut off diagonally.
class LabelOutline
{
public:
    static const QImage &image();
};
