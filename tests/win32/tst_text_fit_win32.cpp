// The quarter-point search behind the result field's shrink-to-fit and the
// captions' fit: the largest size, in quarter points between the designed
// size and the floor, whose text fills its box no more than whole.

#include "runtime/win32/text_fit.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using runtime::win32::fittedPoints;

// A text whose width grows with the size as real text does, about in
// proportion, plus a fixed part (the caret and margins), and which fits its
// box up to `largestFitting` points exactly.
double fillFor(double points, double largestFitting)
{
    const double fixedPart = 3.0;
    return (points * 10.0 + fixedPart) / (largestFitting * 10.0 + fixedPart);
}

struct FitCase
{
    const char *name;
    double designed;
    double floor;
    double largestFitting;   // where the text just fills its box
    double expected;
};

const FitCase fitCases[] = {
    {"fits at the designed size", 13.5, 8.0, 20.0, 13.5},
    {"just fits at the designed size", 13.5, 8.0, 13.5, 13.5},
    {"a quarter point too wide", 13.5, 8.0, 13.4, 13.25},
    {"fits on a quarter point", 13.5, 8.0, 11.0, 11.0},
    {"fits between quarter points", 13.5, 8.0, 11.3, 11.25},
    {"fits just below a quarter point", 13.5, 8.0, 10.99, 10.75},
    {"far too wide stops at the floor", 13.5, 8.0, 2.0, 8.0},
    {"fits just at the floor", 13.5, 8.0, 8.0, 8.0},
    {"caption floor", 8.25, 6.0, 6.6, 6.5},
    {"designed at the floor keeps it", 6.0, 6.0, 3.0, 6.0},
};

TEST(TextFitWin32, LargestQuarterPointThatFits)
{
    for (const FitCase &fit : fitCases) {
        SCOPED_TRACE(fit.name);
        const double points =
            fittedPoints(fit.designed, fit.floor, [&](double at) { return fillFor(at, fit.largestFitting); });
        EXPECT_EQ(points, fit.expected);
    }
}

// Widths do not shrink exactly with the size (hinting snaps them to
// pixels): the search must still land on the largest size that fits, even
// where its first guess is off by several steps either way.
TEST(TextFitWin32, WidthsThatJumpAtPixelSteps)
{
    // Whole pixels at 96 DPI, as GDI measures: the width jumps with each
    // pixel of height, not with each quarter point; the caret and margins
    // add a part that does not shrink. The text fits up to 13 pixels high.
    const auto pixelFill = [](double at) {
        const double pixels = std::lround(at * 96.0 / 72.0);
        return (pixels * 11.0 + 40.0) / 190.0;
    };
    // The first guess (13.5 / 1.25 points) is 10.75, 14 pixels; 10.25
    // points is 13.67 pixels, still 14; 10 points is 13.33, 13 pixels.
    EXPECT_EQ(fittedPoints(13.5, 8.0, pixelFill), 10.0);
}

} // namespace
