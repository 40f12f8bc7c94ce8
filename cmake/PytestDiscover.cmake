# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by ctest as it starts (see PytestTests.cmake): asks pytest for the test
# functions of the folder and declares one ctest test for each.
file(GLOB files RELATIVE ${FOLDER} ${FOLDER}/test_*.py)
list(SORT files)
set(paths "")
foreach(file IN LISTS files)
    list(APPEND paths ${FOLDER}/${file})
endforeach()

function(failing_collection why)
    add_test(${PREFIX}_collection ${CMAKE} -E echo "${why}")
    set_tests_properties(${PREFIX}_collection PROPERTIES WILL_FAIL TRUE)
endfunction()

if(NOT paths)
    failing_collection("no test_*.py in ${FOLDER}")
    return()
endif()
execute_process(COMMAND ${PYTHON} -m pytest -q -p no:cacheprovider --collect-only --list-for-ctest ${paths} ${ARGS}
                WORKING_DIRECTORY ${FOLDER}
                OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE status)
string(REGEX MATCHALL "ctest-test [^\n]*" found "${listing}")
if(NOT status EQUAL 0 OR NOT found)
    failing_collection("pytest could not collect the tests of ${FOLDER} (${status}):\n${listing}\n${errors}")
    return()
endif()

foreach(line IN LISTS found)
    string(REPLACE " " ";" fields "${line}")
    list(GET fields 1 file)
    list(GET fields 2 function)
    list(GET fields 3 quiet)
    string(REGEX REPLACE "^test_|\\.py$" "" stem "${file}")
    string(REGEX REPLACE "^test_" "" short "${function}")
    set(name ${PREFIX}_${stem}_${short})
    set(command "")
    if(file IN_LIST WRAPPED)
        set(command ${WRAPPER})
    endif()
    list(APPEND command ${PYTHON} -m pytest -q -p no:cacheprovider ${FOLDER}/${file}::${function} ${ARGS})
    add_test(${name} ${command})
    # As bremora_time_limit: ten times the quiet time, three times more under
    # the sanitizers, two minutes at least.
    math(EXPR limit "${quiet} * ${TIMEOUT_FACTOR}")
    if(SANITIZE)
        math(EXPR limit "${limit} * 3")
    endif()
    if(limit LESS 120)
        set(limit 120)
    endif()
    set_tests_properties(${name} PROPERTIES TIMEOUT ${limit} ${PROPERTIES})
endforeach()
