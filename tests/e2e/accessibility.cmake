# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Classroom use: the program as a screen reader reads it (AT-SPI on a private
# D-Bus session), and both documents from the keyboard alone, on a normal
# screen and on one scaled to 200 %.
find_program(DBUS_RUN_SESSION dbus-run-session)

bremora_add_e2e_test(e2e_accessibility accessibility_test.py WRAPPER ${DBUS_RUN_SESSION} --)
bremora_add_e2e_test(e2e_keyboard keyboard_test.py)
bremora_add_e2e_test(e2e_keyboard_200 keyboard_test.py SCREEN 2048x1536x24
    ENVIRONMENT "QT_SCALE_FACTOR=2")
# What a screen reader hears of the teacher's pause, one more day and copy.
bremora_add_e2e_test(e2e_pause_spoken pause_spoken_test.py WRAPPER ${DBUS_RUN_SESSION} --)
