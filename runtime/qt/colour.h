#pragma once

#include "runtime/colour.h"

#include <QColor>

namespace runtime {

// A window colour as the toolkit draws it.
inline QColor toQColor(Colour colour)
{
    const Rgb rgb = rgbOf(colour);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

} // namespace runtime
