#include "runtime/form.h"

#include "runtime/win32/controls.h"
#include "runtime/win32/utf16.h"
#include "runtime/win32/window_text.h"

#include <windows.h>

namespace runtime {

Form::Form(const FormDescription &description) : m_window(std::make_unique<Window>(description))
{
    // Each control's ID is its place in the description, from 1.
    int id = 0;
    for (const ControlDescription &control : description.controls) {
        const HWND handle = m_window->createControl(control, ++id);
        if (control.kind == ControlKind::TextBox)
            adopt(control, std::make_unique<TextBox>(std::make_unique<TextBox::Edit>(handle, m_window->accessibility())));
        else if (control.kind == ControlKind::CommandButton)
            adopt(control, std::make_unique<CommandButton>(std::make_unique<CommandButton::Button>(handle)));
    }
    m_window->finishControls();
}

Form::~Form() = default;

void Form::show()
{
    m_window->show();
}

void Form::setAccessibleName(std::string_view control, std::int16_t index, std::string_view name) const
{
    m_window->accessibility().setName(m_window->control(objectNameOf(control, index)), win32::toUtf16(name));
}

void Form::setLabelFor(std::string_view label, std::int16_t labelIndex, std::string_view control,
                       std::int16_t controlIndex) const
{
    const HWND labelHandle = m_window->control(objectNameOf(label, labelIndex), ControlKind::Label);
    // The label's caption names the control it stands above.
    m_window->accessibility().setName(m_window->control(objectNameOf(control, controlIndex)), win32::windowText(labelHandle));
}

void Form::setDescriptionFromLabels(std::initializer_list<std::string_view> labels) const
{
    std::wstring description;
    for (std::string_view label : labels) {
        if (!description.empty())
            description += L'\n';
        description += win32::windowText(m_window->control(objectNameOf(label, notInArray), ControlKind::Label));
    }
    m_window->setDescription(description);
}

} // namespace runtime
