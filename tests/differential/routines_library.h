// A ROM set's routines and entry table, made by the translator and compiled into a shared object
// that a test runner (which exports the whole machine) loads. The table is compiled under the
// names differential_entries and differential_entry_count, so that it never clashes with the
// empty table built into the machine.
#pragma once

#include <dlfcn.h>

#include <cstdio>

#include "recompiled/recompiled_entries.h"

// False (with a message) when the object or its table cannot be loaded.
inline bool load_routines(const char* path, const recompiled_entry** entries, uint64_t* count)
{
    void* routines = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    const void* table = routines ? dlsym(routines, "differential_entries") : nullptr;
    const void* size = routines ? dlsym(routines, "differential_entry_count") : nullptr;
    if (!table || !size) {
        std::fprintf(stderr, "error: %s\n", dlerror());
        return false;
    }
    *entries = static_cast<const recompiled_entry*>(table);
    *count = *static_cast<const uint64_t*>(size);
    return true;
}
