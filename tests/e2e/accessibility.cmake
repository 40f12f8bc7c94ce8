# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Classroom use: the program as a screen reader reads it (AT-SPI on a private
# D-Bus session), and both documents from the keyboard alone, on a normal
# screen and on one scaled to 200 %.
find_program(DBUS_RUN_SESSION dbus-run-session)

add_test(NAME e2e_accessibility
    COMMAND ${XVFB_RUN} -a -s "-screen 0 1024x768x24" ${DBUS_RUN_SESSION} --
            ${PYTHON3_SYSTEM} ${CMAKE_CURRENT_SOURCE_DIR}/accessibility_test.py $<TARGET_FILE:bremora>)
bremora_add_e2e_test(e2e_keyboard keyboard_test.py)
add_test(NAME e2e_keyboard_200
    COMMAND ${XVFB_RUN} -a -s "-screen 0 2048x1536x24"
            ${PYTHON3_SYSTEM} ${CMAKE_CURRENT_SOURCE_DIR}/keyboard_test.py $<TARGET_FILE:bremora>)
set_tests_properties(e2e_accessibility e2e_keyboard_200 PROPERTIES TIMEOUT 180 RUN_SERIAL TRUE)
set_tests_properties(e2e_accessibility PROPERTIES
    ENVIRONMENT "PYTHONPATH=${CMAKE_CURRENT_SOURCE_DIR};E2E_ARTIFACTS=${CMAKE_BINARY_DIR}/e2e-artifacts")
set_tests_properties(e2e_keyboard_200 PROPERTIES
    ENVIRONMENT "PYTHONPATH=${CMAKE_CURRENT_SOURCE_DIR};E2E_ARTIFACTS=${CMAKE_BINARY_DIR}/e2e-artifacts/200;QT_SCALE_FACTOR=2")
