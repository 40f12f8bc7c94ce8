# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Document 1 driven from outside: banks, injection, the mouse on day 4.
bremora_add_e2e_test(e2e_document1 document1_test.py)
bremora_quiet_time(60 e2e_document1)
