// A ROM set's routines and entry table, made by the translator and compiled into a shared object
// that a test runner (which exports the whole machine) loads. The tables are compiled under the
// names differential_entries, differential_entry_count, differential_sources and
// differential_source_count, so that they never clash with the empty ones built into the
// machine.
#pragma once

#include <dlfcn.h>

#include <cstdio>

#include "recompiled/recompiled_entries.h"

// False (with a message) when the object or one of its tables cannot be loaded. The checksums
// of the translated regions are loaded when `sources` is given.
inline bool load_routines(const char* path, const recompiled_entry** entries, uint64_t* count,
                          const recompiled_source** sources = nullptr, uint64_t* source_count = nullptr)
{
    void* routines = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    const void* table = routines ? dlsym(routines, "differential_entries") : nullptr;
    const void* size = routines ? dlsym(routines, "differential_entry_count") : nullptr;
    const void* regions = routines && sources ? dlsym(routines, "differential_sources") : nullptr;
    const void* region_count = routines && sources ? dlsym(routines, "differential_source_count") : nullptr;
    if (!table || !size || (sources && (!regions || !region_count))) {
        std::fprintf(stderr, "error: %s\n", dlerror());
        return false;
    }
    *entries = static_cast<const recompiled_entry*>(table);
    *count = *static_cast<const uint64_t*>(size);
    if (sources) {
        *sources = static_cast<const recompiled_source*>(regions);
        *source_count = *static_cast<const uint64_t*>(region_count);
    }
    return true;
}
