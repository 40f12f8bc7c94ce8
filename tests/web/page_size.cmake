# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# The page is one file a teacher copies to a USB stick or a school's network:
# it stays within 480 KB (450 KB until the page gained its off-thread
# drawing, its phone tap areas and the drawing rules it shares with the
# desktop, about 16 KB in all).  cmake -DPAGE=bremora.html -P page_size.cmake
file(SIZE ${PAGE} size)
math(EXPR most "480 * 1024")
if(size GREATER most)
    message(FATAL_ERROR "bremora.html is ${size} bytes, more than 480 KB (${most} bytes)")
endif()
message(STATUS "bremora.html: ${size} bytes")
