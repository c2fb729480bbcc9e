#pragma once

#include <windows.h>

#include <oleacc.h>

#include <string>
#include <vector>

namespace runtime::win32 {

// Names and descriptions for screen readers, laid over the standard
// controls' own by dynamic annotation: a field gets the caption of the
// label above it as its name, the window its description. Where the
// annotation service is missing, the controls keep their own answers.
// Needs COM on the thread (runtime::run starts it).
class AccessibleProperties
{
public:
    AccessibleProperties();
    ~AccessibleProperties();
    AccessibleProperties(const AccessibleProperties &) = delete;
    AccessibleProperties &operator=(const AccessibleProperties &) = delete;

    void setName(HWND window, const std::wstring &name);
    void setDescription(HWND window, const std::wstring &description);

    // Takes every annotation back; called while the windows still exist.
    void clearAll();

private:
    void set(HWND window, const MSAAPROPID &property, const std::wstring &text);

    IAccPropServices *m_services = nullptr;
    std::vector<HWND> m_annotated;
};

} // namespace runtime::win32
