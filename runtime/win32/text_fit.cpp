#include "runtime/win32/text_fit.h"

#include <algorithm>
#include <cmath>

namespace runtime::win32 {
namespace {

constexpr double step = 0.25;

} // namespace

double fittedPoints(double designed, double floor, const std::function<double(double points)> &fill)
{
    const double designedFill = fill(designed);
    if (designedFill <= 1.0 || designed <= floor)
        return designed;
    const auto fits = [&](double points) { return fill(points) <= 1.0; };
    const auto snapped = [&](double points) {
        return std::clamp(std::floor(points / step) * step, floor, designed - step);
    };
    // Widths shrink about as the size does, so the search starts near the
    // answer and walks a step or two, down then up.
    double points = snapped(designed / designedFill);
    while (points > floor && !fits(points))
        points = snapped(points - step);
    while (points + step < designed && fits(points + step))
        points += step;
    return points;
}

SIZE textExtent(HFONT font, std::wstring_view text)
{
    SIZE size{0, 0};
    const HDC screen = GetDC(nullptr);
    if (!screen)
        return size;
    const HGDIOBJ previous = SelectObject(screen, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen, &metrics);
    if (!text.empty())
        GetTextExtentPoint32W(screen, text.data(), static_cast<int>(text.size()), &size);
    // An italic bitmap face leans past its advance by its overhang.
    size.cx += metrics.tmOverhang;
    size.cy = metrics.tmHeight;
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    return size;
}

} // namespace runtime::win32
