# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Fails unless the committed page is, byte for byte, the page this tree
# builds. The build is reproducible (the same sources give the same bytes in
# any folder), so nothing looser is needed.
#   cmake -DBUILT=<build-web>/bremora.html -DCOMMITTED=docs/bremora.html -P page_check.cmake
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${BUILT} ${COMMITTED} RESULT_VARIABLE differs)
if(differs)
    file(SIZE ${BUILT} built_size)
    if(EXISTS ${COMMITTED})
        file(SIZE ${COMMITTED} committed_size)
    else()
        set(committed_size "no file")
    endif()
    message(FATAL_ERROR "docs/bremora.html (${committed_size} bytes) is not the page this tree builds "
                        "(${built_size} bytes). Refresh it with:\n"
                        "  cmake --preset web && cmake --build --preset web --target docs_page")
endif()
message(STATUS "docs/bremora.html is the page this tree builds")
