// The 68000 register file shared by recompiled routines, the run loop, the status-register and
// exception functions and the interpreter bridge, and the run loop that advances it.
#pragma once

#include <cstdint>

#include "core/machine.h"
#include "m68k/cpu_rules.h"
#include "recompiled/recompiled_entries.h"

// The register file. Field order is fixed: the verifier saves and compares everything up to
// `cycles` as one block, and the five condition-code bytes are consecutive.
struct cpu_state {
    uint32_t d[8];                 // D0-D7
    uint32_t a[8];                 // A0-A7; a[7] is always the active stack pointer
    uint32_t other_sp;             // the inactive stack pointer (USP while s = 1, SSP while s = 0)
    uint32_t pc;                   // next instruction; never masked, every access masks to 24 bits
    uint8_t x, n, z, v, c;         // condition codes, each 0 or 1
    uint8_t s;                     // supervisor bit
    uint8_t t;                     // trace bit (kept, never acted on)
    uint8_t int_mask;              // interrupt mask 0-7
    uint8_t stopped;               // 1 while halted by STOP
    int64_t cycles;                // 68000 clocks since power-on: the machine's time base
    int64_t cycle_target;          // end of the current run slice
    uint64_t native_instructions;  // instructions run by recompiled routines

    uint32_t& sp() { return a[7]; }
};

extern cpu_state cpu_context;

// Interrupt lines: bit 0 level 1 (vertical blank), bit 1 level 2 (raster timer), bit 2 level 3
// (reset). Level-triggered: the video chip raises and acknowledges levels 1 and 2, the machine
// reset sets level 3 alone, and taking an interrupt clears nothing.
extern uint8_t irq_pending;

// Run-loop flag, fixed at start-up, and the bridge's ownership flag.
extern int32_t interpreter_only;
extern uint8_t interp_owns_cpu;

// The run loop's counters, zero at start and never reset (a watchdog reset leaves them alone).
extern uint64_t native_blocks;             // recompiled routine calls
extern uint64_t interpreted_instructions;  // instructions of mixed fallbacks

// SR packing and unpacking are the 68000's own rules (m68k/cpu_rules.h).
using cpu_rules::pack_sr;
using cpu_rules::unpack_sr;

// Highest pending interrupt level of `irq_pending`: 3, 2, 1 or 0.
inline int pending_irq_level()
{
    return (irq_pending & irq_reset)          ? 3
           : (irq_pending & irq_raster_timer) ? 2
           : (irq_pending & irq_vblank)       ? 1
                                              : 0;
}

// Builds the three routine tables from the entry table and sets up the interpreter for the
// plain 68000. Called once at start-up.
void init_entry_tables(const recompiled_entry* entries, uint64_t count, int32_t interp_only);

// Empties the routine table of one region: the interpreter runs its code from then on.
void drop_region_routines(code_region region);

// Runs the 68000 until `cycles` reaches the target (or a lower `cycle_target` set meanwhile).
void cpu_run_until(int64_t target);

// Ends the running slice early at `cycle` if that is before `cycle_target`.
void cut_timeslice(int64_t cycle);

// Passes the current pending level to the interpreter while it holds the CPU.
void update_interp_irq();

// The routine for `pc`, or null: even pc, bank 0 in the banked window, a ROM region's table slot.
recompiled_routine find_routine(uint32_t pc);
