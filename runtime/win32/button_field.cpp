#include "runtime/win32/button_field.h"

#include "runtime/command_button.h"

#include <commctrl.h>

namespace runtime::win32 {
namespace {

constexpr UINT_PTR subclassId = 2;

} // namespace

ButtonField::ButtonField(HWND button) : m_button(button) {}

ButtonField::~ButtonField()
{
    if (m_button)
        RemoveWindowSubclass(m_button, &ButtonField::subclassProcedure, subclassId);
}

void ButtonField::attach(CommandButton &button)
{
    m_owner = &button;
    SetWindowSubclass(m_button, &ButtonField::subclassProcedure, subclassId, reinterpret_cast<DWORD_PTR>(this));
}

ButtonField *ButtonField::from(HWND window)
{
    DWORD_PTR field = 0;
    if (!window || !GetWindowSubclass(window, &ButtonField::subclassProcedure, subclassId, &field))
        return nullptr;
    return reinterpret_cast<ButtonField *>(field);
}

void ButtonField::clicked()
{
    if (m_owner)
        m_owner->raiseClick();
}

LRESULT CALLBACK ButtonField::subclassProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                                DWORD_PTR field)
{
    auto *self = reinterpret_cast<ButtonField *>(field);
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(window, &ButtonField::subclassProcedure, subclassId);
        self->m_button = nullptr;
    } else if (message == WM_GETDLGCODE) {
        // The dialog manager would make Enter click the focused button and
        // turn Escape into a Cancel command; the button keeps both keys, and
        // a push button does nothing with them.
        LRESULT code = DefSubclassProc(window, message, wParam, lParam);
        const auto *pending = reinterpret_cast<const MSG *>(lParam);
        if (pending && (pending->message == WM_KEYDOWN || pending->message == WM_CHAR) &&
            (pending->wParam == VK_RETURN || pending->wParam == VK_ESCAPE))
            code |= DLGC_WANTALLKEYS;
        return code;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

} // namespace runtime::win32
