// Start-up on Windows of the real program against the bare-window floor:
// starts each in turn (ABBA order, so neither always goes first) as a
// desktop starts a program, with CreateProcess, takes the time from just
// before that call to the program's first painted frame, and its peak
// working set at that point, and prints the medians and the median of the
// per-round ratios (each round runs both, one right after the other, so the
// ratio holds even while the machine's load drifts).
//
//   startup_bench PROBE.exe FLOOR.exe [RUNS]
//
// Both programs carry first_paint_probe.cpp. Prints
//   result|start-up time (ms)|<probe>|<floor>|<ratio>
//   result|start-up from process creation (ms)|<probe>|<floor>|<ratio>
//   result|start-up peak working set (MiB)|<probe>|<floor>|<ratio>
//   spread|<figure>|<probe low>|<probe high>|<floor low>|<floor high>|<ratio low>|<ratio high>
// (spreads are the quartiles) and each run on stderr.

#include "../median.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int warmUpRounds = 2;
constexpr int defaultRuns = 41;
constexpr DWORD firstFrameTimeoutMs = 30'000;
// Lets the previous run's teardown (the process's, the Wine server's and
// the X server's) finish before the next start.
constexpr DWORD settleMs = 200;

struct StartUp
{
    double fromSpawnMs;
    double fromCreationMs;
    double peakMiB;
    // Where the time went: up to the program's static initialisation (the
    // loader and Windows' DLLs), from there to the window's first paint,
    // and the paints of its controls.
    double beforeMainMs;
    double toFirstPaintMs;
    double paintingMs;
};

std::uint64_t systemTimeNow()
{
    FILETIME now;
    GetSystemTimePreciseAsFileTime(&now);
    return (static_cast<std::uint64_t>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
}

std::optional<std::uint64_t> field(const std::string &line, const std::string &name)
{
    const std::size_t at = line.find(" " + name + "=");
    if (at == std::string::npos)
        return std::nullopt;
    return std::strtoull(line.c_str() + at + name.size() + 2, nullptr, 10);
}

// Runs one program to its first frame, its standard output into a pipe.
std::optional<StartUp> startOnce(const std::string &program)
{
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inheritable, 0))
        return std::nullopt;
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);

    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = writeEnd;
    startup.hStdError = writeEnd;
    PROCESS_INFORMATION process{};
    std::string commandLine = "\"" + program + "\"";

    const std::uint64_t spawned = systemTimeNow();
    const BOOL started = CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                        nullptr, &startup, &process);
    CloseHandle(writeEnd);
    if (!started) {
        CloseHandle(readEnd);
        return std::nullopt;
    }
    CloseHandle(process.hThread);
    if (WaitForSingleObject(process.hProcess, firstFrameTimeoutMs) != WAIT_OBJECT_0) {
        TerminateProcess(process.hProcess, 1);
        WaitForSingleObject(process.hProcess, INFINITE);
    }
    CloseHandle(process.hProcess);

    // The program has ended: its line is in the pipe, if it wrote one.
    std::string output;
    char buffer[512];
    DWORD got = 0;
    while (ReadFile(readEnd, buffer, sizeof buffer, &got, nullptr) && got > 0)
        output.append(buffer, got);
    CloseHandle(readEnd);

    const auto created = field(output, "created");
    const auto staticInit = field(output, "static_init");
    const auto paint = field(output, "paint");
    const auto frame = field(output, "frame");
    const auto peakKb = field(output, "peak_working_set_kb");
    if (!created || !staticInit || !paint || !frame || !peakKb || *frame < spawned)
        return std::nullopt;
    // System times count in 100 ns.
    const auto ms = [](std::uint64_t from, std::uint64_t to) {
        return static_cast<double>(static_cast<std::int64_t>(to - from)) / 1e4;
    };
    return StartUp{ms(spawned, *frame),          ms(*created, *frame),    static_cast<double>(*peakKb) / 1024.0,
                   ms(spawned, *staticInit), ms(*staticInit, *paint), ms(*paint, *frame)};
}

// The value a quarter of the way into the sorted samples (q = 1) or three
// quarters (q = 3): the spread that half the runs fall within.
double quartile(std::vector<double> samples, int q)
{
    std::sort(samples.begin(), samples.end());
    const std::size_t at = (samples.size() - 1) * static_cast<std::size_t>(q) / 4;
    return samples[at];
}

struct Figure
{
    const char *name;
    std::vector<double> values[2];
    std::vector<double> ratios;

    void add(double probe, double floor)
    {
        values[0].push_back(probe);
        values[1].push_back(floor);
        ratios.push_back(probe / floor);
    }

    void print() const
    {
        std::printf("result|%s|%.1f|%.1f|%.3f\n", name, median(values[0]), median(values[1]), median(ratios));
        std::printf("spread|%s|%.1f|%.1f|%.1f|%.1f|%.3f|%.3f\n", name, quartile(values[0], 1),
                    quartile(values[0], 3), quartile(values[1], 1), quartile(values[1], 3), quartile(ratios, 1),
                    quartile(ratios, 3));
    }
};

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PROBE.exe FLOOR.exe [RUNS]\n", argv[0]);
        return 2;
    }
    const std::string programs[2] = {argv[1], argv[2]};
    const int runs = argc > 3 ? std::atoi(argv[3]) : defaultRuns;
    if (runs < 1) {
        std::fprintf(stderr, "RUNS must be at least 1\n");
        return 2;
    }

    Figure fromSpawn{"start-up time (ms)", {}, {}};
    Figure fromCreation{"start-up from process creation (ms)", {}, {}};
    Figure peak{"start-up peak working set (MiB)", {}, {}};
    for (int round = 0; round < warmUpRounds + runs; ++round) {
        StartUp runsOf[2]{};
        for (int turn = 0; turn < 2; ++turn) {
            const int which = (round % 2 == 0) ? turn : 1 - turn;
            Sleep(settleMs);
            const std::optional<StartUp> run = startOnce(programs[which]);
            if (!run) {
                std::fprintf(stderr, "%s showed no first frame (is DISPLAY set?)\n", programs[which].c_str());
                return 1;
            }
            std::fprintf(stderr,
                         "%s%s: %.1f ms (%.1f ms from creation; before main %.1f, to first paint %.1f, painting "
                         "%.1f), %.1f MiB\n",
                         round < warmUpRounds ? "(warm-up) " : "", programs[which].c_str(), run->fromSpawnMs,
                         run->fromCreationMs, run->beforeMainMs, run->toFirstPaintMs, run->paintingMs, run->peakMiB);
            runsOf[which] = *run;
        }
        if (round >= warmUpRounds) {
            fromSpawn.add(runsOf[0].fromSpawnMs, runsOf[1].fromSpawnMs);
            fromCreation.add(runsOf[0].fromCreationMs, runsOf[1].fromCreationMs);
            peak.add(runsOf[0].peakMiB, runsOf[1].peakMiB);
        }
    }
    fromSpawn.print();
    fromCreation.print();
    peak.print();
    return 0;
}
