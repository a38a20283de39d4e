// The start-up's half of the check that a native program runs the ROM set its routines were
// translated from: the regions whose ROM changed lose their routines.
#pragma once

#include <cstdint>

#include "recompiled/recompiled_entries.h"

struct game_layout;

// For every recorded region whose checksum (core/code_checksum.h) differs from the loaded
// ROMs': its routines dropped from the run loop's tables, so that the interpreter runs its
// code, and one "warning: " line naming the ROM file, each file named once however many of
// its regions changed. `program` holds layout->program_size bytes. Returns the number of
// regions dropped.
int drop_changed_code(const recompiled_source* sources, uint64_t count, const uint8_t* program,
                      const uint8_t* system, const struct game_layout* layout, const char* system_file);
