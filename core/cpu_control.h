// Status-register writes, exception entry, reset and the fatal stop, for recompiled code and the
// run loop.
#pragma once

#include <cstdint>

// Makes `value` the status register, exchanging stack pointers when S changes. No interrupt check.
void set_sr(uint16_t value);

// Enters exception `vector` (not an interrupt) with `return_address` in the frame; sets pc.
void raise_exception(uint32_t vector, uint32_t return_address);

// The 68000 reset: supervisor, mask 7, SSP and PC from the vectors at address 0.
void cpu_reset();

// A recompiled routine entered at an address it does not contain: message, then abort.
[[noreturn]] void fatal_bad_entry(uint32_t pc);
