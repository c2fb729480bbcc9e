#pragma once

#include <functional>
#include <memory>

namespace runtime {

// A push button. Click follows a mouse click, and Space on the focused
// button, as the platform raises them.
class CommandButton
{
public:
    using ClickHandler = std::function<void()>;

    // The platform's button behind it; each platform defines it.
    struct Button;

    // Made by the platform's window, which hands it its button.
    explicit CommandButton(std::unique_ptr<Button> button);
    ~CommandButton();
    CommandButton(const CommandButton &) = delete;
    CommandButton &operator=(const CommandButton &) = delete;

    void onClick(ClickHandler handler);

    // The platform's button raises Click through this.
    void raiseClick();

private:
    std::unique_ptr<Button> m_button;
    ClickHandler m_click;
};

} // namespace runtime
