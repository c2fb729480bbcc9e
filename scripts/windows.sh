#!/usr/bin/env bash
# Builds dms2dd for Windows into build-windows/: one native 32-bit exe per
# target, cross-compiled on Debian with MinGW-w64 (cmake/mingw-w64-i686.cmake),
# Release, warnings as errors, with the tests, which CTest runs under Wine:
#   ctest --test-dir build-windows --output-on-failure
# Installs what it needs first (scripts/setup.sh windows).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh windows
cmake -S . -B build-windows --toolchain cmake/mingw-w64-i686.cmake \
    -DCMAKE_BUILD_TYPE=Release -DDMS2DD_WERROR=ON -DBUILD_TESTING=ON
cmake --build build-windows -j"$(nproc)"
