# SPDX-FileCopyrightText: 2026 The Fristuhr developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every test goes through fristuhr_add_test: one Qt Test executable, registered with CTest, run headless.
find_package(Qt6 6.4 REQUIRED COMPONENTS Test)

# Every test command starts with this: a HOME, temporary folder and locale of the test's own.
set(FRISTUHR_TEST_LAUNCHER bash ${PROJECT_SOURCE_DIR}/tests/support/isolated.sh)

# Every test runs headless, with leaks and undefined behaviour reported where the sanitizers are built in.
set(FRISTUHR_TEST_ENVIRONMENT
    QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1)

# fristuhr_add_test(NAME SOURCES... [LIBS libs...] [SESSION_BUS]): SESSION_BUS runs it on a session bus of
# its own that starts no service by itself (skipped where there is no dbus-daemon).
function(fristuhr_add_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "SESSION_BUS" "" "SOURCES;LIBS")
    add_executable(${name} ${arg_SOURCES} ${arg_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE Fristuhr::options Qt6::Test ${arg_LIBS})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    set(bus)
    if(arg_SESSION_BUS)
        set(bus bash ${PROJECT_SOURCE_DIR}/tests/support/with_session_bus.sh)
    endif()
    add_test(NAME ${name} COMMAND ${FRISTUHR_TEST_LAUNCHER} ${bus} $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES TIMEOUT 180 SKIP_RETURN_CODE 77
                         ENVIRONMENT "${FRISTUHR_TEST_ENVIRONMENT}")
endfunction()

# fristuhr_add_unprivileged_run(TEST FUNCTIONS f... [FILES file...]): runs the test functions of an existing
# test that hold its file-permission cases again as user nobody when the suite runs as root (as CI does),
# where root's run skips them; FILES are what the test needs beside it. Skipped (77) when not root.
function(fristuhr_add_unprivileged_run name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FUNCTIONS;FILES")
    list(JOIN arg_FUNCTIONS " " functions)
    add_test(NAME ${name}_unprivileged
             COMMAND ${FRISTUHR_TEST_LAUNCHER} bash ${PROJECT_SOURCE_DIR}/tests/support/run_unprivileged.sh
                     $<TARGET_FILE:${name}> ${arg_FILES})
    set_tests_properties(${name}_unprivileged PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 180
                         ENVIRONMENT "${FRISTUHR_TEST_ENVIRONMENT};FRISTUHR_TEST_FUNCTIONS=${functions}")
endfunction()
