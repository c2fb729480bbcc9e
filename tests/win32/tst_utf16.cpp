// The runtime's texts are UTF-8, Windows' are UTF-16: every text the window
// shows or reads crosses here, both ways.

#include "runtime/win32/utf16.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using runtime::win32::toUtf16;
using runtime::win32::toUtf8;

struct TextCase
{
    const char *name;
    std::string utf8;
    std::wstring utf16;
};

const TextCase textCases[] = {
    {"empty", "", L""},
    {"ASCII", "45.21", L"45.21"},
    {"accented", "D\xC3\xA9passement de capacit\xC3\xA9", L"D\u00e9passement de capacit\u00e9"},
    {"angle marks", "48\xC2\xB0 51\xE2\x80\xB2 24\xE2\x80\xB3 N", L"48\u00b0 51\u2032 24\u2033 N"},
    {"right-to-left mark", "\xE2\x80\x8F" "45", L"\u200f45"},
    {"outside the basic plane", "\xF0\x9D\x9F\x99", L"\xD835\xDFD9"},
    {"NUL inside", std::string("1\0" "2", 3), std::wstring(L"1\0" L"2", 3)},
};

TEST(Utf16, BothWays)
{
    for (const TextCase &text : textCases) {
        SCOPED_TRACE(text.name);
        EXPECT_EQ(toUtf16(text.utf8), text.utf16);
        EXPECT_EQ(toUtf8(text.utf16), text.utf8);
    }
}

// Ill-formed input is shown with U+FFFD in its place, never refused.
TEST(Utf16, IllFormedBecomesReplacementCharacter)
{
    EXPECT_EQ(toUtf16("4\xFF" "5"), L"4\uFFFD5");
    EXPECT_EQ(toUtf8(std::wstring(L"4\xD800" L"5")), "4\xEF\xBF\xBD" "5");
}

} // namespace
