# Cross build for Windows: one native 32-bit exe, made on Debian with
# MinGW-w64 (posix threads) and run under Wine by CTest.
#   cmake -S . -B build-windows --toolchain cmake/mingw-w64-i686.cmake
# scripts/windows.sh installs what it needs and builds.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_VERSION 10)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(mingw_triplet i686-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triplet}-windres)

# Libraries and headers come from the MinGW-w64 tree only; programs run
# during the build (git, Python) are the build machine's.
set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The exe carries its C and C++ runtimes and winpthread within it: nothing
# but Windows' own DLLs needs to stand beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# CTest runs each test exe under Wine, in a Wine prefix of the build folder's.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/run-under-wine.sh ${CMAKE_BINARY_DIR}/wine-prefix)
