#include "runtime/description_announcement.h"

#include "runtime/announcement.h"

#include <QAccessible>
#include <QEvent>
#include <QWidget>

namespace runtime {
namespace {

// Whether the screen reader of this toolkit's release says a window's
// description when it is told the window became active (Orca 43, with
// Qt 6.4) or only the window's name (Orca 48, with Qt 6.8).
constexpr bool readsDescriptionOnActivation = QT_VERSION < QT_VERSION_CHECK(6, 8, 0);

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
            QMetaObject::invokeMethod(this, [this] { finish(true); }, Qt::QueuedConnection);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // With no screen reader listening yet, the window waits for one.
        if (watched == m_window && event->type() == QEvent::WindowActivate && QAccessible::isActive())
            finish(!readsDescriptionOnActivation);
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
