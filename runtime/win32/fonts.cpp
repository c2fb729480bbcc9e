#include "runtime/win32/fonts.h"

#include "runtime/form_description.h"

#include <cmath>
#include <cwchar>
#include <initializer_list>

namespace runtime::win32 {
namespace {

constexpr double defaultPoints = 8.25;

// In order of preference. Every Windows has Microsoft Sans Serif and
// Terminal; Wine has neither, but ships MS Sans Serif and Tahoma, and finds
// the system's Courier.
constexpr std::initializer_list<const wchar_t *> sansSerifFaces{L"Microsoft Sans Serif", L"MS Sans Serif", L"Tahoma"};
constexpr std::initializer_list<const wchar_t *> terminalFaces{L"Terminal", L"Courier New", L"Courier"};

int CALLBACK faceFound(const LOGFONTW *, const TEXTMETRICW *, DWORD, LPARAM found)
{
    *reinterpret_cast<bool *>(found) = true;
    return 0;   // one is enough
}

bool installed(const wchar_t *face)
{
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    std::wcsncpy(wanted.lfFaceName, face, LF_FACESIZE - 1);
    bool found = false;
    if (const HDC screen = GetDC(nullptr)) {
        EnumFontFamiliesExW(screen, &wanted, &faceFound, reinterpret_cast<LPARAM>(&found), 0);
        ReleaseDC(nullptr, screen);
    }
    return found;
}

// The first face of the list the machine has; the last one otherwise, for
// the font mapper to stand in for.
const wchar_t *firstInstalled(std::initializer_list<const wchar_t *> faces)
{
    for (const wchar_t *face : faces) {
        if (installed(face))
            return face;
    }
    return *(faces.end() - 1);
}

} // namespace

double designedPoints(const FontDescription &description)
{
    return description.face.empty() ? defaultPoints : description.points;
}

LOGFONTW logFontFor(const FontDescription &description, unsigned dpi)
{
    LOGFONTW font{};
    const bool terminal = description.face == "Terminal";
    const wchar_t *face = terminal ? firstInstalled(terminalFaces) : firstInstalled(sansSerifFaces);
    std::wcsncpy(font.lfFaceName, face, LF_FACESIZE - 1);
    if (description.face.empty()) {
        font.lfWeight = FW_NORMAL;
        font.lfCharSet = DEFAULT_CHARSET;
    } else {
        font.lfWeight = description.weight;
        font.lfItalic = description.italic ? TRUE : FALSE;
        font.lfCharSet = static_cast<BYTE>(description.charset);
    }
    font.lfPitchAndFamily = static_cast<BYTE>(terminal ? (FIXED_PITCH | FF_MODERN) : (VARIABLE_PITCH | FF_SWISS));
    font.lfQuality = DEFAULT_QUALITY;
    setPoints(font, designedPoints(description), dpi);
    return font;
}

void setPoints(LOGFONTW &font, double points, unsigned dpi)
{
    // A negative height asks for the character height, without the
    // internal leading: the size in points as typographers count it.
    font.lfHeight = -static_cast<LONG>(std::lround(points * dpi / 72.0));
}

OwnedFont createFont(const LOGFONTW &font)
{
    return OwnedFont(CreateFontIndirectW(&font));
}

} // namespace runtime::win32
