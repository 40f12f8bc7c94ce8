# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# How the GoogleTest programs compile: one object per test file, over
# GoogleTest's headers precompiled once for all of them. Not as a unity build:
# CMake writes each unity source with the clone's own absolute paths, so a
# fresh clone in another folder took none of those compiles from ccache
# (about a minute and a half of every fresh clone's desktop and sanitizer
# builds). File by file, such a clone compiles nothing, and a change to one
# test file recompiles that file alone, as for the program's libraries.
#
# The Qt test programs get no precompiled header: they are one file each, and
# Qt's headers are about 2 s of a 4.6 s compile, so a cold build would save
# some 30 s of processor time and a fresh clone, whose compiles come from
# ccache, nothing; one header per program would cost more than it saves.

# The precompiled header belongs to a small object library of its own that
# every GoogleTest program reuses, so it is built once per build folder.
set(_anchor ${CMAKE_BINARY_DIR}/precompiled/anchor.cpp)
file(CONFIGURE OUTPUT ${_anchor} CONTENT "// Only there to carry the test programs' precompiled headers.\n")

# The browser build compiles its own GoogleTest with emscripten's clang, whose
# precompiled headers this build does not use.
if(TARGET GTest::gtest AND NOT EMSCRIPTEN)
    add_library(bremora_gtest_headers OBJECT ${_anchor})
    target_link_libraries(bremora_gtest_headers PRIVATE GTest::gtest)
    target_precompile_headers(bremora_gtest_headers PRIVATE
        <gtest/gtest.h> <functional> <map> <memory> <optional> <string> <vector>)
endif()

# Every executable below FOLDER that links GoogleTest.
function(bremora_fast_test_builds folder)
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(NOT type STREQUAL "EXECUTABLE")
            continue()
        endif()
        get_target_property(libraries ${target} LINK_LIBRARIES)
        if(NOT "GTest::gtest_main" IN_LIST libraries)
            continue()
        endif()
        if(TARGET bremora_gtest_headers)
            target_precompile_headers(${target} REUSE_FROM bremora_gtest_headers)
        endif()
    endforeach()
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    foreach(subfolder IN LISTS subfolders)
        bremora_fast_test_builds(${subfolder})
    endforeach()
endfunction()
