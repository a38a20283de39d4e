// No routines are built into this program yet: the interpreter runs everything.
#include "recompiled/recompiled_entries.h"

const recompiled_entry recompiled_entries[1] = {{0, nullptr}};
const uint64_t recompiled_entry_count = 0;
const recompiled_source recompiled_sources[1] = {{0, 0}};
const uint64_t recompiled_source_count = 0;
