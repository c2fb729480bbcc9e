// Linked into a Windows program, hooks in from outside while static objects
// are built: once the first visible top-level window and every visible
// control in it have painted their first frame, writes when that happened
// and the process's peak working set so far, and ends the process. The
// program itself is left as it is.
//
// Output, one line on standard output (times are system times, 100 ns units
// since 1601, so that the process that started the program can set its own
// start time against them):
//   first_frame created=<process created> static_init=<before main>
//               paint=<window's first paint> frame=<whole frame painted>
//               peak_working_set_kb=<peak>
// The same line goes to the file DMS2DD_FIRST_FRAME_FILE names, if set.

#include <windows.h>

#include <psapi.h>

#include <charconv>
#include <cstdint>
#include <string>

namespace {

std::uint64_t ticksOf(const FILETIME &time)
{
    return (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

std::uint64_t systemTimeNow()
{
    FILETIME now;
    GetSystemTimePreciseAsFileTime(&now);
    return ticksOf(now);
}

// A message of our own, posted after each paint of the watched window or
// one of its controls: it comes out of the queue once that paint has
// returned, and before any later paint (posted messages go first).
const UINT paintDoneMessage = RegisterWindowMessageW(L"dms2dd.bench.paint_done");

HWND watchedWindow = nullptr;
std::uint64_t firstPaint = 0;

bool needsPaint(HWND window)
{
    return IsWindowVisible(window) && GetUpdateRect(window, nullptr, FALSE);
}

BOOL CALLBACK findUnpainted(HWND child, LPARAM found)
{
    if (!needsPaint(child))
        return TRUE;
    *reinterpret_cast<bool *>(found) = true;
    return FALSE;
}

bool wholeFramePainted()
{
    if (needsPaint(watchedWindow))
        return false;
    bool unpainted = false;
    EnumChildWindows(watchedWindow, findUnpainted, reinterpret_cast<LPARAM>(&unpainted));
    return !unpainted;
}

void append(std::string &line, const char *name, std::uint64_t value)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    line += ' ';
    line += name;
    line += '=';
    line.append(digits, end);
}

[[noreturn]] void reportAndEnd(std::uint64_t staticInit)
{
    const std::uint64_t frame = systemTimeNow();
    FILETIME created{}, exited{}, kernel{}, user{};
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof memory;
    K32GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory);

    std::string line = "first_frame";
    append(line, "created", ticksOf(created));
    append(line, "static_init", staticInit);
    append(line, "paint", firstPaint);
    append(line, "frame", frame);
    append(line, "peak_working_set_kb", memory.PeakWorkingSetSize / 1024);
    line += '\n';

    DWORD written = 0;
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    if (out != nullptr && out != INVALID_HANDLE_VALUE)
        WriteFile(out, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    wchar_t path[MAX_PATH];
    const DWORD length = GetEnvironmentVariableW(L"DMS2DD_FIRST_FRAME_FILE", path, MAX_PATH);
    if (length > 0 && length < MAX_PATH) {
        const HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
            CloseHandle(file);
        }
    }
    // Nothing of the program runs after its first frame: no teardown to time.
    TerminateProcess(GetCurrentProcess(), 0);
    ExitProcess(0);
}

const std::uint64_t staticInitTime = systemTimeNow();

// A paint of any window of this thread: the first visible top-level window
// to paint is the one watched, and each paint in it is followed by a check.
void notePaint(HWND window)
{
    const HWND root = GetAncestor(window, GA_ROOT);
    if (watchedWindow == nullptr) {
        if (root == nullptr || !IsWindowVisible(root))
            return;
        watchedWindow = root;
        firstPaint = systemTimeNow();
    }
    if (root == watchedWindow)
        PostThreadMessageW(GetCurrentThreadId(), paintDoneMessage, 0, 0);
}

// Paints sent straight to the window procedure (UpdateWindow, RedrawWindow).
LRESULT CALLBACK afterSentMessage(int code, WPARAM wParam, LPARAM lParam)
{
    const auto *sent = reinterpret_cast<const CWPRETSTRUCT *>(lParam);
    if (code == HC_ACTION && sent->message == WM_PAINT)
        notePaint(sent->hwnd);
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Paints taken from the queue, and our own check message, which the program
// then sees as WM_NULL.
LRESULT CALLBACK onQueuedMessage(int code, WPARAM wParam, LPARAM lParam)
{
    auto *message = reinterpret_cast<MSG *>(lParam);
    if (code == HC_ACTION && wParam == PM_REMOVE) {
        if (message->message == WM_PAINT) {
            notePaint(message->hwnd);
        } else if (message->message == paintDoneMessage && message->hwnd == nullptr) {
            message->message = WM_NULL;
            if (watchedWindow != nullptr && wholeFramePainted())
                reportAndEnd(staticInitTime);
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

struct PaintHooks
{
    PaintHooks()
    {
        SetWindowsHookExW(WH_CALLWNDPROCRET, afterSentMessage, nullptr, GetCurrentThreadId());
        SetWindowsHookExW(WH_GETMESSAGE, onQueuedMessage, nullptr, GetCurrentThreadId());
    }
};

const PaintHooks paintHooks;

} // namespace
