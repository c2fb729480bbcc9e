#include "runtime/qt/description_announcement.h"

#include "runtime/announcement.h"

#include <QAccessible>
#include <QEvent>
#include <QWidget>

namespace runtime {
namespace {

// Whether the screen reader of this toolkit's release says a window's
// description when it is told the window became active, and only then
// (Orca 43, with Qt 6.4). Orca 48 (with Qt 6.8) says only the window's name
// then; told nothing, it finds the active window itself at the first key
// pressed, and says its name and its description.
constexpr bool saysDescriptionOnlyWhenToldActive = QT_VERSION < QT_VERSION_CHECK(6, 8, 0);

class FirstHeard : public QObject, public QAccessible::ActivationObserver
{
public:
    explicit FirstHeard(QWidget *window) : QObject(window), m_window(window)
    {
        m_window->installEventFilter(this);
        QAccessible::installActivationObserver(this);
    }

    ~FirstHeard() override { QAccessible::removeActivationObserver(this); }

    FirstHeard(const FirstHeard &) = delete;
    FirstHeard &operator=(const FirstHeard &) = delete;

    // A screen reader starts listening: if the window is already active, the
    // screen reader was never told it became active. The toolkit's bridge
    // says it is on before it can send anything: the description follows
    // once the event loop turns.
    void accessibilityActiveChanged(bool active) override
    {
        if (active && !m_done && m_window->isActiveWindow())
            QMetaObject::invokeMethod(this, [this] { finish(saysDescriptionOnlyWhenToldActive); },
                                      Qt::QueuedConnection);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // With no screen reader listening yet, the window waits for one.
        if (watched == m_window && event->type() == QEvent::WindowActivate && QAccessible::isActive())
            finish(!saysDescriptionOnlyWhenToldActive);
        return QObject::eventFilter(watched, event);
    }

private:
    void finish(bool tell)
    {
        if (m_done)
            return;
        m_done = true;
        if (tell)
            announce(m_window->accessibleDescription().toStdString());
        m_window->removeEventFilter(this);
        QAccessible::removeActivationObserver(this);
        deleteLater();
    }

    QWidget *m_window;
    bool m_done = false;
};

} // namespace

void announceDescriptionWhenFirstActive(QWidget *window)
{
    new FirstHeard(window);
}

} // namespace runtime
