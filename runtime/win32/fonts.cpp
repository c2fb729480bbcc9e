#include "runtime/win32/fonts.h"

#include "runtime/form_description.h"

#include <cmath>
#include <cwchar>
#include <initializer_list>

namespace runtime::win32 {
namespace {

constexpr double defaultPoints = 8.25;

// A face the window may draw with, in order of preference.
struct Face
{
    const wchar_t *name;
    // Text is fitted to its box by drawing it smaller, which a bitmap face
    // cannot do at every size: a bitmap face is taken only where it is the
    // face the design names and every Windows has it (Terminal).
    bool bitmapAccepted;
};

// Every Windows has Microsoft Sans Serif and Terminal. Wine has neither;
// where it runs on a Linux desktop it finds the system's Liberation faces,
// which the Debian window draws with too (metrics of Arial and Courier New).
// Failing those, Wine's own Tahoma, and MS Sans Serif, whose bitmaps the font
// mapper prefers to its outlines and which therefore comes last.
constexpr std::initializer_list<Face> sansSerifFaces{
    {L"Microsoft Sans Serif", false}, {L"Liberation Sans", false}, {L"Tahoma", false}, {L"MS Sans Serif", false}};
constexpr std::initializer_list<Face> terminalFaces{
    {L"Terminal", true}, {L"Courier New", false}, {L"Liberation Mono", false}};

struct Search
{
    bool bitmapAccepted;
    bool found;
};

int CALLBACK faceFound(const LOGFONTW *, const TEXTMETRICW *, DWORD fontType, LPARAM search)
{
    auto *wanted = reinterpret_cast<Search *>(search);
    if (wanted->bitmapAccepted || (fontType & TRUETYPE_FONTTYPE)) {
        wanted->found = true;
        return 0;   // one is enough
    }
    return 1;
}

bool installed(const Face &face)
{
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    std::wcsncpy(wanted.lfFaceName, face.name, LF_FACESIZE - 1);
    Search search{face.bitmapAccepted, false};
    if (const HDC screen = GetDC(nullptr)) {
        EnumFontFamiliesExW(screen, &wanted, &faceFound, reinterpret_cast<LPARAM>(&search), 0);
        ReleaseDC(nullptr, screen);
    }
    return search.found;
}

// The first face of the list the machine has; none (an empty name, which
// leaves the choice to the font mapper by pitch and family) otherwise.
const wchar_t *firstInstalled(std::initializer_list<Face> faces)
{
    for (const Face &face : faces) {
        if (installed(face))
            return face.name;
    }
    return L"";
}

// Each list is looked up once a run: every control of a face gets the same
// answer, and each lookup enumerates the system's fonts, a cost paid before
// the window's first frame.
const wchar_t *sansSerifFace()
{
    static const wchar_t *const face = firstInstalled(sansSerifFaces);
    return face;
}

const wchar_t *terminalFace()
{
    static const wchar_t *const face = firstInstalled(terminalFaces);
    return face;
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
    const wchar_t *face = terminal ? terminalFace() : sansSerifFace();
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
