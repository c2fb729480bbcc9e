#pragma once

#include <windows.h>

namespace runtime::win32 {

// The dots per inch a window is drawn at: its monitor's under per-monitor
// awareness, the system's otherwise.
unsigned dpiOf(HWND window);

// Twips (1/1440 inch) in pixels at a DPI: 15 twips a pixel at 96 DPI.
int pixelsFromTwips(int twips, unsigned dpi);

// The outer size of a window whose client area has the given size.
SIZE windowSizeFor(SIZE client, DWORD style, DWORD extendedStyle, unsigned dpi);

} // namespace runtime::win32
