#pragma once

class QWidget;

namespace runtime {

// Makes a screen reader say the window's accessible description once, from
// the first moment the window is active while a screen reader listens,
// whichever of the two comes last. Told as the window becomes active, Orca 43
// (with Qt 6.4) says the description itself, and Orca 48 (with Qt 6.8) only
// the window's name: the description is told to Orca 48 as a notification.
// Listening only once the window is already active, neither is told the
// window became active: Orca 43 never says the description, and is told it as
// a notification; Orca 48 finds the window itself at the first key pressed
// and says the description then.
void announceDescriptionWhenFirstActive(QWidget *window);

} // namespace runtime
