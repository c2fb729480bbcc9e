#include "runtime/command_button.h"

#include "runtime/win32/controls.h"

namespace runtime {

CommandButton::CommandButton(std::unique_ptr<Button> button) : m_button(std::move(button))
{
    m_button->attach(*this);
}

CommandButton::~CommandButton() = default;

} // namespace runtime
