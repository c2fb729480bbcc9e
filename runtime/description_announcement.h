#pragma once

class QWidget;

namespace runtime {

// Makes a screen reader say the window's accessible description once, when
// the window is first active while a screen reader listens, whichever of the
// two comes last. A screen reader that listens as the window becomes active
// is told so: Orca 43 (with Qt 6.4) then says the description itself, and
// nothing more is told; Orca 48 (with Qt 6.8) says only the window's name,
// and the description is told as a notification. A screen reader that starts
// listening once the window is already active is never told the window
// became active: the description is told as a notification on every Qt.
void announceDescriptionWhenFirstActive(QWidget *window);

} // namespace runtime
