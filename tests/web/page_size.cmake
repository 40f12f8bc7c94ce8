# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# The page is one file a teacher copies to a USB stick or a school's network:
# it stays within 450 KB.  cmake -DPAGE=bremora.html -P page_size.cmake
file(SIZE ${PAGE} size)
math(EXPR most "450 * 1024")
if(size GREATER most)
    message(FATAL_ERROR "bremora.html is ${size} bytes, more than 450 KB (${most} bytes)")
endif()
message(STATUS "bremora.html: ${size} bytes")
