#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>

namespace runtime::win32 {

// The KeyPress code of a WM_CHAR (runtime/key_ascii.h): the UTF-16 unit
// typed, 13 for Enter (with Ctrl, Windows types a line feed for it), none
// for the second half of a surrogate pair, whose key raised its KeyPress
// with the first.
std::optional<std::int16_t> keyAsciiOf(WPARAM character, LPARAM keyData);

} // namespace runtime::win32
