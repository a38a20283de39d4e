// The table of recompiled routines, by 68000 entry address.
#pragma once

#include <cstdint>

// Continues the 68000 program from cpu_context.pc and stores the next pc before returning.
using recompiled_routine = void (*)();

struct recompiled_entry {
    uint64_t address;            // even, below 0x1000000; the run loop reads the low 32 bits
    recompiled_routine routine;  // the routine that has this address as an entry case
};
static_assert(sizeof(recompiled_entry) == 16);

// Sorted strictly ascending by address. Only the first `recompiled_entry_count` records count.
extern const recompiled_entry recompiled_entries[];
extern const uint64_t recompiled_entry_count;

// A translatable region whose code the routines were translated from, with the checksum of its
// bytes then (core/code_checksum.h); a native program compares it with the ROMs it loads.
struct recompiled_source {
    uint64_t region_base;  // 0x000000, 0x200000 or 0xC00000
    uint64_t checksum;
};

extern const recompiled_source recompiled_sources[];
extern const uint64_t recompiled_source_count;
