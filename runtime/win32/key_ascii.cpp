#include "runtime/win32/key_ascii.h"

#include "runtime/key_ascii.h"

namespace runtime::win32 {
namespace {

// The scan code of Enter, the main key's and the keypad's alike (the
// keypad's carries the extended-key flag besides).
constexpr unsigned enterScanCode = 0x1C;

unsigned scanCodeOf(LPARAM keyData)
{
    return (static_cast<unsigned long>(keyData) >> 16) & 0xFFu;
}

} // namespace

std::optional<std::int16_t> keyAsciiOf(WPARAM character, LPARAM keyData)
{
    const auto unit = static_cast<std::uint16_t>(character);
    if (unit >= 0xDC00 && unit <= 0xDFFF)
        return std::nullopt;
    if (unit == '\n' && scanCodeOf(keyData) == enterScanCode)
        return keyEnter;
    return static_cast<std::int16_t>(unit);
}

} // namespace runtime::win32
