#pragma once

#include <windows.h>

#include <string>

namespace runtime::win32 {

// A window's text (a control's caption or contents), whatever its length.
inline std::wstring windowText(HWND window)
{
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(window, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return text;
}

} // namespace runtime::win32
