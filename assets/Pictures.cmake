# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Reads the picture manifest, the one place a picture is named. Sets
#   BREMORA_PICTURES_JSON  the manifest's path
#   BREMORA_PICTURES       the program's picture files, relative to assets/pictures
#   BREMORA_DESKTOP_ICONS  "file;size" pairs of the desktop icons
# and bremora_write_picture_catalogue(OUTPUT) writes the C++ rows of the core's catalogue.
set(BREMORA_ASSETS_DIR ${CMAKE_CURRENT_LIST_DIR})
set(BREMORA_PICTURES_JSON ${CMAKE_CURRENT_LIST_DIR}/pictures.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${BREMORA_PICTURES_JSON})
file(READ ${BREMORA_PICTURES_JSON} _bremora_manifest)

set(BREMORA_PICTURES)
string(JSON _count LENGTH "${_bremora_manifest}" pictures)
math(EXPR _last "${_count} - 1")
foreach(i RANGE ${_last})
    string(JSON _file GET "${_bremora_manifest}" pictures ${i} file)
    list(APPEND BREMORA_PICTURES ${_file})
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
