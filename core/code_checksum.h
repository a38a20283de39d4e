// The check that a native program runs the ROM set its routines were translated from: the
// translator records a checksum of each translatable region whose code it translated, and the
// start-up compares them with the ROMs loaded (core/changed_code.h).
#pragma once

#include <cstdint>

#include "core/machine.h"

// The checksum of a region's bytes as the routines see them: the program ROM's first megabyte,
// the banked window with bank 0 selected (mapped as the memory map maps it), the system ROM's
// 128 KB. `program_size` is a non-zero multiple of 64 KB.
uint64_t code_region_checksum(code_region region, const uint8_t* program, uint64_t program_size,
                              const uint8_t* system);
