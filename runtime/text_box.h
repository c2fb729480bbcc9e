#pragma once

#include "runtime/colour.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace runtime {

// A text box: an editable one-line field. Its text is read and written as
// text; its Change event follows every change of the text, typed or
// assigned, and its KeyPress event comes before the field sees a key.
class TextBox
{
public:
    using ChangeHandler = std::function<void()>;
    using KeyPressHandler = std::function<void(std::int16_t &keyAscii)>;
    // Told the text about to be pasted; setting cancel keeps it out of the field.
    using PasteHandler = std::function<void(const std::string &pasted, bool &cancel)>;

    // The platform's field behind the text box; each platform defines it.
    struct Edit;

    // Made by the platform's window, which hands it its field.
    explicit TextBox(std::unique_ptr<Edit> edit);
    ~TextBox();
    TextBox(const TextBox &) = delete;
    TextBox &operator=(const TextBox &) = delete;

    std::string text() const;
    // Raises Change before returning when the text differs from the current one.
    // An assignment, not an edit: the field's undo history starts again.
    void setText(const std::string &text);
    // The whole text replaced as a person's edit of the field: Ctrl+Z in the
    // field then brings back the text it held before, as after any edit of
    // theirs. Raises Change before returning, and leaves the caret at the
    // start, as setText does. A text equal to the current one is no edit:
    // the field, its undo and Change are left alone.
    void replaceText(const std::string &text);
    // Puts the caret after the last character, the text scrolled to show it.
    void moveCaretToEnd();

    void setBackColor(Colour colour);
    void setForeColor(Colour colour);
    // What a screen reader tells about the field besides its name; clients
    // listening are told when it changes, and only then. Returns whether a
    // screen reader says the new description by itself as it changes; where
    // it does not, whoever wants it heard at once announces it.
    [[nodiscard]] bool setDescription(const std::string &description);

    void onChange(ChangeHandler handler);
    // The key always goes on to the field after the handler, unchanged.
    void onKeyPress(KeyPressHandler handler);
    // Raised before any paste into the field: keyboard, context menu, the
    // middle button's primary selection where the platform has one, or a
    // text dropped on it.
    void onPaste(PasteHandler handler);

    // The platform's field raises the events through these; each runs its
    // handler as one untrapped-error boundary.
    void raiseChange();
    void raiseKeyPress(std::int16_t keyAscii);
    // Returns true when the handler took the text (the paste is cancelled).
    bool raisePaste(const std::string &pasted);

private:
    std::unique_ptr<Edit> m_edit;
    ChangeHandler m_change;
    KeyPressHandler m_keyPress;
    PasteHandler m_paste;
};

} // namespace runtime
