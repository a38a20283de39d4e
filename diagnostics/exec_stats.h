// Statistics of the run loop: interpreted entry points (misses), the interpreter profile,
// the counters of native and interpreted work, the exit report and the miss-dump file.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/machine.h"

// Counters, zero at start and never reset (a watchdog reset leaves them alone). The run loop
// counts routine calls and interpreted instructions itself (core/cpu_context.h).
extern uint64_t verify_blocks;      // blocks replayed by --verify
extern uint64_t verify_mismatches;  // replayed blocks that did not match
extern uint64_t miss_count;         // entries used in misses

// Interpreted entry points in the order found, 24-bit even addresses.
constexpr size_t miss_capacity = 65536;
extern uint32_t misses[miss_capacity];

// One bit per slot of the three translatable regions (code_slot_of in core/machine.h): bit n
// is 1 << (n % 8) of byte n / 8 for the slot numbered n. Allocated zeroed by attach_exec_stats;
// null until then (note_miss then ignores everything).
constexpr size_t miss_bitset_bytes = code_slot_count / 8;  // 0x22000
extern uint8_t* miss_bitset;

// Instructions interpreted per fallback entry address, open addressing. A slot whose
// instructions is 0 is empty, whatever its pc.
struct profile_slot {
    uint32_t pc;
    uint64_t instructions;
};
constexpr size_t profile_slot_count = 4096;
extern profile_slot profile_table[profile_slot_count];

// Attaches note_miss and profile_add to the run loop (core/hooks.h) with an empty miss bitset
// (an earlier one is freed). Called at start-up, after init_entry_tables.
void attach_exec_stats();

// Records an interpreted entry point (odd addresses, other regions and the banked window
// under a bank other than 0 are ignored; each address is listed once).
void note_miss(uint32_t address);

// Adds n interpreted instructions to the entry's profile slot.
void profile_add(uint32_t entry, uint64_t instructions);

// The exit report on the standard error stream: [verify] totals with --verify, up to 20
// [profile] lines with QX_PROFILE set, the [exec] counters, the [coverage] line.
void print_exec_report();

// Merges this run's misses into the file at path (sorted, unique, "%06X" lines; see
// merge_miss_file for how the file is put in place) and prints the "[exec] ... now lists"
// line. 0, or -1 without a message when it cannot be written.
int32_t dump_misses(const char* path);

// qsort comparator of two u32 values as unsigned numbers: -1, 0 or 1.
int compare_u32(const void* a, const void* b);
