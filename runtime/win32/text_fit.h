#pragma once

#include "runtime/fitted_size.h"

#include <string_view>

#include <windows.h>

namespace runtime::win32 {

// The size of a line of text in a font, in pixels.
SIZE textExtent(HFONT font, std::wstring_view text);

} // namespace runtime::win32
