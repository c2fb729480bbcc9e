#include "runtime/win32/text_fit.h"

namespace runtime::win32 {

SIZE textExtent(HFONT font, std::wstring_view text)
{
    SIZE size{0, 0};
    const HDC screen = GetDC(nullptr);
    if (!screen)
        return size;
    const HGDIOBJ previous = SelectObject(screen, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen, &metrics);
    if (!text.empty())
        GetTextExtentPoint32W(screen, text.data(), static_cast<int>(text.size()), &size);
    // An italic bitmap face leans past its advance by its overhang.
    size.cx += metrics.tmOverhang;
    size.cy = metrics.tmHeight;
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    return size;
}

} // namespace runtime::win32
