#include "runtime/application.h"

#include "runtime/error_report.h"
#include "runtime/form.h"
#include "runtime/win32/controls.h"

#include <windows.h>

#include <commctrl.h>

namespace runtime {
namespace {

// Keyboard navigation as in a dialog box: IsDialogMessage moves the focus
// on Tab and Shift+Tab through the controls in their Z order.
//
// What the window left until after its first frame is done once the thread
// has nothing left to paint and no message of its own queued (the frame is
// on screen), or sooner if input or a message from another thread (a screen
// reader's question) is waiting: before either is handled.
int runMessageLoop(win32::FormWindow &window)
{
    MSG message{};
    for (;;) {
        if (window.startPending()) {
            const DWORD queued = HIWORD(GetQueueStatus(QS_ALLINPUT));
            if ((queued & (QS_INPUT | QS_SENDMESSAGE)) || !(queued & (QS_PAINT | QS_POSTMESSAGE)))
                window.finishStart();
        }
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0)
            return static_cast<int>(message.wParam);
        if (got == -1)
            return 1;
        if (!IsDialogMessageW(window.handle(), &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}

} // namespace

int run(int & /*argc*/, char ** /*argv*/, const ProjectRecord &project)
{
    // The window's controls are the common controls of the manifest's
    // version 6, drawn in the system's visual style.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    std::unique_ptr<Form> form;
    // An error while the window is built is reported as any other.
    dispatch([&] { form = project.startupForm(); });
    if (!form)
        return 1;
    form->load();
    form->show();
    return runMessageLoop(form->platformWindow());
}

} // namespace runtime
