#!/usr/bin/env bash
# Start-up and size of the Windows exe, under Wine. Builds the Windows
# benchmarks (a Release cross build with MinGW-w64, cmake/mingw-w64-i686.cmake),
# starts an Xvfb and a Wine prefix of its own, and starts the program and a
# bare Win32 window holding the same controls in turn, round after round
# (bench/windows/startup_bench_windows.cpp); prints one table: each figure
# beside its floor, the median of the rounds' ratios, and the exe's size, each
# with the goal for it.
#
#   bench/windows/run.sh             41 rounds
#   RUNS=11 bench/windows/run.sh     quicker, noisier
#   BUILD_DIR=... bench/windows/run.sh
#   NICE=0 bench/windows/run.sh      at the usual priority (default -10)
#
# One start under Wine varies by tens of milliseconds, and by hundreds on a
# machine busy with builds: hence many rounds, the ratio taken within each
# round, and the X server, the Wine server and the programs run at a higher
# priority than such builds (NICE, as root; otherwise they run at the usual
# one). Where the kernel groups processes by session (autogroup), the
# priority is the session's, given back on exit. The Wine prefix is kept in
# $BUILD_DIR/bench-wine-prefix; every run's figures go to
# $BUILD_DIR/bench/windows/startup_runs.log. Needs cmake, MinGW-w64, Wine and
# Xvfb (scripts/setup.sh windows installs them).
set -euo pipefail
cd "$(dirname "$0")/../.."

build=${BUILD_DIR:-build-bench-windows}
runs=${RUNS:-41}
jobs=$(nproc)
priority=(nice -n "${NICE:--10}")

# The toolchain is read when the build folder is first configured.
toolchain=()
[[ -e $build/CMakeCache.txt ]] || toolchain=(--toolchain cmake/mingw-w64-i686.cmake)
cmake -S . -B "$build" "${toolchain[@]}" \
    -DCMAKE_BUILD_TYPE=Release -DDMS2DD_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j"$jobs" --target dms2dd startup_probe startup_floor startup_bench >/dev/null

