#pragma once

#include "runtime/key_ascii.h"

#include <cstdint>
#include <optional>

class QKeyEvent;

namespace runtime {

// The character code a key press hands to KeyPress handlers (see
// runtime/key_ascii.h); none for a key that types nothing.
std::optional<std::int16_t> keyAsciiOf(const QKeyEvent &event);

} // namespace runtime
