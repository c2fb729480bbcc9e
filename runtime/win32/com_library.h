#pragma once

#include <windows.h>

#include <oaidl.h>

namespace runtime::win32::com {

// COM and its strings, from ole32.dll and oleaut32.dll loaded the first time
// one is asked for rather than by the exe's import table: a window shows
// without them, and Windows loads neither (nor rpcrt4 and the rest they
// bring) before main. Each answers as the function it stands for would when
// the DLL or the function is missing: a failure, and no string.
HRESULT initializeEx(void *reserved, DWORD mode);
void uninitialize();
HRESULT createInstance(REFCLSID type, IUnknown *outer, DWORD context, REFIID interfaceId, void **object);
BSTR allocString(const wchar_t *text, UINT length);
void freeString(BSTR text);

// COM on this thread from start() to the object's end.
class Apartment
{
public:
    Apartment() = default;
    ~Apartment();
    Apartment(const Apartment &) = delete;
    Apartment &operator=(const Apartment &) = delete;

    // Single-threaded, as windows need; true once COM runs on the thread.
    bool start();

private:
    bool m_tried = false;
    bool m_started = false;
};

} // namespace runtime::win32::com
