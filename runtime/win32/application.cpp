#include "runtime/application.h"

#include "runtime/error_report.h"
#include "runtime/form.h"
#include "runtime/win32/controls.h"

#include <windows.h>

#include <commctrl.h>
#include <objbase.h>

namespace runtime {
namespace {

// Keyboard navigation as in a dialog box: IsDialogMessage moves the focus
// on Tab and Shift+Tab through the controls in their Z order.
int runMessageLoop(HWND window)
{
    MSG message{};
    for (;;) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0)
            return static_cast<int>(message.wParam);
        if (got == -1)
            return 1;
        if (!IsDialogMessageW(window, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}

// COM on this thread for the run: screen readers' annotations need it.
class ComApartment
{
public:
    ComApartment() : m_started(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE))) {}
    ~ComApartment()
    {
        if (m_started)
            CoUninitialize();
    }
    ComApartment(const ComApartment &) = delete;
    ComApartment &operator=(const ComApartment &) = delete;

private:
    bool m_started;
};

} // namespace

int run(int & /*argc*/, char ** /*argv*/, const ProjectRecord &project)
{
    // The window's controls are the common controls of the manifest's
    // version 6, drawn in the system's visual style.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    const ComApartment apartment;

    std::unique_ptr<Form> form;
    // An error while the window is built is reported as any other.
    dispatch([&] { form = project.startupForm(); });
    if (!form)
        return 1;
    form->load();
    form->show();
    return runMessageLoop(form->platformWindow().handle());
}

} // namespace runtime