work=$(mktemp -d)
xvfb_pid=
export WINEPREFIX=$(cd "$build" && pwd)/bench-wine-prefix
export WINEARCH=win32
export WINEDEBUG=-all
# No offers to install Mono or Gecko; no debugger left waiting on a crash.
export WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d"
autogroup_nice=
watcher_pid=
cleanup() {
    if [[ -n $watcher_pid ]]; then
        kill "$watcher_pid" 2>/dev/null || true
        wait "$watcher_pid" 2>/dev/null || true
    fi
    wineserver -k 2>/dev/null || true
    if [[ -n $autogroup_nice ]]; then
        echo "$autogroup_nice" >/proc/self/autogroup 2>/dev/null || true
    fi
    if [[ -n $xvfb_pid ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
chmod 700 "$work"
export XDG_RUNTIME_DIR=$work

# Under autogroup a nice value weighs only against the same session's
# processes: the session's own nice value weighs against the others'.
if [[ -w /proc/self/autogroup ]]; then
    old_nice=$(sed -n 's/.* nice \(-\?[0-9]*\)$/\1/p' /proc/self/autogroup)
    if [[ -n $old_nice ]] && echo "${NICE:--10}" >/proc/self/autogroup 2>/dev/null; then
        autogroup_nice=$old_nice
    fi
fi

# An X server on the first free display of :91 to :95, a range kept clear of
# other users of this machine.
display=
for number in 91 92 93 94 95; do
    [[ -e /tmp/.X$number-lock || -e /tmp/.X11-unix/X$number ]] && continue
    "${priority[@]}" Xvfb ":$number" -nolisten tcp -screen 0 1280x1024x24 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [[ -e /tmp/.X11-unix/X$number ]] && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    if [[ -e /tmp/.X11-unix/X$number ]] && kill -0 "$xvfb_pid" 2>/dev/null; then
        display=:$number
        break
    fi
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
done
if [[ -z $display ]]; then
    echo "no X server could start on :91 to :95:" >&2
    cat "$work/xvfb.log" >&2 2>/dev/null || true
    exit 1
fi
export DISPLAY=$display

# The prefix is made once and kept in the build folder; its server then runs
# for the whole measurement, so that every start is a process start and not
# the boot of a prefix.
made=$WINEPREFIX/.made-by-bench
if [[ ! -e $made ]]; then
    echo "making the Wine prefix..." >&2
    rm -rf "$WINEPREFIX"
    wineboot --init >"$work/wineboot.log" 2>&1 || { cat "$work/wineboot.log" >&2; exit 1; }
    wineserver --wait
    touch "$made"
fi
# A server left running by an interrupted run is ended first: this one is
# started at the priority chosen here.
wineserver -k 2>/dev/null || true
"${priority[@]}" wineserver -p
# The server, and the services Wine starts for the prefix (explorer.exe,
# services.exe...), each leave this session for one of their own: under
# autogroup each is given the same priority there, once it has its session,
# by a watcher that runs while they may appear.
declare -A raised=()
raise_wine_sessions() {
    local dir pid stat fields environ
    for dir in /proc/[0-9]*; do
        pid=${dir#/proc/}
        [[ -n ${raised[$pid]:-} ]] && continue
        # The session is the fourth field after the parenthesised name.
        read -r stat 2>/dev/null <"$dir/stat" || continue
        read -r -a fields <<<"${stat##*) }"
        [[ ${fields[3]:-} == "$pid" ]] || continue
        mapfile -d "" environ 2>/dev/null <"$dir/environ" || continue
        [[ " ${environ[*]} " == *" WINEPREFIX=$WINEPREFIX "* ]] || continue
        echo "${NICE:--10}" >"$dir/autogroup" 2>/dev/null || true
        raised[$pid]=1
    done
}
if [[ -n $autogroup_nice ]]; then
    while sleep 0.5; do raise_wine_sessions; done &
    watcher_pid=$!
fi

bench_dir=$build/bench/windows
results=$work/results
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
echo "start-up under Wine, $runs rounds..." >&2
if ! (cd "$bench_dir" && "${priority[@]}" wine startup_bench.exe startup_probe.exe startup_floor.exe "$runs") \
    >"$results" 2>"$bench_dir/startup_runs.log"; then
    tail -n 5 "$bench_dir/startup_runs.log" >&2
    exit 1
fi

load_after=$(cut -d' ' -f1-3 /proc/loadavg)
if [[ -n $watcher_pid ]]; then
    kill "$watcher_pid" 2>/dev/null || true
    wait "$watcher_pid" 2>/dev/null || true
    watcher_pid=
fi

# The exe as the Release build makes it, and what stripping its symbols
# would leave.
exe=$build/app/dms2dd.exe
i686-w64-mingw32-strip -o "$work/stripped.exe" "$exe"
echo "size|$(stat -c %s "$exe")|$(stat -c %s "$work/stripped.exe")" >>"$results"

awk -F'|' '
    BEGIN {
        goal["start-up time (ms)"] = 1.05
        goal["start-up from process creation (ms)"] = 1.05
        line = "-------------------------------------+----------+----------+-------+---------+-----"
        printf "%-37s| %-9s| %-9s| %-6s| %-8s| %s\n", "figure (medians)", "ours", "floor", "ratio", "goal", "met"
        print line
    }
    $1 == "result" {
        if ($2 in goal)
            printf "%-37s| %-9s| %-9s| %-6.3f| <= %-5.2f| %s\n", $2, $3, $4, $5, goal[$2], ($5 <= goal[$2]) ? "yes" : "NO"
        else
            printf "%-37s| %-9s| %-9s| %-6.3f| %-8s| \n", $2, $3, $4, $5, "-"
    }
    $1 == "spread" { spread[++spreads] = sprintf("  %-35s %s-%s | %s-%s | %s-%s", $2, $3, $4, $5, $6, $7, $8) }
    $1 == "size" { bytes = $2; stripped = $3 }
    END {
        print ""
        print "middle half of the runs (quartiles): ours | floor | ratio"
        for (i = 1; i <= spreads; ++i)
            print spread[i]
        print ""
        printf "exe size as built:  %d bytes (%.1f KB, 1 KB = 1024 bytes), %s; goal < 500 KB: %s\n", bytes,
            bytes / 1024, (bytes == stripped) ? "stripped by the build" : "not stripped by the build",
            (bytes < 500 * 1024) ? "met" : "NOT met"
        if (bytes != stripped)
            printf "exe size stripped:  %d bytes (%.1f KB) with i686-w64-mingw32-strip; goal < 500 KB: %s\n",
                stripped, stripped / 1024, (stripped < 500 * 1024) ? "met" : "NOT met"
    }' "$results"
echo "machine: $(nproc) processors, load average $load_before before and $load_after after; $(wine --version)"
echo "each run: $bench_dir/startup_runs.log"
