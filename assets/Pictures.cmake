# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Reads the picture manifest, the one place a picture is named. Sets
#   BREMORA_PICTURES_JSON  the manifest's path
#   BREMORA_PICTURES       the program's picture files, relative to assets/pictures,
#                          with their denser drawings (name@2x.gif, name@3x.gif)
#   BREMORA_DESKTOP_ICONS  "file;size" pairs of the desktop icons
# and bremora_write_picture_catalogue(OUTPUT) writes the C++ rows of the core's catalogue.
# With the tests, registers pictures_redrawn, which redraws every picture.
set(BREMORA_ASSETS_DIR ${CMAKE_CURRENT_LIST_DIR})
set(BREMORA_PICTURES_JSON ${CMAKE_CURRENT_LIST_DIR}/pictures.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${BREMORA_PICTURES_JSON})
file(READ ${BREMORA_PICTURES_JSON} _bremora_manifest)

set(BREMORA_PICTURES)
string(JSON _count LENGTH "${_bremora_manifest}" pictures)
math(EXPR _last "${_count} - 1")
# The densest drawing of picture i: 1 when only the 1x file exists.
function(_bremora_densest i out)
    string(JSON densities ERROR_VARIABLE none GET "${_bremora_manifest}" pictures ${i} densities)
    set(densest 1)
    if(NOT none)
        string(JSON count LENGTH "${densities}")
        math(EXPR last "${count} - 1")
        foreach(k RANGE ${last})
            string(JSON d GET "${densities}" ${k})
            if(d GREATER densest)
                set(densest ${d})
            endif()
        endforeach()
    endif()
    set(${out} ${densest} PARENT_SCOPE)
endfunction()

foreach(i RANGE ${_last})
    string(JSON _file GET "${_bremora_manifest}" pictures ${i} file)
    list(APPEND BREMORA_PICTURES ${_file})
    _bremora_densest(${i} _densest)
    if(_densest GREATER 1)
        foreach(_d RANGE 2 ${_densest})
            string(REGEX REPLACE "^(.*)(\\.[a-z]+)$" "\\1@${_d}x\\2" _dense ${_file})
            list(APPEND BREMORA_PICTURES ${_dense})
        endforeach()
    endif()
endforeach()

set(BREMORA_DESKTOP_ICONS)
string(JSON _count LENGTH "${_bremora_manifest}" desktopIcons)
math(EXPR _last "${_count} - 1")
foreach(i RANGE ${_last})
    string(JSON _file GET "${_bremora_manifest}" desktopIcons ${i} file)
    string(JSON _size GET "${_bremora_manifest}" desktopIcons ${i} size)
    list(APPEND BREMORA_DESKTOP_ICONS "${_file}" "${_size}")
endforeach()

function(bremora_write_picture_catalogue output)
    set(rows "// Generated from assets/pictures.json; do not edit.\n")
    string(JSON count LENGTH "${_bremora_manifest}" pictures)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
        set(row "")
        foreach(key file format width height words announcement)
            string(JSON value GET "${_bremora_manifest}" pictures ${i} ${key})
            if(key STREQUAL "width" OR key STREQUAL "height")
                string(APPEND row "${value}, ")
                if(key STREQUAL "height")
                    _bremora_densest(${i} densest)
                    string(APPEND row "${densest}, ")
                endif()
            else()
                string(REPLACE "\\" "\\\\" value "${value}")
                string(REPLACE "\"" "\\\"" value "${value}")
                string(APPEND row "\"${value}\", ")
            endif()
        endforeach()
        string(APPEND rows "CatalogueEntry{${row}},\n")
    endforeach()
    file(CONFIGURE OUTPUT ${output} CONTENT "${rows}" @ONLY)
endfunction()

# The committed pictures are what assets/draw_pictures.py draws, byte for byte.
# A check of the source tree, run once by the desktop build, whose packages
# bring Pillow; the sanitizer and browser builds have nothing to add.
if(BREMORA_TESTS AND BREMORA_WITH_QT AND NOT BREMORA_SANITIZE AND NOT EMSCRIPTEN)
    add_test(NAME pictures_redrawn
             COMMAND ${Python3_EXECUTABLE} -B -m pytest -q -p no:cacheprovider
                     ${BREMORA_ASSETS_DIR}/tests)
    set_tests_properties(pictures_redrawn PROPERTIES LABELS tree)
    bremora_quiet_time(20 pictures_redrawn)
endif()
