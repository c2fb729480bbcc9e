#include "runtime/win32/form_window.h"

#include "runtime/announcement.h"
#include "runtime/runtime_error.h"
#include "runtime/win32/button_field.h"
#include "runtime/win32/dpi.h"
#include "runtime/win32/edit_field.h"
#include "runtime/win32/fonts.h"
#include "runtime/win32/text_fit.h"
#include "runtime/win32/utf16.h"
#include "runtime/win32/window_text.h"

#include <commctrl.h>

#include <algorithm>
#include <numeric>

namespace runtime::win32 {
namespace {

// A fixed-size window: caption, system menu and minimise box, no resizing
// border and no maximise box.
constexpr DWORD windowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD windowExtendedStyle = 0;

// Labels are opaque and painted in the button-face colour, their text in
// the window-text colour.
constexpr Colour labelBackColor = systemColour::buttonFace;
constexpr Colour labelForeColor = systemColour::windowText;

// Pixels at 96 DPI an EDIT keeps clear on each side of its text, and the
// caret's width after it.
constexpr int editMargin = 2;
constexpr int caretWidth = 1;
// Pixels at 96 DPI a push button's frame takes on each side of its caption.
constexpr int buttonFrame = 3;

// The icon is the executable's resource 1, when it has one.
constexpr WORD iconResource = 1;

COLORREF colorRefOf(Colour colour)
{
    const Rgb rgb = rgbOf(colour);
    return RGB(rgb.red, rgb.green, rgb.blue);
}

HICON programIcon(HINSTANCE instance, int sizeMetric)
{
    const int size = GetSystemMetrics(sizeMetric);
    return static_cast<HICON>(
        LoadImageW(instance, MAKEINTRESOURCEW(iconResource), IMAGE_ICON, size, size, LR_SHARED));
}

int scaled(int pixelsAt96, unsigned dpi)
{
    return MulDiv(pixelsAt96, static_cast<int>(dpi), 96);
}

SIZE clientSizeOf(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    return SIZE{client.right - client.left, client.bottom - client.top};
}

} // namespace

FormWindow::FormWindow(const FormDescription &description)
    : m_title(toUtf16(description.caption)),
      m_clientTwips{description.clientWidth, description.clientHeight},
      m_background(CreateSolidBrush(colorRefOf(description.backColor))),
      m_labelBackground(CreateSolidBrush(colorRefOf(labelBackColor)))
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    registerClass(instance, programIcon(instance, SM_CXICON), programIcon(instance, SM_CXSMICON));
    // Placed where the window system puts new windows; sized once it
    // exists, at the DPI of the monitor it is on.
    if (!create(instance, windowExtendedStyle, m_title.c_str(), windowStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                CW_USEDEFAULT, CW_USEDEFAULT))
        throw RuntimeError(errors::outOfMemory, errors::outOfMemoryText);
    m_dpi = dpiOf(handle());
    const SIZE outer = windowSizeFor(SIZE{pixelsFromTwips(m_clientTwips.cx, m_dpi),
                                          pixelsFromTwips(m_clientTwips.cy, m_dpi)},
                                     windowStyle, windowExtendedStyle, m_dpi);
    SetWindowPos(handle(), nullptr, 0, 0, outer.cx, outer.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

FormWindow::~FormWindow()
{
    if (handle()) {
        m_closing = true;
        m_accessibility.clearAll();
        DestroyWindow(handle());
    }
}

HWND FormWindow::createControl(const ControlDescription &description, int id)
{
    const wchar_t *windowClass = nullptr;
    DWORD style = WS_CHILD | WS_VISIBLE;
    DWORD extendedStyle = 0;
    switch (description.kind) {
    case ControlKind::TextBox:
        windowClass = WC_EDITW;
        style |= WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL;
        extendedStyle = WS_EX_CLIENTEDGE;
        break;
    case ControlKind::CommandButton:
        // Never a default button: nothing in the window acts on Enter.
        windowClass = WC_BUTTONW;
        style |= WS_TABSTOP | BS_PUSHBUTTON;
        break;
    case ControlKind::Label:
        windowClass = WC_STATICW;
        style |= SS_LEFT | SS_NOPREFIX;
        break;
    }
    const std::wstring caption = toUtf16(description.caption);
    const HWND control = CreateWindowExW(extendedStyle, windowClass, caption.c_str(), style, 0, 0, 0, 0, handle(),
                                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                         GetModuleHandleW(nullptr), nullptr);
    if (!control)
        throw RuntimeError(errors::outOfMemory, errors::outOfMemoryText);
    m_controls.push_back(Control{control,
                                 objectNameOf(description.name, description.index),
                                 description.kind,
                                 RECT{description.left, description.top, description.left + description.width,
                                      description.top + description.height},
                                 description.tabIndex,
                                 description.shrinkToFit,
                                 logFontFor(description.font, m_dpi),
                                 designedPoints(description.font),
                                 nullptr});
    return control;
}

void FormWindow::finishControls()
{
    std::vector<std::size_t> order(m_controls.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
        return m_controls[a].tabIndex < m_controls[b].tabIndex;
    });
    // The dialog manager moves the focus in Z order: children stacked by
    // TabIndex make Tab follow it.
    HWND previous = HWND_TOP;
    for (std::size_t index : order) {
        const Control &control = m_controls[index];
        SetWindowPos(control.handle, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        previous = control.handle;
        if (!m_focus && control.kind != ControlKind::Label)
            m_focus = control.handle;
    }
    layOut();
}

void FormWindow::show()
{
    // A screen reader reads the focused field's name as soon as it hears
    // the window appear and the field take the focus, from its own process,
    // without asking this thread first: where one runs (each tells Windows
    // so), the names are set before the window shows. Where none runs, COM
    // and the annotation service, and the loading of their DLLs, wait until
    // the first frame is painted.
    BOOL screenReader = FALSE;
    if (!SystemParametersInfoW(SPI_GETSCREENREADER, 0, &screenReader, 0) || screenReader)
        m_accessibility.start();
    // SW_SHOWDEFAULT honours how the program was started (minimised from a
    // shortcut, say).
    ShowWindow(handle(), SW_SHOWDEFAULT);
    UpdateWindow(handle());
}

void FormWindow::finishStart()
{
    if (m_accessibility.started())
        return;
    m_accessibility.start();
    if (GetActiveWindow() == handle())
        describeOnce();
}

HWND FormWindow::control(std::string_view objectName) const
{
    for (const Control &control : m_controls) {
        if (control.objectName == objectName)
            return control.handle;
    }
    raiseNoSuchControl(objectName);
}

HWND FormWindow::control(std::string_view objectName, ControlKind kind) const
{
    for (const Control &control : m_controls) {
        if (control.objectName == objectName && control.kind == kind)
            return control.handle;
    }
    raiseNoSuchControl(objectName);
}

void FormWindow::setDescription(const std::wstring &description)
{
    m_description = description;
    m_accessibility.setDescription(handle(), description);
}

void FormWindow::layOut()
{
    for (Control &control : m_controls) {
        const int left = pixelsFromTwips(control.twips.left, m_dpi);
        const int top = pixelsFromTwips(control.twips.top, m_dpi);
        MoveWindow(control.handle, left, top, pixelsFromTwips(control.twips.right, m_dpi) - left,
                   pixelsFromTwips(control.twips.bottom, m_dpi) - top, TRUE);
        setPoints(control.designedFont, control.designedPoints, m_dpi);
        control.font.reset();   // the DPI changed: made again at its size
        fit(control);
    }
}

void FormWindow::fit(Control &control)
{
    const std::wstring text = windowText(control.handle);
    const SIZE client = clientSizeOf(control.handle);
    const auto extentAt = [&](double points) {
        LOGFONTW font = control.designedFont;
        setPoints(font, points, m_dpi);
        const OwnedFont candidate = createFont(font);
        return textExtent(candidate.get(), text);
    };
    double points = control.designedPoints;
    if (control.kind == ControlKind::TextBox) {
        if (control.shrinkToFit) {
            const int lineWidth =
                std::max(1, static_cast<int>(client.cx) - 2 * scaled(editMargin, m_dpi) - scaled(caretWidth, m_dpi));
            if (text.size() > static_cast<std::size_t>(lineWidth)) {
                // More characters than the box has pixels (a paste, say)
                // cannot fit at any size: measuring it all would only stall
                // the window.
                points = textBoxFloorPoints;
            } else {
                points = fittedPoints(control.designedPoints, textBoxFloorPoints, [&](double at) {
                    return static_cast<double>(extentAt(at).cx + scaled(caretWidth, m_dpi)) / lineWidth;
                });
            }
        }
    } else if (!text.empty()) {
        const int frame = control.kind == ControlKind::CommandButton ? 2 * scaled(buttonFrame, m_dpi) : 0;
        const double width = std::max(1, static_cast<int>(client.cx) - frame);
        const double height = std::max(1, static_cast<int>(client.cy) - frame);
        points = fittedPoints(control.designedPoints, captionFloorPoints, [&](double at) {
            const SIZE extent = extentAt(at);
            return std::max(extent.cx / width, extent.cy / height);
        });
    }
    useFont(control, points);
}

void FormWindow::useFont(Control &control, double points)
{
    LOGFONTW font = control.designedFont;
    setPoints(font, points, m_dpi);
    if (control.font) {
        LOGFONTW current{};
        GetObjectW(control.font.get(), sizeof current, &current);
        if (current.lfHeight == font.lfHeight)
            return;
    }
    OwnedFont made = createFont(font);
    SendMessageW(control.handle, WM_SETFONT, reinterpret_cast<WPARAM>(made.get()), TRUE);
    if (control.kind == ControlKind::TextBox) {
        // A new font resets an EDIT's margins to the font's own; the box
        // keeps fixed ones, which its text is fitted to.
        const int margin = scaled(editMargin, m_dpi);
        SendMessageW(control.handle, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(margin, margin));
    }
    // The control has let go of the old font once it has the new one.
    control.font = std::move(made);
}

FormWindow::Control *FormWindow::controlOf(HWND handle)
{
    for (Control &control : m_controls) {
        if (control.handle == handle)
            return &control;
    }
    return nullptr;
}

void FormWindow::commandFrom(HWND control, WORD notification)
{
    if (notification == EN_CHANGE) {
        if (EditField *field = EditField::from(control)) {
            if (Control *described = controlOf(control); described && described->shrinkToFit)
                fit(*described);
            field->changed();
        }
    } else if (notification == BN_CLICKED) {
        if (ButtonField *button = ButtonField::from(control))
            button->clicked();
    }
}

void FormWindow::activated(WPARAM state)
{
    if (LOWORD(state) == WA_INACTIVE) {
        // The control that had the focus gets it back when the window is
        // active again.
        if (const HWND focused = GetFocus(); focused && IsChild(handle(), focused))
            m_focus = focused;
        return;
    }
    if (!HIWORD(state) && m_focus)
        SetFocus(m_focus);
    // Told with the names: by finishStart() where they are still to come.
    if (m_accessibility.started())
        describeOnce();
}

void FormWindow::describeOnce()
{
    if (m_describedOnce)
        return;
    m_describedOnce = true;
    if (!m_description.empty())
        announce(toUtf8(m_description));
}

LRESULT FormWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND:
    case WM_PRINTCLIENT: {
        RECT client{};
        GetClientRect(handle(), &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, m_background.get());
        return 1;
    }
    case WM_CTLCOLOREDIT:
        if (EditField *field = EditField::from(reinterpret_cast<HWND>(lParam)))
            return reinterpret_cast<LRESULT>(field->colours(reinterpret_cast<HDC>(wParam)));
        break;
    case WM_CTLCOLORSTATIC: {
        const auto dc = reinterpret_cast<HDC>(wParam);
        if (EditField *field = EditField::from(reinterpret_cast<HWND>(lParam)))
            return reinterpret_cast<LRESULT>(field->colours(dc));
        SetTextColor(dc, colorRefOf(labelForeColor));
        SetBkColor(dc, colorRefOf(labelBackColor));
        return reinterpret_cast<LRESULT>(m_labelBackground.get());
    }
    case WM_CTLCOLORBTN:
        return reinterpret_cast<LRESULT>(m_background.get());
    case WM_COMMAND:
        if (lParam)
            commandFrom(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
        return 0;
    case WM_GETDLGCODE: {
        // With the window itself focused, Enter and Escape are no OK or
        // Cancel command either.
        const auto *pending = reinterpret_cast<const MSG *>(lParam);
        if (pending && (pending->wParam == VK_RETURN || pending->wParam == VK_ESCAPE))
            return DLGC_WANTALLKEYS;
        break;
    }
    case WM_ACTIVATE:
        activated(wParam);
        return 0;
    case WM_SETFOCUS:
        if (m_focus)
            SetFocus(m_focus);
        return 0;
    case WM_DPICHANGED: {
        m_dpi = HIWORD(wParam);
        const auto *suggested = reinterpret_cast<const RECT *>(lParam);
        SetWindowPos(handle(), nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        layOut();
        return 0;
    }
    case WM_DESTROY:
        m_accessibility.clearAll();
        if (!m_closing)
            PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(handle(), message, wParam, lParam);
}

} // namespace runtime::win32
