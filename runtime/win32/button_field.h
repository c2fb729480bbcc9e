#pragma once

#include <windows.h>

namespace runtime {
class CommandButton;
}

namespace runtime::win32 {

// One push button of the window as a command button sees it: Click when
// its window reports BN_CLICKED. Subclassed so that Enter and Escape on the
// focused button do nothing, as nothing in the window is a default or
// cancel button.
class ButtonField
{
public:
    explicit ButtonField(HWND button);
    ~ButtonField();
    ButtonField(const ButtonField &) = delete;
    ButtonField &operator=(const ButtonField &) = delete;

    void attach(CommandButton &button);
    // The field of a button the window made, or null for any other window.
    static ButtonField *from(HWND window);

    void clicked();

private:
    static LRESULT CALLBACK subclassProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                              UINT_PTR id, DWORD_PTR field);

    HWND m_button;
    CommandButton *m_owner = nullptr;
};

} // namespace runtime::win32
