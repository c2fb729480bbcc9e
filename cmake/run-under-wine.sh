#!/usr/bin/env bash
# Runs a Windows program under Wine and ends with its exit status: CTest's
# emulator in the Windows build (cmake/mingw-w64-i686.cmake).
#   cmake/run-under-wine.sh PREFIX PROGRAM.exe [ARGUMENT...]
# PREFIX is the build folder's own 32-bit Wine prefix, made on first use. Tests
# started together (ctest -j) wait for the one that makes it; a prefix whose
# making was cut short is made again. Wine's debug output, and its offers to
# install Mono and Gecko, are off.
set -euo pipefail

if [[ $# -lt 2 ]]; then
    echo "usage: run-under-wine.sh PREFIX PROGRAM.exe [ARGUMENT...]" >&2
    exit 2
fi
prefix=$1
shift
if ! command -v wine >/dev/null; then
    echo "run-under-wine.sh: no wine; scripts/setup.sh windows installs it" >&2
    exit 1
fi

export WINEPREFIX=$prefix
export WINEARCH=win32
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="

made=$prefix/.made-by-run-under-wine
if [[ ! -e $made ]]; then
    mkdir -p "$(dirname "$prefix")"
    exec 9>"$prefix.lock"
    flock 9
    if [[ ! -e $made ]]; then
        rm -rf "$prefix"
        if ! wineboot --init >"$prefix.log" 2>&1 || ! wineserver --wait; then
            cat "$prefix.log" >&2
            echo "run-under-wine.sh: could not make the Wine prefix $prefix" >&2
            exit 1
        fi
        touch "$made" # only once the registry is on disk
    fi
    exec 9>&-
fi

exec wine "$@"
