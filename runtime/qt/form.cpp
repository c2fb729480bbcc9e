#include "runtime/form.h"

#include "runtime/qt/accessible_text_box.h"
#include "runtime/qt/colour.h"
#include "runtime/qt/controls.h"
#include "runtime/qt/description_announcement.h"
#include "runtime/qt/fonts.h"
#include "runtime/qt/qstring_conversion.h"
#include "runtime/qt/text_fit.h"
#include "runtime/runtime_error.h"
#include "runtime/twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <limits>
#include <string>

namespace runtime {
namespace {

// Labels are opaque and painted in the button-face system colour unless a
// description says otherwise.
constexpr Colour labelBackColor = systemColour::buttonFace;

QWidget *createWidget(const ControlDescription &description, QWidget *window)
{
    const QString caption = toQString(description.caption);
    switch (description.kind) {
    case ControlKind::CommandButton: {
        auto *button = new QPushButton(caption, window);
        // Nothing in the window acts on Enter as a default button.
        button->setAutoDefault(false);
        button->setDefault(false);
        return button;
    }
    case ControlKind::TextBox: {
        auto *edit = new QLineEdit(caption, window);
        // A text box takes text of any length; QLineEdit stops at 32767 by default.
        edit->setMaxLength(std::numeric_limits<int>::max());
        return edit;
    }
    case ControlKind::Label: {
        auto *label = new QLabel(caption, window);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setAutoFillBackground(true);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, toQColor(labelBackColor));
        label->setPalette(palette);
        return label;
    }
    }
    return nullptr;
}

void place(QWidget *widget, const ControlDescription &description)
{
    widget->setGeometry(pixelsFromTwips(description.left), pixelsFromTwips(description.top),
                        pixelsFromTwips(description.width), pixelsFromTwips(description.height));
}

// A control of the window by name and, in a control array, index.
QWidget *control(const Form::Window &window, std::string_view name, std::int16_t index)
{
    auto *widget =
        window.widget->findChild<QWidget *>(toQString(objectNameOf(name, index)), Qt::FindDirectChildrenOnly);
    if (!widget)
        raiseNoSuchControl(name);
    return widget;
}

} // namespace

Form::Form(const FormDescription &description) : m_window(std::make_unique<Window>())
{
    m_window->widget = std::make_unique<QWidget>();
    QWidget *window = m_window->widget.get();
    window->setWindowTitle(toQString(description.caption));
    window->setFixedSize(pixelsFromTwips(description.clientWidth), pixelsFromTwips(description.clientHeight));
    // The application's look, with the window's own background, which its
    // controls inherit.
    QPalette palette;
    palette.setColor(QPalette::Window, toQColor(description.backColor));
    window->setPalette(palette);
    window->setAutoFillBackground(true);
    // Screen readers get our text-box interface from the first text box on.
    installAccessibleTextBoxes();

    std::vector<std::pair<int, QWidget *>> focusOrder;
    for (const ControlDescription &controlDescription : description.controls) {
        QWidget *widget = createWidget(controlDescription, window);
        widget->setObjectName(toQString(objectNameOf(controlDescription.name, controlDescription.index)));
        widget->setFont(fontFor(controlDescription.font));
        place(widget, controlDescription);
        if (auto *label = qobject_cast<QLabel *>(widget))
            fitCaption(label);
        else if (auto *button = qobject_cast<QPushButton *>(widget))
            fitCaption(button);
        else if (controlDescription.shrinkToFit)
            new ShrinkToFit(static_cast<QLineEdit *>(widget));
        if (widget->focusPolicy() != Qt::NoFocus)
            focusOrder.emplace_back(controlDescription.tabIndex, widget);

        if (controlDescription.kind == ControlKind::TextBox) {
            auto edit = std::make_unique<TextBox::Edit>(TextBox::Edit{static_cast<QLineEdit *>(widget)});
            adopt(controlDescription, std::make_unique<TextBox>(std::move(edit)));
        } else if (controlDescription.kind == ControlKind::CommandButton) {
            auto button = std::make_unique<CommandButton::Button>(CommandButton::Button{static_cast<QPushButton *>(widget)});
            adopt(controlDescription, std::make_unique<CommandButton>(std::move(button)));
        }
    }

    std::stable_sort(focusOrder.begin(), focusOrder.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (std::size_t i = 1; i < focusOrder.size(); ++i)
        QWidget::setTabOrder(focusOrder[i - 1].second, focusOrder[i].second);
    if (!focusOrder.empty())
        focusOrder.front().second->setFocus();
}

Form::~Form() = default;

void Form::show()
{
    m_window->widget->show();
}

void Form::setAccessibleName(std::string_view controlName, std::int16_t index, std::string_view name) const
{
    control(*m_window, controlName, index)->setAccessibleName(toQString(name));
}

void Form::setLabelFor(std::string_view label, std::int16_t labelIndex, std::string_view controlName,
                       std::int16_t controlIndex) const
{
    auto *labelWidget = qobject_cast<QLabel *>(control(*m_window, label, labelIndex));
    if (!labelWidget)
        raiseNoSuchControl(label);
    labelWidget->setBuddy(control(*m_window, controlName, controlIndex));
}

void Form::setDescriptionFromLabels(std::initializer_list<std::string_view> labels) const
{
    QStringList lines;
    for (std::string_view label : labels) {
        auto *labelWidget = qobject_cast<QLabel *>(control(*m_window, label, notInArray));
        if (!labelWidget)
            raiseNoSuchControl(label);
        lines.append(labelWidget->text());
    }
    m_window->widget->setAccessibleDescription(lines.join(u'\n'));
    announceDescriptionWhenFirstActive(m_window->widget.get());
}

} // namespace runtime
