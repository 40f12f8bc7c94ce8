# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# The page is one file a teacher copies to a USB stick or a school's network:
# it stays within 480 KB. The budget was 450 KB until the teacher's run
# controls (pause, one day, the values table) and the chart's day-by-day
# reading came into the program: 14 KB of them, nothing the page can drop.
# cmake -DPAGE=bremora.html -P page_size.cmake
file(SIZE ${PAGE} size)
math(EXPR most "480 * 1024")
if(size GREATER most)
    message(FATAL_ERROR "bremora.html is ${size} bytes, more than 480 KB (${most} bytes)")
endif()
message(STATUS "bremora.html: ${size} bytes")
