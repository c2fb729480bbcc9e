#include "runtime/win32/dpi.h"

namespace runtime::win32 {
namespace {

constexpr unsigned baseDpi = 96;

// Functions newer than the oldest Windows 10, looked up at run time so that
// the program still starts where they are missing.
template <typename Function>
Function user32Function(const char *name)
{
    const HMODULE user32 = GetModuleHandleW(L"user32.dll");
    return user32 ? reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(user32, name)))
                  : nullptr;
}

} // namespace

unsigned dpiOf(HWND window)
{
    using GetDpiForWindowFunction = UINT(WINAPI *)(HWND);
    if (const auto getDpiForWindow = user32Function<GetDpiForWindowFunction>("GetDpiForWindow")) {
        if (const UINT dpi = getDpiForWindow(window))
            return dpi;
    }
    unsigned dpi = baseDpi;
    if (const HDC screen = GetDC(nullptr)) {
        dpi = static_cast<unsigned>(GetDeviceCaps(screen, LOGPIXELSY));
        ReleaseDC(nullptr, screen);
    }
    return dpi ? dpi : baseDpi;
}

int pixelsFromTwips(int twips, unsigned dpi)
{
    return MulDiv(twips, static_cast<int>(dpi), 1440);
}

SIZE windowSizeFor(SIZE client, DWORD style, DWORD extendedStyle, unsigned dpi)
{
    RECT rect{0, 0, client.cx, client.cy};
    using AdjustFunction = BOOL(WINAPI *)(LPRECT, DWORD, BOOL, DWORD, UINT);
    if (const auto adjustForDpi = user32Function<AdjustFunction>("AdjustWindowRectExForDpi"))
        adjustForDpi(&rect, style, FALSE, extendedStyle, dpi);
    else
        AdjustWindowRectEx(&rect, style, FALSE, extendedStyle);
    return SIZE{rect.right - rect.left, rect.bottom - rect.top};
}

} // namespace runtime::win32
