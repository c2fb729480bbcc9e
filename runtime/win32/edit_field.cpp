#include "runtime/win32/edit_field.h"

#include "runtime/error_report.h"
#include "runtime/key_ascii.h"
#include "runtime/runtime_error.h"
#include "runtime/text_box.h"
#include "runtime/win32/accessibility.h"
#include "runtime/win32/clipboard_access.h"
#include "runtime/win32/key_ascii.h"
#include "runtime/win32/utf16.h"
#include "runtime/win32/window_text.h"

#include <commctrl.h>

namespace runtime::win32 {
namespace {

constexpr UINT_PTR subclassId = 1;

COLORREF colorRefOf(Colour colour)
{
    const Rgb rgb = rgbOf(colour);
    return RGB(rgb.red, rgb.green, rgb.blue);
}

bool isEnterOrEscape(WPARAM key)
{
    return key == VK_RETURN || key == VK_ESCAPE;
}

} // namespace

EditField::EditField(HWND edit, AccessibleProperties &accessibility)
    : m_edit(edit),
      m_accessibility(accessibility),
      m_backColor(systemColour::windowBackground),
      m_foreColor(systemColour::windowText)
{
    // A text box takes text of any length: 0 lifts the control's limit.
    SendMessageW(m_edit, EM_SETLIMITTEXT, 0, 0);
}

EditField::~EditField()
{
    if (m_edit)
        RemoveWindowSubclass(m_edit, &EditField::subclassProcedure, subclassId);
}

void EditField::attach(TextBox &box)
{
    m_box = &box;
    SetWindowSubclass(m_edit, &EditField::subclassProcedure, subclassId, reinterpret_cast<DWORD_PTR>(this));
}

EditField *EditField::from(HWND window)
{
    DWORD_PTR field = 0;
    if (!window || !GetWindowSubclass(window, &EditField::subclassProcedure, subclassId, &field))
        return nullptr;
    return reinterpret_cast<EditField *>(field);
}

std::wstring EditField::text() const
{
    return windowText(m_edit);
}

void EditField::setText(const std::wstring &text)
{
    if (text == this->text())
        return;
    m_changeRaised = false;
    if (!SetWindowTextW(m_edit, text.c_str()))
        throw RuntimeError(errors::outOfMemory, errors::outOfMemoryText);
    // A single-line EDIT reports the assignment with EN_CHANGE before
    // SetWindowText returns; should it not, the window is told here, so
    // that the assignment raises Change all the same, and once.
    if (!m_changeRaised)
        SendMessageW(GetParent(m_edit), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(m_edit), EN_CHANGE),
                     reinterpret_cast<LPARAM>(m_edit));
    // An assigned text is shown from its start.
    SendMessageW(m_edit, EM_SETSEL, 0, 0);
    SendMessageW(m_edit, EM_SCROLLCARET, 0, 0);
}

void EditField::moveCaretToEnd()
{
    const int length = GetWindowTextLengthW(m_edit);
    SendMessageW(m_edit, EM_SETSEL, static_cast<WPARAM>(length), length);
    SendMessageW(m_edit, EM_SCROLLCARET, 0, 0);
}

void EditField::setBackColor(Colour colour)
{
    m_backColor = colour;
    m_backBrush.reset();
    InvalidateRect(m_edit, nullptr, TRUE);
}

void EditField::setForeColor(Colour colour)
{
    m_foreColor = colour;
    InvalidateRect(m_edit, nullptr, TRUE);
}

void EditField::setDescription(const std::wstring &description)
{
    // Listeners hear of a real change only.
    if (description == m_description)
        return;
    m_description = description;
    m_accessibility.setDescription(m_edit, description);
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, m_edit, OBJID_CLIENT, CHILDID_SELF);
}

void EditField::changed()
{
    m_changeRaised = true;
    if (m_box)
        m_box->raiseChange();
}

HBRUSH EditField::colours(HDC dc)
{
    if (!m_backBrush)
        m_backBrush.reset(CreateSolidBrush(colorRefOf(m_backColor)));
    SetTextColor(dc, colorRefOf(m_foreColor));
    SetBkColor(dc, colorRefOf(m_backColor));
    return m_backBrush.get();
}

LRESULT CALLBACK EditField::subclassProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                              DWORD_PTR field)
{
    auto *self = reinterpret_cast<EditField *>(field);
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(window, &EditField::subclassProcedure, subclassId);
        self->m_edit = nullptr;
        return DefSubclassProc(window, message, wParam, lParam);
    }
    return self->handleMessage(message, wParam, lParam);
}

LRESULT EditField::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_GETDLGCODE: {
        // Enter and Escape are the text box's keys (KeyPress), not the
        // dialog manager's: without this, IsDialogMessage would turn them
        // into the window's OK and Cancel commands.
        LRESULT code = DefSubclassProc(m_edit, message, wParam, lParam);
        const auto *pending = reinterpret_cast<const MSG *>(lParam);
        if (pending && (pending->message == WM_KEYDOWN || pending->message == WM_CHAR) &&
            isEnterOrEscape(pending->wParam))
            code |= DLGC_WANTALLKEYS;
        return code;
    }
    case WM_CHAR:
        return character(wParam, lParam);
    case WM_KEYDOWN:
        // Shift+Insert pastes like Ctrl+V: through WM_PASTE, which offers
        // the text first, whatever path the control itself would take.
        if (wParam == VK_INSERT && GetKeyState(VK_SHIFT) < 0 && GetKeyState(VK_CONTROL) >= 0 &&
            GetKeyState(VK_MENU) >= 0) {
            SendMessageW(m_edit, WM_PASTE, 0, 0);
            return 0;
        }
        break;
    case WM_PASTE:
        return paste(wParam, lParam);
    default:
        break;
    }
    return DefSubclassProc(m_edit, message, wParam, lParam);
}

LRESULT EditField::character(WPARAM wParam, LPARAM lParam)
{
    const std::optional<std::int16_t> keyAscii = keyAsciiOf(wParam, lParam);
    if (keyAscii && m_box)
        m_box->raiseKeyPress(*keyAscii);
    // Enter and Escape stop here, once their KeyPress is raised: a
    // single-line EDIT has nothing to do with either but sound the error
    // beep, and the window's own beep must be the only one heard.
    if (keyAscii && (*keyAscii == keyEnter || *keyAscii == keyEscape))
        return 0;
    if (!m_edit)
        return 0;
    return DefSubclassProc(m_edit, WM_CHAR, wParam, lParam);
}

LRESULT EditField::paste(WPARAM wParam, LPARAM lParam)
{
    if (GetWindowLongW(m_edit, GWL_STYLE) & ES_READONLY)
        return DefSubclassProc(m_edit, WM_PASTE, wParam, lParam);
    bool taken = false;
    // Reading the clipboard can fail for want of memory: reported as any
    // handler's error.
    dispatch([&] {
        const std::wstring pasted = clipboardText(m_edit);
        taken = m_box && m_box->raisePaste(toUtf8(pasted));
    });
    if (taken || !m_edit)
        return 0;
    return DefSubclassProc(m_edit, WM_PASTE, wParam, lParam);
}

} // namespace runtime::win32
