# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# bremora_pytest_tests(PREFIX <prefix> FOLDER <folder> [ARGS <pytest options>...]
#                      [WRAPPED <file>... WRAPPER <command>...] [PROPERTIES <ctest properties>...])
#
# One ctest test per test function of every test_*.py in FOLDER, found when
# ctest starts, as gtest_discover_tests finds a GoogleTest program's tests: a
# new file or function runs without any list to edit. Each is named
# <prefix>_<file>_<function> without their test_ prefixes (test_page.py's
# test_menu is web_page_menu), runs in its own pytest (so in its own browser,
# side by side under ctest -j), and has the time limit of the quiet time its
# @pytest.mark.quiet_seconds(n) gives, 25 s where it has none. The files of
# WRAPPED run inside WRAPPER (a private X screen). A folder whose collection
# fails or finds nothing gives a failing test, never an empty run.
function(bremora_pytest_tests)
    cmake_parse_arguments(arg "" "PREFIX;FOLDER" "ARGS;WRAPPED;WRAPPER;PROPERTIES" ${ARGN})
    set(include ${CMAKE_CURRENT_BINARY_DIR}/${arg_PREFIX}_pytest_tests.cmake)
    set(script "# Written by bremora_pytest_tests (cmake/PytestTests.cmake).\n")
    foreach(variable PREFIX FOLDER ARGS WRAPPED WRAPPER PROPERTIES)
        string(APPEND script "set(${variable} [==[${arg_${variable}}]==])\n")
    endforeach()
    string(APPEND script "set(PYTHON [==[${Python3_EXECUTABLE}]==])\n")
    string(APPEND script "set(TIMEOUT_FACTOR ${BREMORA_TIMEOUT_FACTOR})\n")
    string(APPEND script "set(CMAKE [==[${CMAKE_COMMAND}]==])\n")
    if(BREMORA_SANITIZE)
        string(APPEND script "set(SANITIZE ON)\n")
    endif()
    string(APPEND script "cmake_policy(PUSH)\ncmake_policy(SET CMP0057 NEW)\n")
    string(APPEND script "include([==[${PROJECT_SOURCE_DIR}/cmake/PytestDiscover.cmake]==])\n")
    string(APPEND script "cmake_policy(POP)\n")
    file(WRITE ${include} "${script}")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include})
endfunction()
