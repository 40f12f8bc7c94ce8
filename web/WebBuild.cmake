# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Settings of the browser build (emcmake cmake ...), included by the root
# CMakeLists.txt before any target: the same core, documents and headless
# tests, compiled to WebAssembly and run under Node.js; no Qt.

set(BREMORA_WITH_QT OFF CACHE BOOL "The browser build has no Qt" FORCE)

# The core reports run-time errors as C++ exceptions, which emscripten leaves
# off unless asked, in every object and at the link.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# The page is one file to download: optimised across every library at the
# link, which takes a quarter off the WebAssembly.
add_compile_options(-flto)
add_link_options(-flto)

# emcc runs parts of itself under Node.js and finds their modules through
# NODE_PATH, which a Node.js not from Debian does not know; every compile and
# link is started with it, whatever the calling shell has.
set(BREMORA_NODE_PATH /usr/share/nodejs CACHE PATH "Where emscripten's JavaScript modules are")
# A compile repeated in another clone comes from ccache, as on the desktop:
# emcc is started through it like any compiler.
find_program(BREMORA_CCACHE ccache)
set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${BREMORA_NODE_PATH} ${BREMORA_CCACHE})
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${BREMORA_NODE_PATH})

# Tests run under Node.js. From version 18 on, Node's own fetch confuses the
# loader that emscripten 3.1.6 writes, so it is switched off.
find_program(BREMORA_NODE NAMES node nodejs REQUIRED)
execute_process(COMMAND ${BREMORA_NODE} --version OUTPUT_VARIABLE node_version OUTPUT_STRIP_TRAILING_WHITESPACE)
string(REGEX MATCH "^v([0-9]+)" node_major "${node_version}")
if(CMAKE_MATCH_1 GREATER_EQUAL 18)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${BREMORA_NODE} --no-experimental-fetch)
else()
    set(CMAKE_CROSSCOMPILING_EMULATOR ${BREMORA_NODE})
endif()

# A test program exits with its own status, its output flushed, and may grow
# its memory like a desktop one. It is linked at -O1, not at the page's -Os:
# its size does not matter, and the whole-program optimisation at the link
# took twice as long (38 s against 19 s for the core's tests).
set(BREMORA_WASM_TEST_LINK_OPTIONS -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1 -O1)

# Header-only fast_float from Debian, seen through a folder of its own: adding
# /usr/include itself would mix the host's C library into the WebAssembly one.
find_file(BREMORA_FAST_FLOAT_DIR fast_float PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH REQUIRED)
set(fast_float_link ${CMAKE_BINARY_DIR}/web-include/fast_float)
if(NOT EXISTS ${fast_float_link})
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/web-include)
    file(CREATE_LINK ${BREMORA_FAST_FLOAT_DIR} ${fast_float_link} SYMBOLIC)
endif()
include_directories(SYSTEM ${CMAKE_BINARY_DIR}/web-include)

# GoogleTest compiled from Debian's sources; they name their targets
# GTest::gtest and GTest::gtest_main as find_package does.
set(BREMORA_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources (Debian's googletest package)")
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
add_subdirectory(${BREMORA_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
target_link_options(gtest_main INTERFACE ${BREMORA_WASM_TEST_LINK_OPTIONS})
