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
    finishAssignment();
}

void EditField::replaceText(const std::wstring &text)
{
    if (text == this->text())
        return;
    m_changeRaised = false;
    // The selection replaced with undo allowed is the edit a person makes
    // by typing or pasting over the whole text: the control keeps the text
    // before it for EM_UNDO, and reports EN_CHANGE before it returns.
    SendMessageW(m_edit, EM_SETSEL, 0, -1);
    SendMessageW(m_edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
    finishAssignment();
}

void EditField::finishAssignment()
{
    // A single-line EDIT reports a new text with EN_CHANGE before the
    // message that set it returns; should it not, the window is told here,
    // so that the change raises Change all the same, and once.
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
    // The bands above and below the line are the frame's: redrawn too.
    RedrawWindow(m_edit, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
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

HBRUSH EditField::backBrush()
{
    if (!m_backBrush)
        m_backBrush.reset(CreateSolidBrush(colorRefOf(m_backColor)));
    return m_backBrush.get();
}

HBRUSH EditField::colours(HDC dc)
{
    SetTextColor(dc, colorRefOf(m_foreColor));
    SetBkColor(dc, colorRefOf(m_backColor));
    return backBrush();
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
    case WM_SETFONT: {
        // A font of another height is a line of another height: the client
        // area is worked out again around it.
        const LRESULT result = DefSubclassProc(m_edit, message, wParam, lParam);
        SetWindowPos(m_edit, nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        if (LOWORD(lParam))
            RedrawWindow(m_edit, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
        return result;
    }
    case WM_NCCALCSIZE:
        return calculateClientArea(wParam, lParam);
    case WM_NCPAINT:
        return paintFrame(wParam, lParam);
    case WM_NCHITTEST:
        return hitTest(wParam, lParam);
    default:
        break;
    }
    return DefSubclassProc(m_edit, message, wParam, lParam);
}

int EditField::lineHeight() const
{
    // The control's line is as tall as its font's characters, internal
    // leading included.
    const auto font = reinterpret_cast<HFONT>(DefSubclassProc(m_edit, WM_GETFONT, 0, 0));
    const HDC dc = GetDC(m_edit);
    if (!dc)
        return 0;
    const HGDIOBJ previous = SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, previous);
    ReleaseDC(m_edit, dc);
    return metrics.tmHeight;
}

LRESULT EditField::calculateClientArea(WPARAM wParam, LPARAM lParam)
{
    // The frame the style gives first; the rectangle left inside it is the
    // box the line is centred in. With wParam FALSE lParam is that one
    // rectangle, with TRUE the first of NCCALCSIZE_PARAMS' rectangles.
    const LRESULT result = DefSubclassProc(m_edit, WM_NCCALCSIZE, wParam, lParam);
    RECT &client = *reinterpret_cast<RECT *>(lParam);
    const int room = client.bottom - client.top;
    const int line = lineHeight();
    m_bandAbove = 0;
    m_bandBelow = 0;
    if (line > 0 && room > line) {
        // The odd pixel goes above, as the Debian window's line edit puts it.
        m_bandAbove = (room - line + 1) / 2;
        m_bandBelow = room - line - m_bandAbove;
        client.top += m_bandAbove;
        client.bottom -= m_bandBelow;
    }
    return result;
}

LRESULT EditField::paintFrame(WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = DefSubclassProc(m_edit, WM_NCPAINT, wParam, lParam);
    if (m_bandAbove == 0 && m_bandBelow == 0)
        return result;
    RECT box{};
    GetWindowRect(m_edit, &box);
    POINT origin{0, 0};
    ClientToScreen(m_edit, &origin);
    RECT client{};
    GetClientRect(m_edit, &client);
    OffsetRect(&client, origin.x - box.left, origin.y - box.top);
    if (const HDC dc = GetWindowDC(m_edit)) {
        const RECT above{client.left, client.top - m_bandAbove, client.right, client.top};
        const RECT below{client.left, client.bottom, client.right, client.bottom + m_bandBelow};
        FillRect(dc, &above, backBrush());
        FillRect(dc, &below, backBrush());
        ReleaseDC(m_edit, dc);
    }
    return result;
}

LRESULT EditField::hitTest(WPARAM wParam, LPARAM lParam)
{
    // A click on the bands, or on the frame, is a click in the field, as
    // anywhere on a Debian line edit: the field takes the focus and the
    // caret goes to the character under the pointer's x.
    const LRESULT area = DefSubclassProc(m_edit, WM_NCHITTEST, wParam, lParam);
    if (area == HTNOWHERE || area == HTBORDER)
        return HTCLIENT;
    return area;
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
