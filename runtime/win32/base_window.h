#pragma once

#include "runtime/error_report.h"

#include <windows.h>

namespace runtime::win32 {

// A top-level window class whose one window procedure finds the C++ object
// of each window and hands it every message. The object comes with
// WM_NCCREATE (CreateWindowExW's last argument) and is kept in the window's
// GWLP_USERDATA; after WM_NCDESTROY the window no longer knows it. Derived
// defines `LRESULT handleMessage(UINT, WPARAM, LPARAM)` and `static const
// wchar_t *className()`.
template <typename Derived>
class BaseWindow
{
public:
    HWND handle() const { return m_handle; }

protected:
    BaseWindow() = default;
    ~BaseWindow() = default;
    BaseWindow(const BaseWindow &) = delete;
    BaseWindow &operator=(const BaseWindow &) = delete;

    // Registers the class on first use; later calls find it registered.
    static void registerClass(HINSTANCE instance, HICON icon, HICON smallIcon)
    {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        if (GetClassInfoExW(instance, Derived::className(), &windowClass))
            return;
        windowClass.lpfnWndProc = &BaseWindow::procedure;
        windowClass.hInstance = instance;
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hIcon = icon;
        windowClass.hIconSm = smallIcon;
        windowClass.lpszClassName = Derived::className();
        // No class brush: each window paints its own background.
        RegisterClassExW(&windowClass);
    }

    HWND create(HINSTANCE instance, DWORD extendedStyle, const wchar_t *title, DWORD style, int x, int y,
                int width, int height)
    {
        return CreateWindowExW(extendedStyle, Derived::className(), title, style, x, y, width, height, nullptr,
                               nullptr, instance, static_cast<Derived *>(this));
    }

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        Derived *self = nullptr;
        if (message == WM_NCCREATE) {
            self = static_cast<Derived *>(reinterpret_cast<CREATESTRUCTW *>(lParam)->lpCreateParams);
            self->m_handle = window;
            SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        } else {
            self = reinterpret_cast<Derived *>(GetWindowLongPtrW(window, GWLP_USERDATA));
        }
        if (!self)
            return DefWindowProcW(window, message, wParam, lParam);
        // No exception may travel back through the system's code: one that
        // escapes is reported as an untrapped error.
        LRESULT result = 0;
        dispatch([&] { result = self->handleMessage(message, wParam, lParam); });
        if (message == WM_NCDESTROY) {
            SetWindowLongPtrW(window, GWLP_USERDATA, 0);
            self->m_handle = nullptr;
        }
        return result;
    }

    HWND m_handle = nullptr;
};

} // namespace runtime::win32
