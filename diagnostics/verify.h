// --verify: every recompiled block is run natively with its bus accesses recorded, then replayed
// in the interpreter against that record; the two end states are compared and a block that
// differs is reported on the standard error stream. The routine's result always stays in force.
#pragma once

#include <cstdint>

#include "diagnostics/access_record.h"
#include "recompiled/recompiled_entries.h"

constexpr int verify_trail_length = 48;     // instructions listed under a mismatch
constexpr int verify_interp_log_size = 64;  // interpreter accesses kept for the bus rows
constexpr uint64_t verify_report_limit = 20;

// A replay attaches replay_read and replay_write as the interpreter tap (core/hooks.h).
struct replay_state {
    const access_record* native_log;
    uint64_t native_count;
    uint64_t cursor;  // next native record to be matched
    uint8_t failed;   // 1 once the replay went wrong; failure_text holds the first failure
    uint64_t interp_count;
    uint32_t pc_ring[verify_trail_length];  // PC before instruction i at index i % 48
    char failure_text[256];
    access_record interp_log[verify_interp_log_size];  // reads with value 0
};

extern replay_state replay;

// Attaches verify_block to the run loop in place of a plain routine call (core/hooks.h), or
// detaches it.
void set_verify_mode(int32_t flag);

// Runs one routine call under verification (the run loop's step for a routine while it is
// attached). Afterwards the registers and `cycles` are the routine's.
void verify_block(recompiled_routine routine);

// The interpreter's data accesses during a replay: a read gets the native record's value, a
// write is compared with it; neither touches memory.
uint32_t replay_read(uint32_t address, uint32_t size);
void replay_write(uint32_t address, uint32_t size, uint32_t value);
