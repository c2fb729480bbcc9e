// The floor for start-up on Windows: a bare Win32 window holding the same
// eleven controls as the conversion window, read from its description (same
// places, sizes, captions and fonts), and nothing else: no handlers beyond
// closing, no colours, icon or focus order. It is linked with the exe's
// resource script, so it runs under the same manifest (common controls 6,
// per-monitor DPI). first_paint_probe.cpp, linked beside it, reports its
// first frame.

#include "window/form1_description.h"

#include <windows.h>

#include <cmath>
#include <string>
#include <string_view>

namespace {

int pixelsFromTwips(int twips, UINT dpi)
{
    return MulDiv(twips, static_cast<int>(dpi), 1440);
}

std::wstring wide(std::string_view utf8)
{
    std::wstring text(utf8.size(), L'\0');
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), text.data(),
                                           static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

// The fonts the runtime asks for on Windows 10 and 11: "Sans Serif" is
// Microsoft Sans Serif, "Terminal" the OEM Terminal, the default control
// font Microsoft Sans Serif 8.25 points. Wine has neither face: its font
// mapper then draws these requests in the faces the runtime picks there by
// name (Liberation Sans and Liberation Mono on Debian).
HFONT fontFor(const runtime::FontDescription &font, UINT dpi)
{
    const bool isDefault = font.face.empty();
    const bool terminal = font.face == "Terminal";
    const double points = isDefault ? 8.25 : font.points;
    LOGFONTW look{};
    look.lfHeight = -static_cast<LONG>(std::lround(points * dpi / 72.0));
    look.lfWeight = isDefault ? FW_NORMAL : font.weight;
    look.lfItalic = static_cast<BYTE>(!isDefault && font.italic);
    look.lfCharSet = static_cast<BYTE>(isDefault ? DEFAULT_CHARSET : font.charset);
    look.lfPitchAndFamily = static_cast<BYTE>(terminal ? (FIXED_PITCH | FF_MODERN) : (VARIABLE_PITCH | FF_SWISS));
    lstrcpynW(look.lfFaceName, terminal ? L"Terminal" : L"Microsoft Sans Serif", LF_FACESIZE);
    return CreateFontIndirectW(&look);
}

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int main()
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    const runtime::FormDescription &form = window::form1Description;

    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"StartupFloor";
    RegisterClassExW(&windowClass);

    const UINT dpi = GetDpiForSystem();
    // Fixed size, as the conversion window.
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
    RECT frame{0, 0, pixelsFromTwips(form.clientWidth, dpi), pixelsFromTwips(form.clientHeight, dpi)};
    AdjustWindowRectExForDpi(&frame, style, FALSE, 0, dpi);
    const HWND window = CreateWindowExW(0, windowClass.lpszClassName, wide(form.caption).c_str(), style,
                                        CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left,
                                        frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);

    for (const runtime::ControlDescription &control : form.controls) {
        const wchar_t *className = L"STATIC";
        DWORD controlStyle = WS_CHILD | WS_VISIBLE;
        DWORD extendedStyle = 0;
        std::wstring text = wide(control.caption);
        switch (control.kind) {
        case runtime::ControlKind::CommandButton:
            className = L"BUTTON";
            controlStyle |= WS_TABSTOP | BS_PUSHBUTTON;
            break;
        case runtime::ControlKind::TextBox:
            className = L"EDIT";
            controlStyle |= WS_TABSTOP | ES_AUTOHSCROLL;
            extendedStyle = WS_EX_CLIENTEDGE;
            text.clear();
            break;
        case runtime::ControlKind::Label:
            controlStyle |= SS_LEFT | SS_NOPREFIX;
            break;
        }
        const HWND child = CreateWindowExW(extendedStyle, className, text.c_str(), controlStyle,
                                           pixelsFromTwips(control.left, dpi), pixelsFromTwips(control.top, dpi),
                                           pixelsFromTwips(control.width, dpi), pixelsFromTwips(control.height, dpi),
                                           window, nullptr, instance, nullptr);
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(fontFor(control.font, dpi)), FALSE);
    }

    ShowWindow(window, SW_SHOWDEFAULT);
    UpdateWindow(window);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
