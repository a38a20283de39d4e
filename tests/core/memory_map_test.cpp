// The page tables: mirrors, the vector page, banking, backup RAM and the watchdog.
#include <gtest/gtest.h>

#include <climits>

#include "core/cpu_context.h"
#include "core/memory_map.h"
#include "m68k/m68k.h"
#include "test_machine.h"

namespace {

// Checks which memory the CPU sees at an address, and what the latches, the bank register and a
// reset change about it. A test builds a test_machine, calls map(), acts through bus writes or the
// setter functions, then reads back through the same bus. Program ROM page n of 64 KB holds the
// marker 0x1000 + n at marker_offset, so one word read tells which ROM page is visible. The map
// and its latches are global state, which is why map() comes before the first access.
unsigned word_at(uint32_t address)
{
    return m68k_read_memory_16(address);
}
unsigned byte_at(uint32_t address)
{
    return m68k_read_memory_8(address);
}

TEST(memory_map, vector_page_shows_system_vectors_until_latch_selects_the_game)
{
    test_machine m;
    // 0x80 is the first byte after the vectors. The system vectors cover 0x00-0x7F only, so this
    // byte must show with either table selected.
    m.program[0x80] = 0x77;
    m.map();
    EXPECT_EQ(m68k_read_memory_32(0), system_ssp);
    EXPECT_EQ(m68k_read_memory_32(4), system_pc);
    EXPECT_EQ(byte_at(0x7F), m.system[0x7F]);
    EXPECT_EQ(byte_at(0x80), 0x77u);
    EXPECT_EQ(word_at(marker_offset), 0x1000u);

    // 0 selects the game's own vectors and 1 the system ROM's. 0x0010FF00 is the first long word
    // of the test program ROM.
    select_vector_table(0);
    EXPECT_EQ(m68k_read_memory_32(0), 0x0010FF00u);
    EXPECT_EQ(byte_at(0x80), 0x77u);
    select_vector_table(1);
    EXPECT_EQ(m68k_read_memory_32(4), system_pc);
}

TEST(memory_map, mirrors_and_odd_word_addresses)
{
    test_machine m;
    m.map();
    m68k_write_memory_16(0x100000, 0xBEEF);
    // Work RAM is 64 KB repeated up to 0x1FFFFF, so the start of each of these pages is the same
    // word.
    for (uint32_t mirror : {0x110000u, 0x1F0000u, 0x150000u})
        EXPECT_EQ(word_at(mirror), 0xBEEFu) << std::hex << mirror;
    // A word read drops address bit 0, while a byte read keeps it and gets the low half of the
    // big-endian word.
    EXPECT_EQ(word_at(0x100001), 0xBEEFu);
    EXPECT_EQ(byte_at(0x100001), 0xEFu);

    EXPECT_EQ(word_at(0xC10000), 0x5AA5u);
    EXPECT_EQ(word_at(0xC30000), 0x5AA5u);
    EXPECT_EQ(m68k_read_memory_32(0xC20000), system_ssp);
    // Address bits 24-31 are ignored.
    EXPECT_EQ(word_at(0xFF100000), 0xBEEFu);
}

TEST(memory_map, small_program_rom_is_mirrored_through_first_megabyte_and_window)
{
    // Two 64 KB pages, so the page number modulo 2 decides what is seen: page 0x0F shows marker
    // 0x1001, page 2 shows 0x1000.
    test_machine m(0x20000);
    m.map();
    EXPECT_EQ(word_at(0x010000 + marker_offset), 0x1001u);
    EXPECT_EQ(word_at(0x020000 + marker_offset), 0x1000u);
    EXPECT_EQ(word_at(0x0F0000 + marker_offset), 0x1001u);
    EXPECT_EQ(word_at(0x200000 + marker_offset), 0x1000u);
}

TEST(memory_map, one_megabyte_rom_ignores_the_bank_register)
{
    test_machine m(0x100000);
    m.map();
    // Page 0x20 is the ROM's first page even while the vector page is at 0x000000.
    EXPECT_EQ(m68k_read_memory_32(0x200000), 0x0010FF00u);
    EXPECT_EQ(word_at(0x2F0000 + marker_offset), 0x100Fu);
    m68k_write_memory_8(0x2FFFF0, 2);
    EXPECT_EQ(get_p2_bank_offset(), 0u);
    EXPECT_EQ(word_at(0x200000 + marker_offset), 0x1000u);
}

TEST(memory_map, bank_register_selects_megabyte_of_five_megabyte_rom)
{
    struct bank_case {
        uint32_t address;
        uint32_t value;
        bool word;
        uint32_t offset;            // bank register afterwards
        uint16_t marker_at_window;  // marker of the ROM page seen at 0x200000
    };
    // Bank n shows the ROM from (n + 1) MB on, because the first megabyte is always at 0x000000:
    // value 2 gives page 0x30, marker 0x1030. The offset read back is n MB before the repeat is
    // applied, so value 6 reads as 0x600000 yet shows the same page.
    const bank_case cases[] = {
        {0x2FFFF0, 2, false, 0x200000, 0x1030},
        {0x2FFFF0, 6, false, 0x600000, 0x1030},     // banks 4-7 repeat 0-3
        {0x2FFFFF, 0x0A, false, 0x200000, 0x1030},  // only the low three bits count
        {0x2FFFF0, 0x0103, true, 0x300000, 0x1040},
        {0x2FFFEF, 1, false, 0, 0x1010},  // below the register: ignored
        {0x2FFFF8, 0, false, 0, 0x1010},
    };
    for (const bank_case& c : cases) {
        // A new machine for each case puts the bank back to 0. The ignored write expects offset 0,
        // not the 0x300000 left by the case before it.
        test_machine m(0x500000);
        m.map();
        if (c.word)
            m68k_write_memory_16(c.address, c.value);
        else
            m68k_write_memory_8(c.address, c.value);
        EXPECT_EQ(get_p2_bank_offset(), c.offset) << std::hex << c.address << " " << c.value;
        EXPECT_EQ(word_at(0x200000 + marker_offset), c.marker_at_window) << std::hex << c.value;
        // Page 0x2F lies 15 pages into the window, so this shows that the whole megabyte moved and
        // not just its first page.
        EXPECT_EQ(word_at(0x2F0000 + marker_offset), c.marker_at_window + 0xF) << std::hex << c.value;
    }
}

TEST(memory_map, window_of_one_and_a_half_megabyte_rom_shows_its_tail_twice)
{
    // Past the first megabyte 512 KB remain, pages 0x10-0x17, so the second copy starts at
    // 0x280000.
    test_machine m(0x180000);
    m.map();
    EXPECT_EQ(word_at(0x200000 + marker_offset), 0x1010u);
    EXPECT_EQ(word_at(0x270000 + marker_offset), 0x1017u);
    EXPECT_EQ(word_at(0x280000 + marker_offset), 0x1010u);
}

TEST(memory_map, backup_ram_lock)
{
    test_machine m;
    m.map();
    m68k_write_memory_16(0xD00000, 0x1234);
    EXPECT_EQ(word_at(0xD00000), 0u) << "locked after reset";
    set_backup_ram_lock(0);
    m68k_write_memory_16(0xD00000, 0x1234);
    EXPECT_EQ(word_at(0xD10000), 0x1234u);
    // The lock stops writes only: the read below still finds the old word.
    set_backup_ram_lock(1);
    m68k_write_memory_16(0xD00000, 0x5678);
    EXPECT_EQ(word_at(0xDF0000), 0x1234u);
}

TEST(memory_map, no_backup_ram_reads_all_ones_whatever_the_lock)
{
    test_machine m(0x100000, false);
    m.map();
    set_backup_ram_lock(0);
    m68k_write_memory_16(0xD00000, 0x1234);
    EXPECT_EQ(word_at(0xD00000), 0xFFFFu);
    // Looks at the array itself, since the bus reads all ones whether or not the write landed
    // there.
    EXPECT_EQ(backup_ram[0], 0u);
}

TEST(memory_map, reset_restores_map_but_keeps_ram)
{
    test_machine m(0x500000);
    m.map();
    // Everything checked after the reset is first moved away from its reset state, or the checks
    // would pass with a reset that did nothing. The lock has to be open before the backup RAM
    // write.
    m68k_write_memory_16(0x100010, 0xCAFE);
    set_backup_ram_lock(0);
    m68k_write_memory_16(0xD00010, 0xF00D);
    select_vector_table(0);
    m68k_write_memory_8(0x2FFFF0, 3);
    watchdog_kick();

    memory_map_reset();
    EXPECT_EQ(word_at(0x100010), 0xCAFEu);
    EXPECT_EQ(word_at(0xD00010), 0xF00Du);
    EXPECT_EQ(m68k_read_memory_32(0), system_ssp);
    EXPECT_EQ(get_p2_bank_offset(), 0u);
    EXPECT_EQ(word_at(0x200000 + marker_offset), 0x1010u);
    m68k_write_memory_16(0xD00010, 0);
    EXPECT_EQ(word_at(0xD00010), 0xF00Du) << "locked again";
    // INT64_MAX means disarmed, as in the watchdog test below before its first kick.
    EXPECT_EQ(watchdog_deadline, INT64_MAX);
}

TEST(memory_map, watchdog_expires_one_clock_short_of_eight_frames)
{
    test_machine m;
    m.map();
    // Over three times the limit, so only a disarmed watchdog can pass.
    cpu_context.cycles = 5000000;
    EXPECT_FALSE(watchdog_expired()) << "disarmed until the first kick";
    cpu_context.cycles = 1000;
    watchdog_kick();
    // The limit counts from the kick at 1000 and is inclusive. A frame is 202752 clocks, and 8 x
    // 202752 - 1 = 1622015.
    cpu_context.cycles = 1000 + 1622014;
    EXPECT_FALSE(watchdog_expired());
    cpu_context.cycles = 1000 + 1622015;
    EXPECT_TRUE(watchdog_expired());
}

TEST(memory_map, unrecorded_fetch_never_reaches_devices)
{
    test_machine m;
    m.map();
    EXPECT_EQ(fetch16_unrecorded(0x300000), 0xFFFFu);
    // An odd fetch address is rounded down to its word, as on the bus.
    EXPECT_EQ(fetch16_unrecorded(0xC00001), m68k_read_memory_16(0xC00000));
    EXPECT_EQ(fetch16_unrecorded(0x10000 + marker_offset), 0x1001u);
}

}  // namespace
