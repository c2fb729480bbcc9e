// What a WM_CHAR hands the KeyPress handler: the UTF-16 unit typed as a
// signed 16-bit code, 13 for Enter however Windows types it, and nothing for
// the second half of a surrogate pair.

#include "runtime/win32/key_ascii.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace {

// The key data of a WM_CHAR: repeat count 1 and the key's scan code.
LPARAM keyData(unsigned scanCode, bool extended = false)
{
    return static_cast<LPARAM>(1u | (scanCode << 16) | (extended ? 1u << 24 : 0u));
}

struct KeyCase
{
    const char *name;
    WPARAM character;
    LPARAM data;
    std::optional<std::int16_t> keyAscii;
};

constexpr unsigned enterScan = 0x1C;
constexpr unsigned jScan = 0x24;
constexpr unsigned escapeScan = 0x01;
constexpr unsigned digitScan = 0x05;

const KeyCase keyCases[] = {
    {"digit", '4', keyData(digitScan), std::int16_t{52}},
    {"Enter", '\r', keyData(enterScan), std::int16_t{13}},
    {"keypad Enter", '\r', keyData(enterScan, true), std::int16_t{13}},
    {"Ctrl+Enter types a line feed, still Enter", '\n', keyData(enterScan), std::int16_t{13}},
    {"Ctrl+J is a line feed", '\n', keyData(jScan), std::int16_t{10}},
    {"Escape", 0x1B, keyData(escapeScan), std::int16_t{27}},
    {"Ctrl+V", 0x16, keyData(0x2F), std::int16_t{22}},
    {"e acute", 0xE9, keyData(0x03), std::int16_t{233}},
    {"last code below the sign bit", 0x7FFF, keyData(0), std::int16_t{32767}},
    {"full-width digit wraps negative", 0xFF11, keyData(0), std::int16_t{-239}},
    {"first half of a surrogate pair", 0xD835, keyData(0), std::int16_t{-10187}},
    {"second half of a surrogate pair", 0xDFD9, keyData(0), std::nullopt},
    {"last low surrogate", 0xDFFF, keyData(0), std::nullopt},
    {"first low surrogate", 0xDC00, keyData(0), std::nullopt},
    {"private use just above the surrogates", 0xE000, keyData(0), std::int16_t{-8192}},
};

TEST(KeyAsciiWin32, EachCharacterGivesItsCode)
{
    for (const KeyCase &key : keyCases) {
        SCOPED_TRACE(key.name);
        EXPECT_EQ(runtime::win32::keyAsciiOf(key.character, key.data), key.keyAscii);
    }
}

} // namespace
