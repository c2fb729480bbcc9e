# GoogleTest, built here from the sources of Debian's googletest package, so
# that the Debian build and the Windows cross build run one version of the
# framework, compiled with the same compiler and flags as the tests using it.
# Gives the targets GTest::gtest and GTest::gtest_main.
include_guard(GLOBAL)

set(DMS2DD_GOOGLETEST_DIR /usr/src/googletest
    CACHE PATH "GoogleTest's sources (Debian package googletest)")
if(NOT EXISTS "${DMS2DD_GOOGLETEST_DIR}/googletest/CMakeLists.txt")
    message(FATAL_ERROR "No GoogleTest sources in ${DMS2DD_GOOGLETEST_DIR}: "
                        "install Debian's googletest package (scripts/setup.sh test)")
endif()

# Only the framework itself: no GoogleMock, nothing installed with the program.
set(BUILD_GMOCK OFF)
set(INSTALL_GTEST OFF)
add_subdirectory("${DMS2DD_GOOGLETEST_DIR}" "${PROJECT_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL SYSTEM)
# Plain C++: no moc, whatever the project sets up for Qt.
set_target_properties(gtest gtest_main PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
# The framework's own code is compiled with the project's warnings, but a
# newer compiler's complaint about it does not stop the build; its headers
# come in as system headers, so in the tests only their own code is held to
# the warnings.
target_compile_options(gtest PRIVATE -Wno-error)
target_compile_options(gtest_main PRIVATE -Wno-error)
