#pragma once

#include "runtime/win32/com_library.h"

#include <windows.h>

#include <oleacc.h>

#include <string>
#include <vector>

namespace runtime::win32 {

// Names and descriptions for screen readers, laid over the standard
// controls' own by dynamic annotation: a field gets the caption of the
// label above it as its name, the window its description. Where the
// annotation service is missing, the controls keep their own answers.
//
// What is set before start() is kept, and laid down by start(): COM and the
// service are made then, on this thread, not while the window is built.
class AccessibleProperties
{
public:
    // Makes the annotation service once COM runs; by default COM's own.
    using ServiceMaker = IAccPropServices *(*)();
    explicit AccessibleProperties(ServiceMaker makeService = nullptr);
    ~AccessibleProperties();
    AccessibleProperties(const AccessibleProperties &) = delete;
    AccessibleProperties &operator=(const AccessibleProperties &) = delete;

    void setName(HWND window, const std::wstring &name);
    void setDescription(HWND window, const std::wstring &description);

    // Starts COM and the annotation service, and sets what was kept until
    // now; later settings are set at once. Only the first call does so.
    void start();
    bool started() const { return m_started; }

    // Takes every annotation back; called while the windows still exist.
    void clearAll();

private:
    struct Pending
    {
        HWND window;
        const MSAAPROPID *property;
        std::wstring text;
    };

    void set(HWND window, const MSAAPROPID &property, const std::wstring &text);
    void annotate(HWND window, const MSAAPROPID &property, const std::wstring &text);

    // Declared first so it ends last, after the service is released.
    com::Apartment m_apartment;
    ServiceMaker m_makeService;
    bool m_started = false;
    IAccPropServices *m_services = nullptr;
    std::vector<Pending> m_pending;
    std::vector<HWND> m_annotated;
};

} // namespace runtime::win32
