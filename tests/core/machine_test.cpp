// The address-to-slot rule that the routine lookup, the miss bitset and the translator share.
#include "core/machine.h"

#include <gtest/gtest.h>

// Passes a table of addresses through code_slot_of and compares the region, the index within it
// and the global number that come back. A slot is one 16-bit word, so the index is half the offset
// into the region: 0x0FFFFE gives 0x7FFFF.
TEST(machine, code_slot_of_numbers_the_three_rom_regions_in_one_sequence)
{
    struct slot_case {
        uint32_t address;
        code_region region;
        uint32_t index;
        // The region's base plus the index, with bases 0, 0x80000 and 0x100000. Region none also
        // gives 0, the same as address 0, so the region must be looked at first.
        uint32_t global;
    };
    const slot_case cases[] = {
        {0x000000, code_region::program_rom, 0, 0},
        {0x0FFFFE, code_region::program_rom, 0x7FFFF, 0x7FFFF},
        {0x0FFFFF, code_region::program_rom, 0x7FFFF, 0x7FFFF},  // bit 0 ignored
        {0x200000, code_region::banked_window, 0, 0x80000},
        {0x2FFFFE, code_region::banked_window, 0x7FFFF, 0xFFFFF},
        {0xC00000, code_region::system_rom, 0, 0x100000},
        {0xC1FFFE, code_region::system_rom, 0xFFFF, 0x10FFFF},
        {0xC20000, code_region::system_rom, 0, 0x100000},    // 128 KB mirrored
        {0xFF000100, code_region::program_rom, 0x80, 0x80},  // bits 24-31 ignored
        {0x01C00010, code_region::system_rom, 8, 0x100008},
        {0x100000, code_region::none, 0, 0},  // work RAM
        {0x300000, code_region::none, 0, 0},
        {0xD00000, code_region::none, 0, 0},
    };
    for (const slot_case& c : cases) {
        const code_slot s = code_slot_of(c.address);
        EXPECT_EQ(s.region, c.region) << std::hex << c.address;
        EXPECT_EQ(s.index, c.index) << std::hex << c.address;
        EXPECT_EQ(s.global, c.global) << std::hex << c.address;
    }
    // One past the last slot: 0x80000 + 0x80000 + 0x10000.
    EXPECT_EQ(code_slot_count, 0x110000u);
}
