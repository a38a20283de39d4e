// The 68000 clock table: for each of the 65,536 opcodes the fixed clocks of the instruction,
// effective-address time included (the published MC68000 times with this interpreter's
// deviations). The interpreter charges it before each instruction; recompiled code and the
// translator read the same table.
#pragma once

#include <cstdint>

// Builds the table on first use; the pointer stays valid for the whole run.
const std::uint8_t* m68k_clock_table();
