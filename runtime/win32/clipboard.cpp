#include "runtime/clipboard.h"

#include "runtime/runtime_error.h"
#include "runtime/win32/clipboard_access.h"
#include "runtime/win32/utf16.h"

#include <windows.h>

#include <cstring>
#include <new>

namespace runtime {
namespace {

BOOL CALLBACK keepFirstVisible(HWND window, LPARAM found)
{
    if (!IsWindowVisible(window) || GetWindow(window, GW_OWNER))
        return TRUE;
    *reinterpret_cast<HWND *>(found) = window;
    return FALSE;
}

// The clipboard's owner: the program's window. Windows refuses to store data
// on a clipboard emptied without an owner.
HWND programWindow()
{
    if (const HWND active = GetActiveWindow())
        return active;
    HWND found = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), &keepFirstVisible, reinterpret_cast<LPARAM>(&found));
    return found;
}

[[noreturn]] void raiseClipboardBusy()
{
    throw RuntimeError(errors::clipboardBusy, errors::clipboardBusyText);
}

} // namespace

void Clipboard::Clear() const
{
    const win32::OpenClipboardGuard board(programWindow());
    if (!board.isOpen() || !EmptyClipboard())
        raiseClipboardBusy();
}

void Clipboard::SetText(const std::string &text) const
{
    const std::wstring wide = win32::toUtf16(text);
    const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!memory)
        throw std::bad_alloc();
    if (void *target = GlobalLock(memory)) {
        std::memcpy(target, wide.c_str(), bytes);
        GlobalUnlock(memory);
    } else {
        GlobalFree(memory);
        throw std::bad_alloc();
    }

    const win32::OpenClipboardGuard board(programWindow());
    // The text replaces whatever the clipboard held, as a copy does.
    if (!board.isOpen() || !EmptyClipboard() || !SetClipboardData(CF_UNICODETEXT, memory)) {
        GlobalFree(memory);
        raiseClipboardBusy();
    }
    // The clipboard owns the memory from here on.
}

Clipboard &clipboard()
{
    static Clipboard theClipboard;
    return theClipboard;
}

} // namespace runtime
