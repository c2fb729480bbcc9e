#include "runtime/win32/utf16.h"

#include <windows.h>

#include <climits>
#include <new>

namespace runtime::win32 {
namespace {

int lengthOf(std::size_t size)
{
    // The conversion functions count in int; no text of this program comes
    // near, and one that did could not be held twice anyway.
    if (size > static_cast<std::size_t>(INT_MAX))
        throw std::bad_alloc();
    return static_cast<int>(size);
}

} // namespace

std::wstring toUtf16(std::string_view text)
{
    if (text.empty())
        return {};
    const int length = lengthOf(text.size());
    const int wide = MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0);
    std::wstring result(static_cast<std::size_t>(wide), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), length, result.data(), wide);
    return result;
}

std::string toUtf8(std::wstring_view text)
{
    if (text.empty())
        return {};
    const int length = lengthOf(text.size());
    const int narrow = WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(narrow), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), length, result.data(), narrow, nullptr, nullptr);
    return result;
}

} // namespace runtime::win32
