// Looks at the running "Form1" window from outside, as a test asks, and
// prints the answer on standard output:
//   probe client        the client area's size: "W H"
//   probe origin        the client area's top-left corner on the screen: "X Y"
//   probe rect NAME     a control's rectangle in client pixels: "X Y W H"
//   probe text NAME     a control's text, UTF-8, as it is (no newline added)
//   probe length NAME   a control's text length in UTF-16 units
//   probe extent NAME   where an edit control lays its text out, by its own
//                       account (EM_POSFROMCHAR): "FIRST END WIDTH", the x
//                       of the first character and of the end of the text,
//                       and the width of the control's client area; the
//                       text shows whole when 0 <= FIRST and END <= WIDTH
//   probe line NAME     where an edit control lays its line of text out,
//                       by its own account (EM_GETRECT): "TOP BOTTOM HEIGHT",
//                       the line's top and bottom in pixels from the
//                       control's outer top edge, and the control's outer
//                       height
//   probe focus         the name of the control with the keyboard focus;
//                       nothing when the window's thread has no focus,
//                       "?" for a window that is not one of its controls
//   probe active        "yes" when the window is the foreground window
//   probe menu          the open pop-up menu's rectangle on the screen:
//                       "X Y W H", exit status 2 when none is open
//   probe clipboard     the text on the Windows clipboard, UTF-8, as a
//                       Windows program reads it
// A control is named as the tests name it ("Text1(0)", "Text2",
// "Command1") and found by its child ID, its 1-based place in the window's
// description. Exit status: 0 answered, 1 no window, 2 no such control,
// 3 the window did not answer within seconds, 64 usage.

#include "window/form1_description.h"

#include <windows.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <io.h>

namespace {

constexpr UINT answerLimitMs = 5000;

enum Status { answered = 0, noWindow = 1, noControl = 2, noAnswer = 3, usage = 64 };

std::string utf8(const std::wstring &text)
{
    if (text.empty())
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size, nullptr, nullptr);
    return out;
}

std::string nameOf(std::size_t position)
{
    const runtime::ControlDescription &control = window::form1Description.controls[position];
    return runtime::objectNameOf(control.name, control.index);
}

std::optional<int> childIdOf(const std::string &name)
{
    const auto &controls = window::form1Description.controls;
    for (std::size_t position = 0; position < controls.size(); ++position) {
        if (nameOf(position) == name)
            return static_cast<int>(position + 1);
    }
    return std::nullopt;
}

void print(const std::string &text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
}

int printText(HWND control, bool lengthOnly)
{
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(control, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, answerLimitMs, &length))
        return noAnswer;
    if (lengthOnly) {
        print(std::to_string(length) + "\n");
        return answered;
    }
    std::vector<wchar_t> buffer(length + 1, L'\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(control, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()),
                             SMTO_ABORTIFHUNG, answerLimitMs, &copied))
        return noAnswer;
    print(utf8(std::wstring(buffer.data(), copied)));
    return answered;
}

int printExtent(HWND control)
{
    DWORD_PTR length = 0;
    DWORD_PTR first = 0;
    DWORD_PTR end = 0;
    if (!SendMessageTimeoutW(control, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, answerLimitMs, &length) ||
        !SendMessageTimeoutW(control, EM_POSFROMCHAR, 0, 0, SMTO_ABORTIFHUNG, answerLimitMs, &first) ||
        !SendMessageTimeoutW(control, EM_POSFROMCHAR, length, 0, SMTO_ABORTIFHUNG, answerLimitMs, &end))
        return noAnswer;
    RECT client{};
    GetClientRect(control, &client);
    // The x is the low word, signed: a character scrolled off to the left
    // lies at a negative x.
    const auto x = [](DWORD_PTR position) { return static_cast<short>(LOWORD(position)); };
    print(std::to_string(x(first)) + " " + std::to_string(x(end)) + " " + std::to_string(client.right) + "\n");
    return answered;
}

int printLine(HWND control)
{
    RECT line{};
    if (!SendMessageTimeoutW(control, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&line), SMTO_ABORTIFHUNG,
                             answerLimitMs, nullptr))
        return noAnswer;
    RECT box{};
    GetWindowRect(control, &box);
    POINT client{0, 0};
    ClientToScreen(control, &client);
    const int offset = client.y - box.top;
    print(std::to_string(offset + line.top) + " " + std::to_string(offset + line.bottom) + " " +
          std::to_string(box.bottom - box.top) + "\n");
    return answered;
}

