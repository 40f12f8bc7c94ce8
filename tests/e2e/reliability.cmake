# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Reliability: windows closed in the middle of a run and opened again, and the
# fatal-error path of a test build that can write a caption.
bremora_add_e2e_test(e2e_reliability reliability_test.py)

add_test(NAME e2e_fatal
    COMMAND ${XVFB_RUN} -a -s "-screen 0 1024x768x24"
            ${PYTHON3_SYSTEM} ${CMAKE_CURRENT_SOURCE_DIR}/reliability_fatal_test.py $<TARGET_FILE:bremora_fatal>)
set_tests_properties(e2e_fatal PROPERTIES TIMEOUT 180 RUN_SERIAL TRUE
    ENVIRONMENT "PYTHONPATH=${CMAKE_CURRENT_SOURCE_DIR};E2E_ARTIFACTS=${CMAKE_BINARY_DIR}/e2e-artifacts")

# Under the sanitizers, leaks of system libraries are not the program's.
foreach(test e2e_reliability e2e_fatal)
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT
        "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/sanitizers/lsan.supp:print_suppressions=0")
endforeach()
