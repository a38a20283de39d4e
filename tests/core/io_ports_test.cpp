// The I/O area: active-low inputs, status bytes, mirrors, the sound latch, the watchdog kick,
// the calendar port and the system latches.
#include <gtest/gtest.h>

#include <climits>

#include "core/calendar.h"
#include "core/cpu_context.h"
#include "core/io_ports.h"
#include "core/memory_map.h"
#include "fake_devices.h"
#include "m68k/m68k.h"
#include "test_machine.h"

namespace {

// One read of the I/O area: the inputs held, the board value given to io_init, and the byte
// expected at the address.
struct read_case {
    const char* name;
    input_state inputs;
    uint32_t board;
    uint32_t address;
    uint8_t expected;
};

TEST(io_ports, reads)
{
    const input_state none{};
    input_state p1_up_a{};
    // Bits 0 and 4 are up and A. Inputs are active low, so the port reads 0xFF with these two
    // cleared: 0xEE.
    p1_up_a.p1_buttons = 0x11;
    input_state p2{};
    p2.p2_buttons = 0x80;
    input_state test{};
    test.test = 1;
    input_state coin1{};
    coin1.coin1 = 1;
    input_state coins_service{};
    coins_service.coin2 = 1;
    // Any nonzero value counts as held and must clear one bit only: status A goes from 0x3F to
    // 0x39, losing bit 1 for coin 2 and bit 2 for service.
    coins_service.service = 7;
    input_state p2_start{};
    p2_start.p2_start = 1;
    // These three together clear bits 0, 1 and 3 of status B (0xF4); the remaining bit 2 is player
    // 2's start (0xFB).
    input_state starts{};
    starts.p1_start = 1;
    starts.p1_select = 1;
    starts.p2_select = 1;

    // In the first region odd bytes answer with the test switch only when address bit 7 is set:
    // 0x300081 reads 0xBF, or 0x3F when held, but 0x300001 and 0x300041 read 0xFF. Board value 0
    // clears bit 7 of status B, giving 0x7F.
    const read_case cases[] = {
        {"p1 nothing held", none, 1, 0x300000, 0xFF},
        {"p1 up and A", p1_up_a, 1, 0x300000, 0xEE},
        {"p1 mirror", p1_up_a, 1, 0x31FFFE, 0xEE},
        {"test released", none, 1, 0x300081, 0xBF},
        {"test held", test, 1, 0x300081, 0x3F},
        {"test mirror", test, 1, 0x300181, 0x3F},
        {"test mirror top", none, 1, 0x31FFFF, 0xBF},
        {"odd without bit 7", test, 1, 0x300001, 0xFF},
        {"odd bit 6 only", test, 1, 0x300041, 0xFF},
        {"status A idle", none, 1, 0x320001, 0x3F},
        {"status A coin 1", coin1, 1, 0x320001, 0x3E},
        {"status A coin 2 and service", coins_service, 1, 0x33FFFF, 0x39},
        {"p2 button D", p2, 1, 0x340000, 0x7F},
        {"p2 odd", p2, 1, 0x340001, 0xFF},
        {"region 3", none, 1, 0x360000, 0xFF},
        {"status B arcade", none, 1, 0x380000, 0xFF},
        {"status B p2 start", p2_start, 1, 0x380000, 0xFB},
        {"status B other starts", starts, 1, 0x39FFFE, 0xF4},
        {"status B home board", none, 0, 0x380000, 0x7F},
        {"region 4 odd", none, 1, 0x380001, 0xFF},
        {"latch region", none, 1, 0x3A0000, 0xFF},
        {"above video", none, 1, 0x3E0000, 0xFF},
    };
    for (const read_case& c : cases) {
        test_machine m;
        m.map();
        io_init(c.board);
        io_set_inputs(&c.inputs);
        EXPECT_EQ(io_read_byte(c.address), c.expected) << c.name;
    }
}

TEST(io_ports, status_a_carries_calendar_outputs)
{
    test_machine m;
    m.map();
    // TP is bit 6 of status A and the calendar's data output is bit 7, above the idle 0x3F. TP
    // alone gives 0x7F and data alone 0xBF. At 6000000 cycles, 6000000 / 93750 = 64 half periods
    // have passed, an even number, so TP is low again.
    cpu_context.cycles = 93750;  // TP high at the start-up period
    EXPECT_EQ(io_read_byte(0x320001), 0x7F);
    cpu_context.cycles = 6000000;  // one-second data wave high, TP low (64 half periods)
    EXPECT_EQ(io_read_byte(0x320001), 0xBF);
}

TEST(io_ports, inputs_are_latched_whole_and_survive_resets)
{
    test_machine m;
    m.map();
    input_state in{};
    in.p1_buttons = 0x01;
    io_set_inputs(&in);
    in.p1_buttons = 0xFF;  // the latch is a copy
    EXPECT_EQ(io_read_byte(0x300000), 0xFE);
    // A reset of the memory map must not release the buttons held.
    memory_map_reset();
    EXPECT_EQ(io_read_byte(0x300000), 0xFE);
}

TEST(io_ports, watchdog_kick_on_odd_bytes_of_first_region)
{
    test_machine m;
    m.map();
    cpu_context.cycles = 100;
    io_write_byte(0x300000, 0);
    // INT64_MAX is a deadline that no cycle count passes, so the even byte has not started the
    // watchdog.
    EXPECT_EQ(watchdog_deadline, INT64_MAX);
    io_write_byte(0x31FFFF, 0);
    // The deadline counts from the cycle of the write: 100 + 1622015 = 1622115.
    EXPECT_EQ(watchdog_deadline, 100 + 1622015);
}

TEST(io_ports, sound_command_on_even_byte)
{
    test_machine m;
    m.map();
    io_write_byte(0x320000, 0x42);
    io_write_byte(0x320001, 0x43);
    // The last even address of the region works as a mirror, while the odd write before it leaves
    // no record.
    io_write_byte(0x33FFFE, 0x44);
    EXPECT_EQ(device_log,
              (std::vector<device_call>{{"sound_command", 0, 0x42, 0}, {"sound_command", 0, 0x44, 0}}));
}

TEST(io_ports, calendar_port_decode)
{
    for (uint32_t address : {0x380051u, 0x3800D1u, 0x39FF51u, 0x380050u, 0x380001u}) {
        test_machine m;
        m.map();
        io_write_byte(address, 0x02);  // clock edge with data 0 ...
        io_write_byte(address, 0x05);  // ... then a strobe edge with data 1
        // Only the low seven address bits are compared: 0x3800D1 and 0x39FF51 both reduce to 0x51.
        // 0x380050 is even and 0x380001 reduces to 0x01, so neither gets through.
        const bool reaches = (address & 1) && (address & 0x7F) == 0x51;
        // On a new machine both fields stay 0 unless the second write arrived, as it alone carries
        // the strobe and a data bit of 1.
        EXPECT_EQ(calendar.prev_stb, reaches ? 1u : 0u) << std::hex << address;
        EXPECT_EQ(calendar.data_in, reaches ? 1u : 0u) << std::hex << address;
    }
}

// The address alone works these latches: bits 1 to 3 choose one and bit 4 gives its setting, so
// 0x3A0003 brings in the system vectors and 0x3A0013 the game's. The data does not matter, which
// is why bytes are written as 0x00 and words as 0xFFFF.
TEST(io_ports, system_latches)
{
    struct latch_case {
        uint32_t address;
        bool word;
        std::vector<device_call> calls;
        int vector_page;  // 1 system, 0 game, -1 unchanged (system)
        int backup_writable;
    };
    const latch_case cases[] = {
        {0x3A0003, false, {}, 1, 0},
        {0x3A0013, false, {}, 0, 0},
        {0x3A0023, false, {}, 1, 0},  // address bit 5 ignored
        {0x3A0002, false, {}, 1, 0},  // even: nothing
        {0x3A000B, false, {{"fix", 0, 1, 0}, {"sound_rom", 0, 1, 0}}, 1, 0},
        {0x3A001B, false, {{"fix", 0, 0, 0}, {"sound_rom", 0, 0, 0}}, 1, 0},
        {0x3A000D, false, {}, 1, 0},
        {0x3A001D, false, {}, 1, 1},
        {0x3BFFFD, false, {}, 1, 1},  // mirror of 0x3A001D
        {0x3A000E, true, {{"palette_bank", 0, 1, 0}}, 1, 0},
        {0x3A001E, true, {{"palette_bank", 0, 0, 0}}, 1, 0},
        {0x3A0001, false, {}, 1, 0},
    };
    for (const latch_case& c : cases) {
        test_machine m;
        m.map();
        if (c.word)
            m68k_write_memory_16(c.address, 0xFFFF);
        else
            m68k_write_memory_8(c.address, 0x00);
        EXPECT_EQ(device_log, c.calls) << std::hex << c.address;
        // The long at address 0 is the initial stack pointer, which differs between the two ROMs
        // and so tells whose vectors are mapped.
        EXPECT_EQ(m68k_read_memory_32(0), c.vector_page ? system_ssp : 0x0010FF00u) << std::hex << c.address;
        m68k_write_memory_8(0xD00000, 0x99);
        // While the backup memory is locked the 0x99 is dropped and the byte still reads 0.
        EXPECT_EQ(m68k_read_memory_8(0xD00000), c.backup_writable ? 0x99u : 0u) << std::hex << c.address;
    }
}

}  // namespace
