# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# A test's time limit follows from how long it takes on a quiet machine, so
# that a machine busy with other work slows it without failing it, while a
# test that hangs still ends. The quiet time is written where the test is
# declared (measured with `ctest -R <name>` on an idle two-core machine); the
# limit is that many times over. Three clones' test runs and a build side by
# side (load 17 to 20 on two cores) made the tests that keep a processor busy
# take up to nine times their quiet time.
set(BREMORA_TIMEOUT_FACTOR 10 CACHE STRING "How many times its quiet time a test may take before it fails")

# bremora_time_limit(<variable> <quiet seconds>): the limit, for the tests
# that gtest_discover_tests declares.
function(bremora_time_limit variable seconds)
    math(EXPR limit "${seconds} * ${BREMORA_TIMEOUT_FACTOR}")
    # The sanitizers make the program about three times slower.
    if(BREMORA_SANITIZE)
        math(EXPR limit "${limit} * 3")
    endif()
    # Below two minutes a limit only measures how busy the machine is.
    if(limit LESS 120)
        set(limit 120)
    endif()
    set(${variable} ${limit} PARENT_SCOPE)
endfunction()

# bremora_quiet_time(<quiet seconds> <test>...): the limit of each test.
function(bremora_quiet_time seconds)
    bremora_time_limit(limit ${seconds})
    set_tests_properties(${ARGN} PROPERTIES TIMEOUT ${limit})
endfunction()
