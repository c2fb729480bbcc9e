#include "runtime/win32/accessibility.h"

#include <algorithm>
#include <array>

namespace runtime::win32 {

AccessibleProperties::AccessibleProperties()
{
    void *services = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                   &services)))
        m_services = static_cast<IAccPropServices *>(services);
}

AccessibleProperties::~AccessibleProperties()
{
    clearAll();
    if (m_services)
        m_services->Release();
}

void AccessibleProperties::setName(HWND window, const std::wstring &name)
{
    set(window, PROPID_ACC_NAME, name);
}

void AccessibleProperties::setDescription(HWND window, const std::wstring &description)
{
    set(window, PROPID_ACC_DESCRIPTION, description);
}

void AccessibleProperties::set(HWND window, const MSAAPROPID &property, const std::wstring &text)
{
    if (!m_services)
        return;
    if (SUCCEEDED(m_services->SetHwndPropStr(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, property,
                                             text.c_str())) &&
        std::find(m_annotated.begin(), m_annotated.end(), window) == m_annotated.end())
        m_annotated.push_back(window);
}

void AccessibleProperties::clearAll()
{
    if (!m_services)
        return;
    std::array<MSAAPROPID, 2> properties{PROPID_ACC_NAME, PROPID_ACC_DESCRIPTION};
    for (HWND window : m_annotated)
        m_services->ClearHwndProps(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, properties.data(),
                                   static_cast<int>(properties.size()));
    m_annotated.clear();
}

} // namespace runtime::win32
