#include "runtime/win32/com_library.h"

#include <objbase.h>

namespace runtime::win32::com {
namespace {

using InitializeEx = HRESULT(WINAPI *)(void *, DWORD);
using Uninitialize = void(WINAPI *)();
using CreateInstance = HRESULT(WINAPI *)(REFCLSID, IUnknown *, DWORD, REFIID, void **);
using AllocStringLen = BSTR(WINAPI *)(const OLECHAR *, UINT);
using FreeString = void(WINAPI *)(BSTR);

// Looked up once each, on this one thread; a missing DLL stays missing.
HMODULE systemLibrary(const wchar_t *name)
{
    if (const HMODULE loaded = GetModuleHandleW(name))
        return loaded;
    return LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
}

template <typename Function>
Function function(const wchar_t *library, const char *name)
{
    const HMODULE module = systemLibrary(library);
    if (!module)
        return nullptr;
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

template <typename Function>
Function ole32(const char *name)
{
    return function<Function>(L"ole32.dll", name);
}

template <typename Function>
Function oleaut32(const char *name)
{
    return function<Function>(L"oleaut32.dll", name);
}

} // namespace

HRESULT initializeEx(void *reserved, DWORD mode)
{
    static const auto call = ole32<InitializeEx>("CoInitializeEx");
    return call ? call(reserved, mode) : E_NOTIMPL;
}

void uninitialize()
{
    static const auto call = ole32<Uninitialize>("CoUninitialize");
    if (call)
        call();
}

HRESULT createInstance(REFCLSID type, IUnknown *outer, DWORD context, REFIID interfaceId, void **object)
{
    static const auto call = ole32<CreateInstance>("CoCreateInstance");
    if (!call) {
        *object = nullptr;
        return REGDB_E_CLASSNOTREG;
    }
    return call(type, outer, context, interfaceId, object);
}

BSTR allocString(const wchar_t *text, UINT length)
{
    static const auto call = oleaut32<AllocStringLen>("SysAllocStringLen");
    return call ? call(text, length) : nullptr;
}

void freeString(BSTR text)
{
    static const auto call = oleaut32<FreeString>("SysFreeString");
    if (call && text)
        call(text);
}

Apartment::~Apartment()
{
    if (m_started)
        uninitialize();
}

bool Apartment::start()
{
    if (!m_tried) {
        m_tried = true;
        m_started = SUCCEEDED(initializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE));
    }
    return m_started;
}

} // namespace runtime::win32::com
