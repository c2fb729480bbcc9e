#pragma once

#include "runtime/colour.h"
#include "runtime/win32/gdi_objects.h"

#include <windows.h>

#include <string>

namespace runtime {
class TextBox;
}

namespace runtime::win32 {

class AccessibleProperties;

// One EDIT control of the window as a text box sees it: it raises KeyPress
// and Paste from the messages the control gets (subclassed), Change when its
// window reports EN_CHANGE, and draws in the text box's colours.
class EditField
{
public:
    EditField(HWND edit, AccessibleProperties &accessibility);
    ~EditField();
    EditField(const EditField &) = delete;
    EditField &operator=(const EditField &) = delete;

    // Starts raising the events of `box`.
    void attach(TextBox &box);
    // The field of an EDIT the window made, or null for any other window.
    static EditField *from(HWND window);

    HWND handle() const { return m_edit; }
    std::wstring text() const;
    // Assigns the text; Change is raised, once, before it returns, when the
    // text differs from the current one.
    void setText(const std::wstring &text);
    void moveCaretToEnd();

    void setBackColor(Colour colour);
    void setForeColor(Colour colour);
    void setDescription(const std::wstring &description);

    // The window saw EN_CHANGE from this field.
    void changed();
    // Colours the field for WM_CTLCOLOREDIT; the brush is the field's.
    HBRUSH colours(HDC dc);

private:
    static LRESULT CALLBACK subclassProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                              UINT_PTR id, DWORD_PTR field);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT character(WPARAM wParam, LPARAM lParam);
    LRESULT paste(WPARAM wParam, LPARAM lParam);

    HWND m_edit;
    AccessibleProperties &m_accessibility;
    TextBox *m_box = nullptr;
    Colour m_backColor;
    Colour m_foreColor;
    OwnedBrush m_backBrush;
    std::wstring m_description;
    bool m_changeRaised = false;
};

} // namespace runtime::win32
