#pragma once

#include "runtime/form_description.h"
#include "runtime/win32/accessibility.h"
#include "runtime/win32/base_window.h"
#include "runtime/win32/gdi_objects.h"

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace runtime::win32 {

// The top-level window of a form and the controls in it: a fixed-size
// window whose client area, controls and fonts are the description's twips
// and points at the window's DPI, laid out again when the DPI changes. It
// paints its background and colours its labels and fields, turns its
// controls' notifications into their events, and keeps the focused control
// across deactivation.
class FormWindow : public BaseWindow<FormWindow>
{
public:
    explicit FormWindow(const FormDescription &description);
    ~FormWindow();

    static const wchar_t *className() { return L"dms2dd.Form"; }

    // Makes the described control, the window's `id`th child (its ID, so
    // that a program outside finds it by its place in the description).
    HWND createControl(const ControlDescription &description, int id);
    // Once every control is made: focus and Z order by TabIndex, fonts fitted.
    void finishControls();
    // Shows the window and paints its first frame. The names and
    // descriptions for screen readers are set before it where a screen
    // reader runs, and are otherwise left to finishStart().
    void show();
    // Whether finishStart() still has work to do.
    bool startPending() const { return !m_accessibility.started(); }
    // Sets the names and descriptions kept until now and tells the
    // window's description if it is already active; the message loop calls
    // it once the first frame is painted, before it handles any input.
    void finishStart();

    // A control by its object name ("Text1(0)"); raises the runtime's error
    // for a name the window has not, or one of another kind.
    HWND control(std::string_view objectName) const;
    HWND control(std::string_view objectName, ControlKind kind) const;
    AccessibleProperties &accessibility() { return m_accessibility; }
    // What screen readers tell of the window after its title; told once
    // the first time the window is active.
    void setDescription(const std::wstring &description);

    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    struct Control
    {
        HWND handle;
        std::string objectName;
        ControlKind kind;
        RECT twips;                 // left, top, right, bottom
        int tabIndex;
        bool shrinkToFit;
        LOGFONTW designedFont;      // at the current DPI
        double designedPoints;
        OwnedFont font;             // the one the control draws with
    };

    void layOut();
    void fit(Control &control);
    void useFont(Control &control, double points);
    Control *controlOf(HWND handle);
    void commandFrom(HWND control, WORD notification);
    void activated(WPARAM state);
    void describeOnce();

    std::wstring m_title;
    SIZE m_clientTwips;
    unsigned m_dpi = 96;
    std::vector<Control> m_controls;
    OwnedBrush m_background;
    OwnedBrush m_labelBackground;
    HWND m_focus = nullptr;
    std::wstring m_description;
    bool m_describedOnce = false;
    bool m_closing = false;   // destroyed by the program, not closed by the user
    AccessibleProperties m_accessibility;
};

} // namespace runtime::win32
