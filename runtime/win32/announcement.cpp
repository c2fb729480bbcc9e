#include "runtime/announcement.h"

#include "runtime/win32/com_library.h"
#include "runtime/win32/utf16.h"

#include <windows.h>

#include <unknwn.h>

#include <string_view>

namespace runtime {
namespace {

// UI Automation's notification, where Windows has it (Windows 10 1709 on):
// looked up at run time, so that elsewhere nothing is told and nothing
// fails. The provider is handled as the IUnknown it is.
using ClientsAreListening = BOOL(WINAPI *)();
using HostProviderFromHwnd = HRESULT(WINAPI *)(HWND, IUnknown **);
using RaiseNotificationEvent = HRESULT(WINAPI *)(IUnknown *, int kind, int processing, BSTR text, BSTR activityId);

// NotificationKind_Other, and NotificationProcessing_All: told in turn,
// after what the screen reader is saying, none dropped.
constexpr int notificationKindOther = 4;
constexpr int notificationProcessingAll = 2;

template <typename Function>
Function automationFunction(HMODULE automation, const char *name)
{
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(automation, name)));
}

HMODULE automationCore()
{
    if (const HMODULE loaded = GetModuleHandleW(L"uiautomationcore.dll"))
        return loaded;
    return LoadLibraryExW(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
}

} // namespace

void announce(const std::string &text)
{
    const HWND window = GetActiveWindow();
    if (!window)
        return;
    const HMODULE automation = automationCore();
    if (!automation)
        return;
    const auto listening = automationFunction<ClientsAreListening>(automation, "UiaClientsAreListening");
    const auto hostProvider = automationFunction<HostProviderFromHwnd>(automation, "UiaHostProviderFromHwnd");
    const auto raise = automationFunction<RaiseNotificationEvent>(automation, "UiaRaiseNotificationEvent");
    // No screen reader listening: nothing to build, nothing to send.
    if (!listening || !hostProvider || !raise || !listening())
        return;
    IUnknown *provider = nullptr;
    if (FAILED(hostProvider(window, &provider)) || !provider)
        return;
    const std::wstring wide = win32::toUtf16(text);
    const BSTR spoken = win32::com::allocString(wide.data(), static_cast<UINT>(wide.size()));
    const std::wstring_view activityId = L"dms2dd";
    const BSTR activity = win32::com::allocString(activityId.data(), static_cast<UINT>(activityId.size()));
    if (spoken && activity)
        raise(provider, notificationKindOther, notificationProcessingAll, spoken, activity);
    win32::com::freeString(activity);
    win32::com::freeString(spoken);
    provider->Release();
}

} // namespace runtime
