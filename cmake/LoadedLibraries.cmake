# SPDX-FileCopyrightText: 2026 The Fristuhr developers
# SPDX-License-Identifier: GPL-3.0-or-later
# fristuhr_loaded_library(TARGET DEFINE NAME [FEATURE] LIBRARIES...): the libraries the program opens only
# when a feature needs them are opened by the name the build machine's library carries (its SONAME:
# libjpeg.so.62 on Debian, libjpeg.so.8 on Ubuntu), read here from the file of libNAME among LIBRARIES (what
# pkg-config or a find module found); TARGET gets it as DEFINE, a string. A library without a SONAME stops
# the configure. FEATURE: the program runs without it, less a feature (a package recommends it).
#
# Each is listed in the build folder's loaded-libraries.txt ("needed|feature SONAME FILE" a line), from
# which the Debian package finds the packages that ship them.
function(fristuhr_loaded_library target define name)
    set(kind needed)
    set(libraries ${ARGN})
    if(ARGV3 STREQUAL "FEATURE")
        set(kind feature)
        list(POP_FRONT libraries)
    endif()
    set(file)
    foreach(library IN LISTS libraries)
        if(library MATCHES "/lib${name}\\.so(\\.[0-9.]+)?$")
            set(file ${library})
            break()
        endif()
    endforeach()
    if(NOT file)
        message(FATAL_ERROR "lib${name}.so is not among the libraries found: ${libraries}")
    endif()
    if(NOT CMAKE_OBJDUMP)
        find_program(CMAKE_OBJDUMP objdump REQUIRED)
    endif()
    execute_process(COMMAND ${CMAKE_OBJDUMP} -p ${file} OUTPUT_VARIABLE headers RESULT_VARIABLE status
                    ERROR_VARIABLE errors)
    string(REGEX MATCH "\n *SONAME +([^ \n]+)" soname "${headers}")
    if(NOT status EQUAL 0 OR NOT CMAKE_MATCH_1)
        message(FATAL_ERROR "${file} names no SONAME: ${errors}")
    endif()
    message(STATUS "lib${name} is loaded as ${CMAKE_MATCH_1}")
    target_compile_definitions(${target} PRIVATE ${define}="${CMAKE_MATCH_1}")
    get_property(listed GLOBAL PROPERTY FRISTUHR_LOADED_LIBRARIES)
    if(NOT listed)
        cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _fristuhr_list_loaded_libraries)
    endif()
    set_property(GLOBAL APPEND PROPERTY FRISTUHR_LOADED_LIBRARIES "${kind} ${CMAKE_MATCH_1} ${file}")
endfunction()

function(_fristuhr_list_loaded_libraries)
    get_property(listed GLOBAL PROPERTY FRISTUHR_LOADED_LIBRARIES)
    list(JOIN listed "\n" lines)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/loaded-libraries.txt CONTENT "${lines}\n" @ONLY)
endfunction()
