#include "runtime/text_box.h"

#include "runtime/qt/colour.h"
#include "runtime/qt/controls.h"
#include "runtime/qt/key_ascii.h"
#include "runtime/qt/paste_watch.h"
#include "runtime/qt/qstring_conversion.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>

namespace runtime {

// Sees each key before the field does, raises KeyPress, and lets the key go
// on to the field whatever the handler did.
class KeyPressFilter : public QObject
{
public:
    KeyPressFilter(TextBox &box, QObject *parent) : QObject(parent), m_box(box) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            if (const auto keyAscii = keyAsciiOf(*static_cast<QKeyEvent *>(event)))
                m_box.raiseKeyPress(*keyAscii);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    TextBox &m_box;
};

TextBox::TextBox(std::unique_ptr<Edit> edit) : m_edit(std::move(edit))
{
    QLineEdit *line = m_edit->line;
    QObject::connect(line, &QLineEdit::textChanged, line, [this] { raiseChange(); });
    // Installed first, so it sees a key after KeyPress has been raised for it.
    new PasteWatch(line, [this](const QString &pasted) { return raisePaste(pasted.toStdString()); });
    line->installEventFilter(new KeyPressFilter(*this, line));
}

TextBox::~TextBox() = default;

std::string TextBox::text() const
{
    return m_edit->line->text().toStdString();
}

void TextBox::setText(const std::string &text)
{
    // QLineEdit emits textChanged, and so raises Change, before setText returns.
    m_edit->line->setText(QString::fromStdString(text));
    // An assigned text is shown from its start, not scrolled to its end.
    m_edit->line->setCursorPosition(0);
}

void TextBox::replaceText(const std::string &text)
{
    const QString replacement = QString::fromStdString(text);
    if (replacement == m_edit->line->text())
        return;
    if (m_edit->line->text().isEmpty()) {
        // Nothing to select, and an insert alone would join the person's
        // last edit (emptying the field, say) in one undo step. Clearing an
        // empty field changes nothing and emits nothing, but ends that step.
        m_edit->line->clear();
    } else {
        m_edit->line->selectAll();
    }
    // Inserting over the selection is the edit a person makes by typing or
    // pasting over it: the edit records it as one undo step, and emits
    // textChanged once, and so raises Change, before insert returns.
    m_edit->line->insert(replacement);
    // Shown from its start, as an assigned text is.
    m_edit->line->setCursorPosition(0);
}

void TextBox::moveCaretToEnd()
{
    m_edit->line->end(false);
}

void TextBox::setBackColor(Colour colour)
{
    QPalette palette = m_edit->line->palette();
    palette.setColor(QPalette::Base, toQColor(colour));
    m_edit->line->setPalette(palette);
}

void TextBox::setForeColor(Colour colour)
{
    QPalette palette = m_edit->line->palette();
    palette.setColor(QPalette::Text, toQColor(colour));
    m_edit->line->setPalette(palette);
}

bool TextBox::setDescription(const std::string &description)
{
    // QWidget raises DescriptionChanged on every call; listeners hear only
    // a real change.
    const QString newDescription = toQString(description);
    if (newDescription == m_edit->line->accessibleDescription())
        return false;
    m_edit->line->setAccessibleDescription(newDescription);
    // Orca speaks a new description of the control with the focus only, and
    // only from the text the change event carries: Qt's bridge passes it on
    // from Qt 6.8 (Debian 13); Qt 6.4 (Debian 12) sends the change without it.
    return QT_VERSION >= QT_VERSION_CHECK(6, 8, 0) && m_edit->line->hasFocus();
}

} // namespace runtime
