// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// LoadedLibrary: a shared library opened when a feature first needs it rather than at start, and its
// functions looked up by name. A library that is missing costs that feature, never the start.
#pragma once

#include <dlfcn.h>

class LoadedLibrary {
public:
    // Never unloaded (RTLD_NODELETE): what the library keeps for itself stays reachable until the end.
    explicit LoadedLibrary(const char* soname)
        : library_(dlopen(soname, RTLD_LAZY | RTLD_LOCAL | RTLD_NODELETE)) {}
    ~LoadedLibrary() {
        if (library_)
            dlclose(library_);
    }
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;

    // The function of that name, of the type the header declares (decltype of the header's function, which
    // names it without linking it), or nullptr.
    template <typename Function> Function* function(const char* name) const {
        return library_ ? reinterpret_cast<Function*>(dlsym(library_, name)) : nullptr;
    }

    // An object the library exports, or nullptr.
    template <typename Object> Object* data(const char* name) const {
        return library_ ? static_cast<Object*>(dlsym(library_, name)) : nullptr;
    }

private:
    void* library_;
};

// A member holding the library's function of that name, typed as its header declares it:
// FRISTUHR_LOADED_FUNCTION(library, xcb_flush); declares xcb_flush, nullptr where the library lacks it.
#define FRISTUHR_LOADED_FUNCTION(library, name)                                                              \
    decltype(::name)* name = (library).function<decltype(::name)>(#name)
