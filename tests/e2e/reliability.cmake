# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Reliability: windows closed in the middle of a run and opened again, and the
# fatal-error path of a test build that can write a caption.
# Under the sanitizers, leaks of system libraries are not the program's.
set(lsan "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/sanitizers/lsan.supp:print_suppressions=0")
bremora_add_e2e_test(e2e_reliability reliability_test.py ENVIRONMENT ${lsan})
bremora_add_e2e_test(e2e_fatal reliability_fatal_test.py PROGRAM bremora_fatal ENVIRONMENT ${lsan})
