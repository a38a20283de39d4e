// The slow-path bus: decode priorities, byte lanes of the word devices, the byte-wide I/O area
// and unmapped space.
#include <gtest/gtest.h>

#include "core/bus.h"
#include "core/cpu_context.h"
#include "fake_devices.h"
#include "m68k/m68k.h"
#include "test_machine.h"

namespace {

// The expected log record of a register write. Its cycle count is 0 and records compare whole, so
// a match also requires the access to happen at cycle 0.
device_call video_write(uint32_t address, uint32_t value)
{
    return {"video_write", address, value, 0};
}
device_call video_read(uint32_t address)
{
    return {"video_read", address, 0, 0};
}

TEST(bus, byte_reads_of_video_registers_pick_the_lane_of_one_word_read)
{
    test_machine m;
    m.map();
    fake_video_value = 0xABCD;
    // The device is read as the word 0xABCD: the odd address takes the low byte 0xCD and the even
    // one the high byte 0xAB. The log shows one word read per byte, with address bit 0 cleared.
    EXPECT_EQ(m68k_read_memory_8(0x3C0001), 0xCDu);
    EXPECT_EQ(m68k_read_memory_8(0x3C0000), 0xABu);
    EXPECT_EQ(m68k_read_memory_8(0x3DFFFF), 0xCDu);
    EXPECT_EQ(device_log,
              (std::vector<device_call>{video_read(0x3C0000), video_read(0x3C0000), video_read(0x3DFFFE)}));
}

TEST(bus, byte_writes_to_video_registers_fill_both_halves)
{
    test_machine m;
    m.map();
    // The byte is repeated in both halves of the word, 0x12 becoming 0x1212, and the register
    // address is rounded down to even, so both writes land on 0x3C0000.
    m68k_write_memory_8(0x3C0001, 0x12);
    m68k_write_memory_8(0x3C0000, 0x34);
    EXPECT_EQ(device_log,
              (std::vector<device_call>{video_write(0x3C0000, 0x1212), video_write(0x3C0000, 0x3434)}));
}

TEST(bus, long_write_to_video_registers_is_high_word_first)
{
    test_machine m;
    m.map();
    m68k_write_memory_32(0x3C0000, 0x11223344);
    EXPECT_EQ(device_log,
              (std::vector<device_call>{video_write(0x3C0000, 0x1122), video_write(0x3C0002, 0x3344)}));
}

TEST(bus, palette_byte_write_is_read_modify_write_of_the_word)
{
    test_machine m;
    m.map();
    // Unlike the video registers, the palette keeps the other half: writing 0x12 to the odd
    // address turns 0xABCD into 0xAB12, and to the even address into 0x12CD.
    fake_palette[0] = 0xABCD;
    m68k_write_memory_8(0x400001, 0x12);
    EXPECT_EQ(fake_palette[0], 0xAB12);
    fake_palette[0] = 0xABCD;
    m68k_write_memory_8(0x400000, 0x12);
    EXPECT_EQ(fake_palette[0], 0x12CD);
    fake_palette[1] = 0x5566;
    // The fake indexes by (address >> 1) & 0xFFF, so 0x7FE002 and 0x400003 both select entry 1,
    // and bit 0 picks 0x55 or 0x66.
    EXPECT_EQ(m68k_read_memory_8(0x7FE002), 0x55u) << "palette answers through 0x7FFFFF";
    EXPECT_EQ(m68k_read_memory_8(0x400003), 0x66u);
}

TEST(bus, io_word_accesses_are_two_byte_accesses_even_first)
{
    test_machine m;
    m.map();
    fake_sound_reply = 0x5A;
    // Reply (even byte) then status A (odd byte): nothing held, cycles 0 -> 0x3F.
    EXPECT_EQ(m68k_read_memory_16(0x320000), 0x5A3Fu);
    // The read above logged a sound_reply, which has to go before the log is compared for the
    // write alone.
    device_log.clear();
    m68k_write_memory_16(0x320000, 0x1234);
    // Only the even byte, 0x12, reaches the sound latch; the odd byte 0x34 leaves no record.
    EXPECT_EQ(device_log, (std::vector<device_call>{{"sound_command", 0, 0x12, 0}}));
}

TEST(bus, unmapped_space_reads_all_ones_and_ignores_writes)
{
    test_machine m(0x100000, false);
    m.map();
    for (uint32_t address : {0x800000u, 0xBFFFFFu, 0xE00000u, 0xFFFFFCu, 0xD00000u}) {
        EXPECT_EQ(m68k_read_memory_8(address), 0xFFu) << std::hex << address;
        // The masks align the odd addresses of the list for the wider reads: 0xBFFFFF is read as a
        // word at 0xBFFFFE and as a long at 0xBFFFFC.
        EXPECT_EQ(m68k_read_memory_16(address & ~1u), 0xFFFFu) << std::hex << address;
        EXPECT_EQ(m68k_read_memory_32(address & ~3u), 0xFFFFFFFFu) << std::hex << address;
    }
    EXPECT_EQ(m68k_read_memory_16(0x3E0000), 0xFFFFu) << "I/O area above the video registers";
    const unsigned rom_byte = m68k_read_memory_8(0x000100);
    // Writing the complement guarantees that a write which got through would change the byte.
    m68k_write_memory_8(0x000100, rom_byte ^ 0xFF);
    m68k_write_memory_8(0xC00000, 0);
    m68k_write_memory_16(0x800000, 0);
    m68k_write_memory_16(0x200100, 0);
    EXPECT_EQ(m68k_read_memory_8(0x000100), rom_byte);
    EXPECT_EQ(m68k_read_memory_8(0xC00000), m.system[0]);
    EXPECT_EQ(m68k_read_memory_16(0x200100), 0x1000u);
    EXPECT_TRUE(device_log.empty());
}

TEST(bus, long_read_straddles_pages)
{
    test_machine m;
    m.map();
    m68k_write_memory_16(0x10FFFE, 0x1122);
    m68k_write_memory_16(0x110000, 0x3344);
    EXPECT_EQ(m68k_read_memory_32(0x10FFFE), 0x11223344u);
    // A ROM page then the I/O area: the second word comes from two port reads.
    put16(m.program, 0xFFFFE, 0x5566);
    // The second word is 0xFFFF because nothing is held at 0x300000, and the odd byte 0x300001,
    // with address bit 7 clear, reads 0xFF too.
    EXPECT_EQ(m68k_read_memory_32(0x2FFFFE), 0x5566FFFFu);
}

TEST(bus, bus_functions_decode_without_pages)
{
    test_machine m;
    m.map();
    fake_video_value = 0x0102;
    EXPECT_EQ(bus_read16(0x3C0006), 0x0102);
    EXPECT_EQ(bus_read8(0x3C0007), 0x02);
    // The window's reads never reach the bus; if they did they would be unmapped.
    EXPECT_EQ(bus_read16(0x200000), 0xFFFF);
    bus_write16(0x3C000C, 0x0007);
    // Only the last record is compared, since the two register reads above are in the log as well.
    EXPECT_EQ(device_log.back(), video_write(0x3C000C, 7));
}

}  // namespace
