#include "runtime/command_button.h"

#include "runtime/error_report.h"

namespace runtime {

void CommandButton::onClick(ClickHandler handler)
{
    m_click = std::move(handler);
}

void CommandButton::raiseClick()
{
    if (m_click)
        dispatch(m_click);
}

} // namespace runtime
