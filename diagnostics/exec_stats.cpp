/*
 * Gathers what the run loop reports through its hooks and prints the totals. attach_exec_stats
 * allocates the bitset and then sets both hooks; after that note_miss lists new entry points while
 * profile_add sums instructions in a hash table. print_exec_report combines that table with
 * counters kept elsewhere, and uses it up: each slot it prints is set to zero.
 */
#include "diagnostics/exec_stats.h"

#include <cstdio>
#include <cstdlib>

#include "core/cpu_context.h"
#include "core/hooks.h"
#include "core/memory_map.h"
#include "core/out_of_memory.h"
#include "diagnostics/verify.h"
#include "m68k/m68k.h"

uint64_t verify_blocks = 0;
uint64_t verify_mismatches = 0;
uint64_t miss_count = 0;
uint32_t misses[miss_capacity];
uint8_t* miss_bitset = nullptr;
profile_slot profile_table[profile_slot_count];

namespace {

constexpr int profile_lines = 20;

}  // namespace

void attach_exec_stats()
{
    std::free(miss_bitset);
    miss_bitset = static_cast<uint8_t*>(std::calloc(miss_bitset_bytes, 1));
    if (!miss_bitset)
        out_of_memory();
    run_hooks.miss = note_miss;
    run_hooks.interpreted = profile_add;
}

void note_miss(uint32_t address)
{
    if (address & 1 || !miss_bitset)
        return;
    // Addresses that differ only in bits outside the mask become one entry.
    address &= address_mask;
    const code_slot slot = code_slot_of(address);
    if (slot.region == code_region::none)
        return;
    // Under another bank the same window address stands for other ROM contents, so the address
    // alone would not identify the code.
    if (slot.region == code_region::banked_window && get_p2_bank_offset() != 0)
        return;
    const uint32_t bit = slot.global;
    uint8_t mask = static_cast<uint8_t>(1u << (bit % 8));
    if (miss_bitset[bit / 8] & mask)
        return;
    // Slot 13 is bit 5 of byte 1, mask 0x20. The bit is set even when the list is full, so such an
    // address is dropped and miss_count stays at miss_capacity.
    miss_bitset[bit / 8] |= mask;
    if (miss_count < miss_capacity)
        misses[miss_count++] = address;
}

void profile_add(uint32_t entry, uint64_t instructions)
{
    // Linear probing from a multiplicative hash: entries 0x2 and 0x1002 both start at slot 866, so
    // the later one takes 867 if that is free. When all slots belong to other entries, the count
    // is dropped.
    uint32_t start = (entry * 2481u) % profile_slot_count;
    for (uint32_t probe = 0; probe < profile_slot_count; probe++) {
        profile_slot& slot = profile_table[(start + probe) % profile_slot_count];
        if (slot.instructions == 0 || slot.pc == entry) {
            slot.pc = entry;
            slot.instructions += instructions;
            return;
        }
    }
}

void print_exec_report()
{
    uint64_t native = cpu_context.native_instructions;
    uint64_t total = native + interpreted_instructions;
    // The installed hook itself tells whether verification is on.
    if (run_hooks.run_routine == verify_block)  // --verify
        std::fprintf(stderr, "[verify] %llu blocks checked, %llu mismatches\n",
                     static_cast<unsigned long long>(verify_blocks),
                     static_cast<unsigned long long>(verify_mismatches));
    if (std::getenv("QX_PROFILE")) {
        for (int line = 0; line < profile_lines; line++) {
            // Each pass picks the largest remaining count. Empty slots cannot win because the
            // comparison is strict, and a tie goes to the earlier slot.
            profile_slot* best = nullptr;
            for (profile_slot& slot : profile_table)
                if (slot.instructions > (best ? best->instructions : 0))
                    best = &slot;
            if (!best)
                break;
            char text[128];
            m68k_disassemble(text, best->pc, M68K_CPU_TYPE_68000);
            std::fprintf(stderr, "[profile] %10llu interpreted from $%06X  %s\n",
                         static_cast<unsigned long long>(best->instructions), best->pc, text);
            // Takes the slot out of the next pass, which then finds the next largest.
            best->instructions = 0;
        }
    }
    std::fprintf(stderr,
                 "[exec] native blocks %llu, interpreted instructions %llu, %zu uncovered entry points\n",
                 static_cast<unsigned long long>(native_blocks),
                 static_cast<unsigned long long>(interpreted_instructions), static_cast<size_t>(miss_count));
    // Avoids a division by zero when nothing ran; 300 native and 100 interpreted instructions
    // print 75.000%.
    if (total != 0)
        std::fprintf(stderr, "[coverage] native instructions %llu, interpreted %llu, %.3f%% native\n",
                     static_cast<unsigned long long>(native),
                     static_cast<unsigned long long>(interpreted_instructions),
                     static_cast<double>(native) * 100.0 / static_cast<double>(total));
}
