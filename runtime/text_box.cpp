#include "runtime/text_box.h"

#include "runtime/error_report.h"

namespace runtime {

// The events of a text box, the same on every platform: the platform's
// field raises them, each handler runs inside dispatch().

void TextBox::onChange(ChangeHandler handler)
{
    m_change = std::move(handler);
}

void TextBox::onKeyPress(KeyPressHandler handler)
{
    m_keyPress = std::move(handler);
}

void TextBox::onPaste(PasteHandler handler)
{
    m_paste = std::move(handler);
}

void TextBox::raiseChange()
{
    if (m_change)
        dispatch(m_change);
}

void TextBox::raiseKeyPress(std::int16_t keyAscii)
{
    if (m_keyPress)
        dispatch([&] { m_keyPress(keyAscii); });
}

bool TextBox::raisePaste(const std::string &pasted)
{
    bool cancel = false;
    if (m_paste)
        dispatch([&] { m_paste(pasted, cancel); });
    return cancel;
}

} // namespace runtime
