# SPDX-FileCopyrightText: 2026 The Fristuhr developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Compiler settings every target of the project shares, carried by one INTERFACE target.
add_library(fristuhr_options INTERFACE)
add_library(Fristuhr::options ALIAS fristuhr_options)
target_compile_features(fristuhr_options INTERFACE cxx_std_20)
# One include root: every include names the folder, and so the library, it comes from ("core/DateText.h").
target_include_directories(fristuhr_options INTERFACE ${PROJECT_SOURCE_DIR})
set(CMAKE_CXX_EXTENSIONS OFF)
target_compile_options(fristuhr_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)
# CI builds with warnings as errors (FRISTUHR_WERROR=ON in the environment of scripts/setup.sh).
option(FRISTUHR_WERROR "Treat compiler warnings as errors" OFF)
if(FRISTUHR_WERROR)
    target_compile_options(fristuhr_options INTERFACE -Werror)
endif()
target_compile_definitions(fristuhr_options INTERFACE
    QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_URL_CAST_FROM_STRING QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_NO_KEYWORDS QT_NO_FOREACH)

# Hardening, in every build: the stack protector and stack-clash probes, fortified C library calls (where
# the build optimises and no sanitizer intercepts them), full RELRO with immediate binding, position-
# independent executables; and no build paths in the files, so that builds anywhere give the same bytes.
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
target_compile_options(fristuhr_options INTERFACE -fstack-protector-strong -fstack-clash-protection
    "-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=" "-ffile-prefix-map=${PROJECT_BINARY_DIR}/=")
# A level the build brings (dpkg-buildflags' -D_FORTIFY_SOURCE=3 on Debian 13) or the compiler sets by
# itself (Ubuntu's) stays; the project's own only where there is none.
include(CheckCXXSourceCompiles)
set(CMAKE_REQUIRED_FLAGS -O2) # CMAKE_CXX_FLAGS come with every check
check_cxx_source_compiles("#include <cstdio>
#ifndef _FORTIFY_SOURCE
#error none
#endif
int main() {}" FRISTUHR_FORTIFIED_BY_THE_BUILD)
unset(CMAKE_REQUIRED_FLAGS)
if(NOT FRISTUHR_SANITIZE AND NOT FRISTUHR_FUZZ AND NOT FRISTUHR_FORTIFIED_BY_THE_BUILD)
    target_compile_options(fristuhr_options INTERFACE $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
endif()
target_link_options(fristuhr_options INTERFACE -Wl,-z,relro -Wl,-z,now)

if(FRISTUHR_FUZZ)
    # Every library is instrumented for coverage; only the fuzz targets link libFuzzer's main.
    list(APPEND FRISTUHR_SANITIZER_FLAGS -fsanitize=fuzzer-no-link)
    set(FRISTUHR_SANITIZE ON)
endif()

if(FRISTUHR_SANITIZE)
    list(APPEND FRISTUHR_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_compile_options(fristuhr_options INTERFACE ${FRISTUHR_SANITIZER_FLAGS} -O1)
    target_link_options(fristuhr_options INTERFACE ${FRISTUHR_SANITIZER_FLAGS})
    # Limits made for the plain build (the calendar reader's time and memory) are told the build is slower.
    target_compile_definitions(fristuhr_options INTERFACE FRISTUHR_SANITIZED)
endif()