int printRect(HWND form, HWND control)
{
    RECT box{};
    GetWindowRect(control, &box);
    MapWindowPoints(HWND_DESKTOP, form, reinterpret_cast<POINT *>(&box), 2);
    print(std::to_string(box.left) + " " + std::to_string(box.top) + " " + std::to_string(box.right - box.left) +
          " " + std::to_string(box.bottom - box.top) + "\n");
    return answered;
}

int printFocus(HWND form)
{
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(form, nullptr), &info))
        return noAnswer;
    if (info.hwndFocus == nullptr) {
        print("\n");
        return answered;
    }
    const int id = GetParent(info.hwndFocus) == form ? GetDlgCtrlID(info.hwndFocus) : 0;
    const auto count = static_cast<int>(window::form1Description.controls.size());
    print((id >= 1 && id <= count ? nameOf(static_cast<std::size_t>(id - 1)) : std::string("?")) + "\n");
    return answered;
}

int printClipboard()
{
    // Another program may hold the clipboard open for a moment.
    bool opened = false;
    for (int attempt = 0; attempt < 50 && !(opened = OpenClipboard(nullptr)); ++attempt)
        Sleep(100);
    if (!opened)
        return noAnswer;
    std::wstring text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto *characters = static_cast<const wchar_t *>(GlobalLock(data))) {
            text = characters;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    print(utf8(text));
    return answered;
}

int printMenu()
{
    // The class every pop-up menu window has.
    HWND menu = FindWindowW(L"#32768", nullptr);
    if (menu == nullptr || !IsWindowVisible(menu))
        return noControl;
    RECT box{};
    GetWindowRect(menu, &box);
    print(std::to_string(box.left) + " " + std::to_string(box.top) + " " + std::to_string(box.right - box.left) +
          " " + std::to_string(box.bottom - box.top) + "\n");
    return answered;
}

int run(int argc, wchar_t **argv)
{
    if (argc < 2)
        return usage;
    const std::string command = utf8(argv[1]);
    const std::string name = argc > 2 ? utf8(argv[2]) : std::string();
    const bool needsName =
        command == "rect" || command == "text" || command == "length" || command == "extent" || command == "line";
    if (needsName != (argc == 3) || (!needsName && argc != 2))
        return usage;

    if (command == "clipboard")
        return printClipboard();
    if (command == "menu")
        return printMenu();

    HWND form = FindWindowW(nullptr, L"Form1");
    if (form == nullptr)
        return noWindow;

    if (command == "client" || command == "origin") {
        RECT client{};
        GetClientRect(form, &client);
        POINT corner{0, 0};
        ClientToScreen(form, &corner);
        print(command == "client" ? std::to_string(client.right) + " " + std::to_string(client.bottom) + "\n"
                                  : std::to_string(corner.x) + " " + std::to_string(corner.y) + "\n");
        return answered;
    }
    if (command == "focus")
        return printFocus(form);
    if (command == "active") {
        print(GetForegroundWindow() == form ? "yes\n" : "no\n");
        return answered;
    }
    if (!needsName)
        return usage;

    const std::optional<int> id = childIdOf(name);
    HWND control = id ? GetDlgItem(form, *id) : nullptr;
    if (control == nullptr)
        return noControl;
    if (command == "rect")
        return printRect(form, control);
    if (command == "extent")
        return printExtent(control);
    if (command == "line")
        return printLine(control);
    return printText(control, command == "length");
}

} // namespace

// Sees the screen in its real pixels, as the program and a screenshot do: a
// process that is not DPI aware is told every other window's coordinates
// scaled back to 96 DPI (Wine 10 does so, as Windows does).
static void seePhysicalPixels()
{
    using SetContext = BOOL(WINAPI *)(DPI_AWARENESS_CONTEXT);
    const HMODULE user32 = GetModuleHandleW(L"user32.dll");
    const auto setContext = user32 ? reinterpret_cast<SetContext>(reinterpret_cast<void (*)()>(
                                         GetProcAddress(user32, "SetProcessDpiAwarenessContext")))
                                   : nullptr;
    if (setContext)
        setContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
}

int wmain(int argc, wchar_t **argv)
{
    seePhysicalPixels();
    // The bytes as they are: no "\r\n" for "\n".
    _setmode(_fileno(stdout), _O_BINARY);
    const int status = run(argc, argv);
    if (status == usage)
        std::fputs("usage: probe client|origin|focus|active|menu|clipboard|rect NAME|text NAME|length NAME|extent NAME|line NAME\n", stderr);
    std::fflush(stdout);
    return status;
}
