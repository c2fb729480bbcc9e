#include "runtime/win32/accessibility.h"

#include <algorithm>
#include <array>

namespace runtime::win32 {
namespace {

IAccPropServices *comServices()
{
    void *services = nullptr;
    if (FAILED(com::createInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                   &services)))
        return nullptr;
    return static_cast<IAccPropServices *>(services);
}

} // namespace

AccessibleProperties::AccessibleProperties(ServiceMaker makeService)
    : m_makeService(makeService ? makeService : comServices)
{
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
    if (m_started) {
        annotate(window, property, text);
        return;
    }
    // The last text kept for a property of a window is the one set.
    const auto same = std::find_if(m_pending.begin(), m_pending.end(), [&](const Pending &pending) {
        return pending.window == window && *pending.property == property;
    });
    if (same != m_pending.end())
        same->text = text;
    else
        m_pending.push_back(Pending{window, &property, text});
}

void AccessibleProperties::start()
{
    if (m_started)
        return;
    m_started = true;
    m_apartment.start();
    m_services = m_makeService();
    for (const Pending &pending : m_pending) {
        annotate(pending.window, *pending.property, pending.text);
        // Whoever read a shown control before it had its annotation hears
        // that its name or description changed.
        if (IsWindowVisible(pending.window))
            NotifyWinEvent(*pending.property == PROPID_ACC_NAME ? EVENT_OBJECT_NAMECHANGE
                                                                 : EVENT_OBJECT_DESCRIPTIONCHANGE,
                           pending.window, OBJID_CLIENT, CHILDID_SELF);
    }
    m_pending.clear();
}

void AccessibleProperties::annotate(HWND window, const MSAAPROPID &property, const std::wstring &text)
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
    m_pending.clear();
    if (!m_services)
        return;
    std::array<MSAAPROPID, 2> properties{PROPID_ACC_NAME, PROPID_ACC_DESCRIPTION};
    for (HWND window : m_annotated)
        m_services->ClearHwndProps(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, properties.data(),
                                   static_cast<int>(properties.size()));
    m_annotated.clear();
}

} // namespace runtime::win32
