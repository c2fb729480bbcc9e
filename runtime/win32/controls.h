#pragma once

#include "runtime/command_button.h"
#include "runtime/form.h"
#include "runtime/text_box.h"
#include "runtime/win32/button_field.h"
#include "runtime/win32/edit_field.h"
#include "runtime/win32/form_window.h"

// What the contract's platform types are on Win32: the top-level window,
// an EDIT control and a push button, each with the object that speaks for
// it.

struct runtime::Form::Window : runtime::win32::FormWindow
{
    using FormWindow::FormWindow;
};

struct runtime::TextBox::Edit : runtime::win32::EditField
{
    using EditField::EditField;
};

struct runtime::CommandButton::Button : runtime::win32::ButtonField
{
    using ButtonField::ButtonField;
};
