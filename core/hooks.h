// The points where diagnostics attach to the machine. Core calls them and never names what is
// behind them; each is null while nothing is attached, and each is tested exactly where the work
// it watches happens (a pointer test on the same paths that tested a flag before).
#pragma once

#include <cstdint>

#include "recompiled/recompiled_entries.h"

// ---- Bus tap: every access of a block, as a recompiled routine makes it -----------------------

// While a tap is attached the live page tables are empty, so every access reaches the slow-path
// bus, which serves it from the saved tables (the real map) and hands it to the tap: a read
// after it is served, with the value obtained; a write before it is done.
using bus_tap_fn = void (*)(uint8_t is_write, uint8_t size, uint32_t address, uint32_t value);
extern bus_tap_fn bus_tap;

// Sets the live page tables aside into the saved tables, empties them and attaches `tap`.
void attach_bus_tap(bus_tap_fn tap);

// Detaches the tap and puts the saved tables back, with any map change made meanwhile.
void detach_bus_tap();

// ---- Interpreter tap: the interpreter's data accesses, answered elsewhere ---------------------

// While attached, the interpreter's data reads and writes go to it and touch no memory;
// instruction fetches read the real map without side effects; the disassembler reads memory.
struct interp_bus_tap {
    uint32_t (*read)(uint32_t address, uint32_t size);
    void (*write)(uint32_t address, uint32_t size, uint32_t value);
};
extern const interp_bus_tap* interp_tap;

// ---- Run loop -------------------------------------------------------------------------------

struct run_loop_hooks {
    void (*miss)(uint32_t address);                       // an interpreted entry point
    void (*interpreted)(uint32_t entry, uint64_t count);  // instructions of one fallback
    void (*run_routine)(recompiled_routine routine);      // runs every routine in place of a call
};
extern run_loop_hooks run_hooks;
