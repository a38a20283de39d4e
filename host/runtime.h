// The spine of the program: start-up, the 264-line frame loop, resets and shutdown.
#pragma once

#include <cstdint>

#include "core/machine.h"
#include "host/options.h"

struct game_layout;
struct recompiled_entry;
struct recompiled_source;

// The frame loop's counter from 0; not restarted by a watchdog reset.
extern int64_t frame_number;

// Runs the whole program; returns the exit status (0, 1 or 2). `sources` are the ROM regions the
// routines were translated from: a region whose ROM differs is interpreted.
int runtime_main(int argc, char** argv, const struct game_layout* layout, const recompiled_entry* entries,
                 uint64_t entry_count, const recompiled_source* sources, uint64_t source_count);

// The power-on reset: cycles = 0, then every device's reset.
void machine_reset();

// The reset of the running machine after the watchdog expired: as machine_reset, but cycles
// keeps running and the new first frame starts at the cycle of the reset.
void watchdog_reset();

// Runs the 68000 up to target, firing raster-timer events on the way.
void run_to_cycle(int64_t target);

// One frame of machine time from frame_start_cycle: the 264 scanlines (watchdog test at each
// start, visible lines drawn, vertical blank at line 240), then frame_start_cycle advanced and
// the run to it, the sound catch-up and a last watchdog test. A watchdog reset ends the frame
// at the line where it was found.
void run_frame_lines();
