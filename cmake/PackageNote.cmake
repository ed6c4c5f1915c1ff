# SPDX-FileCopyrightText: 2026 The Fristuhr developers
# SPDX-License-Identifier: GPL-3.0-or-later
# fristuhr_stamp_version(TARGET VERSION): gives the program file an ELF package note with that version,
# which `readelf --notes` shows and ReadFileVersion reads back.
function(fristuhr_stamp_version target version)
    set(FRISTUHR_NOTE_TYPE "${FRISTUHR_PACKAGE_TYPE}")
    set(FRISTUHR_NOTE_NAME "${target}")
    set(FRISTUHR_NOTE_VERSION "${version}")
    set(source "${CMAKE_CURRENT_BINARY_DIR}/${target}_package_note.cpp")
    configure_file("${PROJECT_SOURCE_DIR}/cmake/package_note.cpp.in" "${source}" @ONLY)
    target_sources(${target} PRIVATE "${source}")
endfunction()
