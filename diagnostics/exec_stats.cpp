#include "diagnostics/exec_stats.h"

#include <cstdio>

uint64_t native_blocks = 0;
uint64_t interpreted_instructions = 0;
uint64_t verify_blocks = 0;
uint64_t verify_mismatches = 0;
uint64_t miss_count = 0;
uint32_t misses[miss_capacity];
uint8_t* miss_bitset = nullptr;
profile_slot profile_table[profile_slot_count];

void note_miss(uint32_t address) {}

void profile_add(uint32_t entry, uint64_t instructions) {}

void print_exec_report() {}

int32_t dump_misses(const char* path) { return -1; }

int compare_u32(const void* a, const void* b) {
    uint32_t x = *static_cast<const uint32_t*>(a);
    uint32_t y = *static_cast<const uint32_t*>(b);
    return x < y ? -1 : x > y ? 1 : 0;
}
