#include "runtime/platform_services.h"

#include "runtime/error_report.h"
#include "runtime/win32/utf16.h"

#include <windows.h>

#include <array>
#include <cstdlib>
#include <string>

namespace runtime {
namespace {

// The caption of the error box: the program's file name without ".exe".
std::wstring programName()
{
    std::array<wchar_t, MAX_PATH> path{};
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    std::wstring name(path.data(), length);
    if (const auto slash = name.find_last_of(L"\\/"); slash != std::wstring::npos)
        name.erase(0, slash + 1);
    if (const auto dot = name.rfind(L'.'); dot != std::wstring::npos && dot > 0)
        name.erase(dot);
    return name;
}

} // namespace

char decimalSeparator()
{
    std::array<wchar_t, 8> separator{};
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator.data(),
                        static_cast<int>(separator.size())) > 0 &&
        std::wstring(separator.data()) == L",")
        return ',';
    return '.';
}

void showErrorReportAndEnd(const ErrorReport &report)
{
    const std::wstring text = win32::toUtf16(errorReportText(report));
    const HWND owner = GetActiveWindow();
    MessageBoxW(owner, text.c_str(), programName().c_str(),
                MB_OK | MB_ICONERROR | MB_SETFOREGROUND | (owner ? 0u : static_cast<UINT>(MB_TASKMODAL)));
    // The failed handler may have left the window half updated: end at once,
    // without running it any further.
    std::_Exit(EXIT_FAILURE);
}

void queueTabKeystroke()
{
    // One press and release of Tab, into the input stream: it reaches the
    // focused control once the running handler has returned and the window
    // reads its next message, and the dialog manager moves the focus on.
    std::array<INPUT, 2> keystroke{};
    for (INPUT &input : keystroke) {
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = VK_TAB;
        input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(VK_TAB, MAPVK_VK_TO_VSC));
    }
    keystroke[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(static_cast<UINT>(keystroke.size()), keystroke.data(), sizeof(INPUT));
}

} // namespace runtime
