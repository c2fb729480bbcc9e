#include "runtime/form.h"

#include "runtime/command_button.h"
#include "runtime/error_report.h"
#include "runtime/runtime_error.h"
#include "runtime/text_box.h"

namespace runtime {

// What every platform's window shares: the Load event and finding the
// wrappers of the controls by name.

void Form::load()
{
    if (m_load)
        dispatch(m_load);
}

void Form::onLoad(std::function<void()> handler)
{
    m_load = std::move(handler);
}

TextBox &Form::textBox(std::string_view name) const
{
    const auto box = m_textBoxes.find(name);
    if (box == m_textBoxes.end())
        raiseNoSuchControl(name);
    return *box->second;
}

ControlArray<TextBox> &Form::textBoxArray(std::string_view name)
{
    const auto array = m_textBoxArrays.find(name);
    if (array == m_textBoxArrays.end())
        raiseNoSuchControl(name);
    return array->second;
}

CommandButton &Form::commandButton(std::string_view name) const
{
    const auto button = m_buttons.find(name);
    if (button == m_buttons.end())
        raiseNoSuchControl(name);
    return *button->second;
}

void Form::adopt(const ControlDescription &description, std::unique_ptr<TextBox> box)
{
    if (description.index != notInArray)
        m_textBoxArrays[std::string(description.name)].add(description.index, *box);
    m_textBoxes.emplace(objectNameOf(description.name, description.index), std::move(box));
}

void Form::adopt(const ControlDescription &description, std::unique_ptr<CommandButton> button)
{
    m_buttons.emplace(objectNameOf(description.name, description.index), std::move(button));
}

} // namespace runtime
