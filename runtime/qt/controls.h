#pragma once

#include "runtime/command_button.h"
#include "runtime/form.h"
#include "runtime/text_box.h"

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <memory>

// What the contract's platform types are on Qt: a top-level widget, a line
// edit and a push button, owned by the widget tree.

struct runtime::Form::Window
{
    std::unique_ptr<QWidget> widget;
};

struct runtime::TextBox::Edit
{
    QLineEdit *line;
};

struct runtime::CommandButton::Button
{
    QPushButton *button;
};
