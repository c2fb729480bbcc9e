#pragma once

#include "runtime/win32/gdi_objects.h"

#include <windows.h>

namespace runtime {
struct FontDescription;
}

namespace runtime::win32 {

// The size a description's font is drawn at: its own, or 8.25 points for
// the runtime's default control font.
double designedPoints(const FontDescription &description);

// The font a description names, at its designed size and a DPI. "Sans
// Serif" is a sans-serif face the machine has (Microsoft Sans Serif on
// Windows), "Terminal" the OEM fixed-pitch face; weight, italic and
// character set are as written. An empty face is the default control font:
// the sans-serif at 8.25 points, normal weight.
LOGFONTW logFontFor(const FontDescription &description, unsigned dpi);

// The same font at another size, rounded to whole pixels at the DPI.
void setPoints(LOGFONTW &font, double points, unsigned dpi);

OwnedFont createFont(const LOGFONTW &font);

} // namespace runtime::win32
