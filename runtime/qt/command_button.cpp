#include "runtime/command_button.h"

#include "runtime/qt/controls.h"

namespace runtime {

CommandButton::CommandButton(std::unique_ptr<Button> button) : m_button(std::move(button))
{
    QObject::connect(m_button->button, &QPushButton::clicked, m_button->button, [this] { raiseClick(); });
}

CommandButton::~CommandButton() = default;

} // namespace runtime
