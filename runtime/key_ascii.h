#pragma once

#include <cstdint>

namespace runtime {

// The character codes KeyPress handlers act on. A key press hands its
// handler 13 for Enter (main Return key and keypad Enter alike), 27 for
// Escape, the UTF-16 code of the typed character otherwise (codes above
// 0x7FFF wrap to negative, as a 16-bit signed code does). Keys that type
// nothing, such as the arrows or Shift alone, raise no KeyPress.
inline constexpr std::int16_t keyEnter = 13;
inline constexpr std::int16_t keyEscape = 27;

} // namespace runtime
