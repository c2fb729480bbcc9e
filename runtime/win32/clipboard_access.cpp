#include "runtime/win32/clipboard_access.h"

#include <cwchar>

namespace runtime::win32 {
namespace {

// Up to half a second in all: long enough for a program that reads the
// clipboard to let it go, short enough that a stuck one cannot freeze us.
constexpr int openAttempts = 20;
constexpr DWORD pauseMilliseconds = 25;

} // namespace

OpenClipboardGuard::OpenClipboardGuard(HWND owner)
{
    for (int attempt = 0; attempt < openAttempts; ++attempt) {
        if (OpenClipboard(owner)) {
            m_open = true;
            return;
        }
        Sleep(pauseMilliseconds);
    }
}

OpenClipboardGuard::~OpenClipboardGuard()
{
    if (m_open)
        CloseClipboard();
}

std::wstring clipboardText(HWND owner)
{
    const OpenClipboardGuard clipboard(owner);
    if (!clipboard.isOpen())
        return {};
    const HANDLE data = GetClipboardData(CF_UNICODETEXT);
    if (!data)
        return {};
    const auto *text = static_cast<const wchar_t *>(GlobalLock(data));
    if (!text)
        return {};
    // The text ends at its first NUL or at the end of its memory, whichever
    // comes first: a block without a terminator is never read past.
    const std::size_t capacity = GlobalSize(data) / sizeof(wchar_t);
    std::size_t length = 0;
    while (length < capacity && text[length] != L'\0')
        ++length;
    std::wstring result(text, length);
    GlobalUnlock(data);
    return result;
}

} // namespace runtime::win32
