#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace runtime::win32 {

// A GDI font or brush owned by one object and deleted with it (or when it
// is replaced). A control never owns the font or brush it is handed: the
// object that made it must outlive the control's use of it.
struct GdiObjectDeleter
{
    void operator()(void *object) const { DeleteObject(static_cast<HGDIOBJ>(object)); }
};
using OwnedFont = std::unique_ptr<std::remove_pointer_t<HFONT>, GdiObjectDeleter>;
using OwnedBrush = std::unique_ptr<std::remove_pointer_t<HBRUSH>, GdiObjectDeleter>;

} // namespace runtime::win32
