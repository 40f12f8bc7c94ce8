# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the curve model under Node.js and keeps its JSON for the browser test.
execute_process(COMMAND ${NODE} --no-experimental-fetch ${PROGRAM}
                OUTPUT_FILE ${OUTPUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the curve model failed: ${status}")
endif()
