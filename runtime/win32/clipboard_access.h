#pragma once

#include <windows.h>

#include <string>

namespace runtime::win32 {

// The system clipboard held open for one short piece of work, closed when
// this goes. Another program may hold the clipboard a moment (a clipboard
// manager reading what was just copied): opening is tried again for a short
// bounded while before it is given up.
class OpenClipboardGuard
{
public:
    // `owner` becomes the clipboard's owner if the clipboard is emptied.
    explicit OpenClipboardGuard(HWND owner);
    ~OpenClipboardGuard();
    OpenClipboardGuard(const OpenClipboardGuard &) = delete;
    OpenClipboardGuard &operator=(const OpenClipboardGuard &) = delete;

    bool isOpen() const { return m_open; }

private:
    bool m_open = false;
};

// The clipboard's plain text; empty when it holds none or stays busy.
std::wstring clipboardText(HWND owner);

} // namespace runtime::win32
