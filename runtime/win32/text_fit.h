#pragma once

#include <functional>
#include <string_view>

#include <windows.h>

namespace runtime::win32 {

// Text the window shows is never cut: drawn cut, a caption reads as another
// word and a result as another number. A text too wide (or too tall) for
// its box at the designed size is drawn at the largest smaller size that
// shows it whole, in quarter points, down to a floor; the text itself never
// changes.

inline constexpr double captionFloorPoints = 6.0;
inline constexpr double textBoxFloorPoints = 8.0;

// The largest size in quarter points from `designed` down to `floor` whose
// `fill` (how much of its box the text fills at that size: 1 when it just
// fits) is at most 1: the designed size when the text fits it, the floor
// when no size does.
double fittedPoints(double designed, double floor, const std::function<double(double points)> &fill);

// The size of a line of text in a font, in pixels.
SIZE textExtent(HFONT font, std::wstring_view text);

} // namespace runtime::win32
