#pragma once

#include <string>
#include <string_view>

namespace runtime::win32 {

// The runtime speaks UTF-8; Windows' W functions speak UTF-16. Ill-formed
// input becomes U+FFFD rather than an error: a text from the clipboard or a
// control is shown, never refused.
std::wstring toUtf16(std::string_view text);
std::string toUtf8(std::wstring_view text);

} // namespace runtime::win32
