#include "runtime/text_box.h"

#include "runtime/win32/controls.h"
#include "runtime/win32/utf16.h"

namespace runtime {

TextBox::TextBox(std::unique_ptr<Edit> edit) : m_edit(std::move(edit))
{
    m_edit->attach(*this);
}

TextBox::~TextBox() = default;

std::string TextBox::text() const
{
    return win32::toUtf8(m_edit->text());
}

void TextBox::setText(const std::string &text)
{
    m_edit->setText(win32::toUtf16(text));
}

void TextBox::moveCaretToEnd()
{
    m_edit->moveCaretToEnd();
}

void TextBox::setBackColor(Colour colour)
{
    m_edit->setBackColor(colour);
}

void TextBox::setForeColor(Colour colour)
{
    m_edit->setForeColor(colour);
}

void TextBox::setDescription(const std::string &description)
{
    m_edit->setDescription(win32::toUtf16(description));
}

} // namespace runtime
