#pragma once

#include <string>

namespace runtime {

struct ErrorReport;

// What each platform gives the runtime's shared code. runtime/qt/ and
// runtime/win32/ each define these; nothing above the runtime calls them.

// The system locale's decimal separator as the number reading knows it:
// ',' or '.' (a locale with another separator gets '.').
char decimalSeparator();

// Shows an untrapped error's report to the user (errorReportText's words)
// and ends the program.
[[noreturn]] void showErrorReportAndEnd(const ErrorReport &report);

// Queues one press of Tab for the control that has the focus, handled after
// the running handler has returned.
void queueTabKeystroke();

} // namespace runtime
