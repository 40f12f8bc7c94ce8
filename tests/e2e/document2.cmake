# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Document 2 driven from outside: two injections, the curve, the restart.
bremora_add_e2e_test(e2e_document2 document2_test.py)
# Paused, one day at a time and resumed by a teacher's keys; the values copied.
bremora_add_e2e_test(e2e_pause pause_test.py)
