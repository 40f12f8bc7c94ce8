# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# How the GoogleTest programs compile: each as a few large translation units
# (a unity build), over GoogleTest's headers precompiled once for all of them.
# The program's own libraries keep one object per source file, so that a
# change to one file of the program recompiles that file alone.
#
# The Qt test programs are one file each, and Qt Test defines each test
# folder's path as a macro, which GCC refuses in a header precompiled in
# another folder: a shared Qt header would never be used, and one per program
# would cost more than it saves.

# The precompiled header belongs to a small object library of its own that
# every GoogleTest program reuses, so it is built once per build folder.
set(_anchor ${CMAKE_BINARY_DIR}/precompiled/anchor.cpp)
file(CONFIGURE OUTPUT ${_anchor} CONTENT "// Only there to carry the test programs' precompiled headers.\n")

# The browser build compiles its own GoogleTest with emscripten's clang, whose
# precompiled headers this build does not use; its test programs are unity
# builds all the same.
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
        # Four files to a unit: a change to one test file still leaves the
        # rest of its program alone, and the two cores both have work.
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 4)
    endforeach()
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    foreach(subfolder IN LISTS subfolders)
        bremora_fast_test_builds(${subfolder})
    endforeach()
endfunction()
