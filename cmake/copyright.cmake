# The copyright line of LICENSE and the holder it names, for the places that
# show them outside the licence text (the exe's version resource, the
# installer's publisher), so that they cannot drift from it.
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE DMS2DD_COPYRIGHT REGEX "^Copyright " LIMIT_COUNT 1)
if(NOT DMS2DD_COPYRIGHT MATCHES "^Copyright \\(c\\) [0-9]+(-[0-9]+)? (.+)$")
    message(FATAL_ERROR "LICENSE has no line 'Copyright (c) YEAR HOLDER'")
endif()
set(DMS2DD_COPYRIGHT_HOLDER "${CMAKE_MATCH_2}")
