// Access recording: while a block is recorded the live page tables are empty, every access
// reaches the slow-path bus, is served from the real map and logged in order.
#include <gtest/gtest.h>

#include <vector>

#include "core/bus.h"
#include "core/memory_map.h"
#include "diagnostics/access_record.h"
#include "verify_machine.h"

void PrintTo(const access_record& r, std::ostream* os)
{
    *os << (r.is_write ? "W" : "R") << int(r.size) * 8 << " $" << std::hex << r.address << "=" << r.value;
}

namespace {

std::vector<access_record> recorded(const access_record* log, uint64_t count)
{
    return {log, log + count};
}

TEST(access_record, accesses_are_served_from_the_real_map_and_logged_in_order)
{
    verify_machine m;
    m.code(0x1234, {0xBEEF});
    m.map();
    work_ram[0x20] = 0x42;

    begin_access_recording();
    EXPECT_EQ(read_pages[0x10], nullptr);
    EXPECT_EQ(write_pages[0x10], nullptr);
    EXPECT_EQ(saved_write_pages[0x10], work_ram);
    mem_write16(0x100010, 0x1234);               // work RAM
    const uint16_t rom = mem_read16(0x001234);   // program ROM
    const uint8_t byte = mem_read8(0x110020);    // a mirror of work RAM
    mem_write16(0x001234, 0x5555);               // ROM: logged, dropped
    const uint16_t none = mem_read16(0x800000);  // unmapped: all ones
    mem_write32(0x100040, 0xAABBCCDD);           // a long is two word records, high word first
    const access_record* log = nullptr;
    const uint64_t count = end_access_recording(&log);

    EXPECT_EQ(rom, 0xBEEF);
    EXPECT_EQ(byte, 0x42);
    EXPECT_EQ(none, 0xFFFF);
    EXPECT_EQ(recorded(log, count), (std::vector<access_record>{{1, 2, 0x100010, 0x1234},
                                                                {0, 2, 0x001234, 0xBEEF},
                                                                {0, 1, 0x110020, 0x42},
                                                                {1, 2, 0x001234, 0x5555},
                                                                {0, 2, 0x800000, 0xFFFF},
                                                                {1, 2, 0x100040, 0xAABB},
                                                                {1, 2, 0x100042, 0xCCDD}}));
    EXPECT_EQ(work_ram[0x10], 0x12);
    EXPECT_EQ(work_ram[0x11], 0x34);
    EXPECT_EQ(mem_read16(0x001234), 0xBEEF);
    EXPECT_EQ(write_pages[0x10], work_ram);
    EXPECT_EQ(read_pages[0x00], vector_page);

    begin_access_recording();
    EXPECT_EQ(end_access_recording(&log), 0u);  // a block without accesses
}

TEST(access_record, map_changes_during_a_block_take_effect_when_it_ends)
{
    verify_machine m(0x500000);
    m.code(0x300000, {0x3333});  // bank 2's first word
    m.code(0x000100, {0x0100});
    m.map();

    begin_access_recording();
    mem_write8(0x2FFFF1, 2);  // bank register
    select_vector_table(0);
    set_backup_ram_lock(0);
    EXPECT_EQ(read_pages[0x20], nullptr);
    EXPECT_EQ(read_pages[0x00], nullptr);
    EXPECT_EQ(write_pages[0xD0], nullptr);
    EXPECT_EQ(saved_read_pages[0x20], m.program.data() + 0x300000);
    // Instruction fetches of a replay read the real map without the bus.
    EXPECT_EQ(fetch16_unrecorded(0x200000), 0x3333);
    EXPECT_EQ(fetch16_unrecorded(0x300000), 0xFFFF);
    EXPECT_EQ(mem_read16(0x200000), 0x3333);
    const access_record* log = nullptr;
    EXPECT_EQ(end_access_recording(&log), 2u);
    EXPECT_EQ(log[0], (access_record{1, 1, 0x2FFFF1, 2}));

    EXPECT_EQ(read_pages[0x20], m.program.data() + 0x300000);
    EXPECT_EQ(read_pages[0x00], m.program.data());
    EXPECT_EQ(write_pages[0xD0], backup_ram);
}

TEST(access_record, the_log_grows_and_keeps_its_records)
{
    verify_machine m;
    m.map();
    begin_access_recording();
    for (uint32_t i = 0; i < 4097; i++)
        mem_write16(0x100000 + 2 * (i & 0x7FFF), static_cast<uint16_t>(i));
    const access_record* log = nullptr;
    ASSERT_EQ(end_access_recording(&log), 4097u);
    for (uint32_t i = 0; i < 4097; i++)
        ASSERT_EQ(log[i], (access_record{1, 2, 0x100000 + 2 * i, i})) << i;

    const access_record* grown = log;
    begin_access_recording();
    mem_read8(0x100000);
    EXPECT_EQ(end_access_recording(&log), 1u);
    EXPECT_EQ(log, grown);
    EXPECT_EQ(log[0], (access_record{0, 1, 0x100000, 0x00}));
}

}  // namespace
