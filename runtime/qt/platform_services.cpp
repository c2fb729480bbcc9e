#include "runtime/platform_services.h"

#include "runtime/error_report.h"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QMetaObject>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

#include <cstdlib>

namespace runtime {
namespace {

void pressTabOnFocusedControl()
{
    QWidget *focused = QApplication::focusWidget();
    if (!focused)
        return;   // no window of ours is active: the keystroke goes elsewhere
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    QApplication::sendEvent(focused, &press);
    if (QWidget *nowFocused = QApplication::focusWidget()) {
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
        QApplication::sendEvent(nowFocused, &release);
    }
}

} // namespace

char decimalSeparator()
{
    return QLocale::system().decimalPoint() == QStringLiteral(",") ? ',' : '.';
}

void showErrorReportAndEnd(const ErrorReport &report)
{
    QMessageBox::critical(nullptr, QApplication::applicationName(), QString::fromStdString(errorReportText(report)));
    // The failed handler may have left the window half updated: end at once,
    // without running it any further.
    std::_Exit(EXIT_FAILURE);
}

void queueTabKeystroke()
{
    // Queued behind the events already waiting, as a synthesised keystroke is.
    QMetaObject::invokeMethod(qApp, &pressTabOnFocusedControl, Qt::QueuedConnection);
}

} // namespace runtime
