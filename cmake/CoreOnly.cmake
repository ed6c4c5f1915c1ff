# SPDX-FileCopyrightText: 2026 The Fristuhr developers
# SPDX-License-Identifier: GPL-3.0-or-later
# fristuhr_core_only(TARGET...): the settings code, what tests or fuzzes it, and the library beneath it
# stay on Qt Core. Each target records every library it is linked with (no --as-needed), and its build
# fails when one of them belongs to the desktop.
function(fristuhr_core_only)
    foreach(target IN LISTS ARGN)
        target_link_options(${target} PRIVATE LINKER:--no-as-needed)
        add_custom_command(TARGET ${target} POST_BUILD
                           COMMAND bash ${PROJECT_SOURCE_DIR}/cmake/check_links.sh $<TARGET_FILE:${target}>)
    endforeach()
endfunction()
