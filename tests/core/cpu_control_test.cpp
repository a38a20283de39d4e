// set_sr, raise_exception, cpu_reset and fatal_bad_entry on the native side.
#include <gtest/gtest.h>

#include "core/cpu_context.h"
#include "core/cpu_control.h"
#include "fake_devices.h"
#include "m68k/m68k.h"
#include "test_machine.h"

namespace {

// The two stack pointers must change places exactly when the S bit changes. Writing 0x801F from
// supervisor mode clears bit 13 and swaps them, while 0x2315 keeps S set and leaves them alone.
TEST(set_sr, stack_exchange_and_flags)
{
    struct sr_case {
        uint8_t s_before;
        uint16_t value;
        bool exchanged;
        uint16_t packed_after;
    };
    const sr_case cases[] = {
        {1, 0x2700, false, 0x2700}, {1, 0x0000, true, 0x0000},  {0, 0x0000, false, 0x0000},
        {0, 0x2000, true, 0x2000},  {0, 0xFFFF, true, 0xA71F},  // reserved bits dropped
        {1, 0x801F, true, 0x801F},  {1, 0x2315, false, 0x2315},
    };
    for (const sr_case& c : cases) {
        cpu_context = cpu_state{};
        cpu_context.s = c.s_before;
        cpu_context.a[7] = 0x1111;
        cpu_context.other_sp = 0x2222;
        // Nonzero cycles and a set stopped flag show that set_sr touches neither.
        cpu_context.cycles = 77;
        cpu_context.stopped = 1;
        set_sr(c.value);
        EXPECT_EQ(pack_sr(cpu_context), c.packed_after) << std::hex << c.value;
        EXPECT_EQ(cpu_context.a[7], c.exchanged ? 0x2222u : 0x1111u) << std::hex << c.value;
        EXPECT_EQ(cpu_context.other_sp, c.exchanged ? 0x1111u : 0x2222u) << std::hex << c.value;
        EXPECT_EQ(cpu_context.cycles, 77);
        EXPECT_EQ(cpu_context.stopped, 1);
    }
    cpu_context = cpu_state{};
    set_sr(0xFFFF);
    // Each of the seven flags has to be stored as 1. One kept as its raw SR bit, such as 0x10 for
    // X, would push the sum past 7, which the packed value might not reveal.
    EXPECT_EQ(cpu_context.t + cpu_context.s + cpu_context.x + cpu_context.n + cpu_context.z + cpu_context.v +
                  cpu_context.c,
              7);
    EXPECT_EQ(cpu_context.int_mask, 7);
}

TEST(raise_exception, from_user_mode_frames_on_supervisor_stack)
{
    test_machine m;
    // TRAP #0 is exception 32, so its vector lies at 32 * 4 = 0x80.
    put32(m.program, 0x80, 0x00012340);  // TRAP #0 vector: the game's, beyond the vector page's copy
    m.map();
    cpu_context.s = 0;
    cpu_context.t = 1;
    cpu_context.int_mask = 3;
    cpu_context.z = 1;
    cpu_context.a[7] = 0x10F800;      // user stack
    cpu_context.other_sp = 0x10F000;  // supervisor stack
    cpu_context.cycles = 1000;
    raise_exception(32, 0x123456);
    EXPECT_EQ(cpu_context.s, 1);
    EXPECT_EQ(cpu_context.t, 0);
    EXPECT_EQ(cpu_context.int_mask, 3);
    EXPECT_EQ(cpu_context.z, 1);
    // The frame takes six bytes of the supervisor stack: the SR word at the new stack pointer and
    // the return address in the four bytes above it. The user pointer moves to other_sp.
    EXPECT_EQ(cpu_context.a[7], 0x10F000u - 6);
    EXPECT_EQ(cpu_context.other_sp, 0x10F800u);
    EXPECT_EQ(m68k_read_memory_16(0x10F000 - 4), 0x0012u);
    EXPECT_EQ(m68k_read_memory_16(0x10F000 - 2), 0x3456u);
    // The saved SR is the one from before the exception, with T set and S clear, although both
    // have changed in the live registers by now. It has to be packed before they are altered.
    EXPECT_EQ(m68k_read_memory_16(0x10F000 - 6), 0x8304u) << "T, user mode, mask 3, Z";
    EXPECT_EQ(cpu_context.pc, 0x00012340u);
    // Entering the exception costs 34 cycles on top of the 1000.
    EXPECT_EQ(cpu_context.cycles, 1034);
}

TEST(raise_exception, frame_words_are_written_in_order_through_the_bus)
{
    test_machine m;
    m.map();
    cpu_context.s = 1;
    // The CPU is already in supervisor mode, so there is no exchange and this pointer is used
    // directly.
    cpu_context.a[7] = 0x3C0010;  // a stack in the video registers shows the access order
    raise_exception(4, 0xABCD1234);
    // From 0x3C0010 the frame reaches down to 0x3C000A. The return address goes first, high word
    // then low word, and the SR last, at the lowest address. The cycle counts of 0 require the
    // writes to come before any cycles are charged.
    const std::vector<device_call> want = {
        {"video_write", 0x3C000C, 0xABCD, 0},
        {"video_write", 0x3C000E, 0x1234, 0},
        {"video_write", 0x3C000A, 0x2000, 0},
    };
    EXPECT_EQ(device_log, want);
    // Vector 4 is the big-endian long at 4 * 4 = 0x10, here from the system ROM, whose vectors are
    // the ones in place after map().
    EXPECT_EQ(cpu_context.pc, (static_cast<uint32_t>(m.system[0x10]) << 24 | m.system[0x11] << 16 |
                               m.system[0x12] << 8 | m.system[0x13]));
}

TEST(cpu_reset, clears_registers_and_loads_vectors)
{
    test_machine m;
    m.map();
    for (int i = 0; i < 8; i++) {
        cpu_context.d[i] = 0x11111111u * i;
        cpu_context.a[i] = 0x01010101u * i;
    }
    cpu_context.other_sp = 5;
    cpu_context.x = cpu_context.n = cpu_context.c = 1;
    cpu_context.t = 1;
    cpu_context.stopped = 1;
    // The counters describe the run and not the CPU, so the checks at the end expect them to come
    // through the reset unchanged.
    cpu_context.cycles = 123456;
    cpu_context.cycle_target = 200000;
    cpu_context.native_instructions = 99;
    cpu_reset();

    for (int i = 0; i < 8; i++) {
        EXPECT_EQ(cpu_context.d[i], 0u) << i;
        EXPECT_EQ(cpu_context.a[i], i == 7 ? system_ssp : 0u) << i;
    }
    EXPECT_EQ(cpu_context.other_sp, 0u);
    EXPECT_EQ(cpu_context.pc, system_pc);
    // Supervisor mode (0x2000) with interrupt mask 7 (0x0700), and T and all the flags clear.
    EXPECT_EQ(pack_sr(cpu_context), 0x2700);
    EXPECT_EQ(cpu_context.stopped, 0);
    EXPECT_EQ(cpu_context.cycles, 123456);
    EXPECT_EQ(cpu_context.cycle_target, 200000);
    EXPECT_EQ(cpu_context.native_instructions, 99u);
}

TEST(fatal_bad_entry_DeathTest, prints_the_address_and_aborts)
{
    // This style runs the test binary afresh for the child process instead of continuing from a
    // plain fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The address is expected as six digits with its leading zero. The escaped dollar sign is
    // literal, and the last one anchors the end of the message.
    EXPECT_DEATH(fatal_bad_entry(0x0123AB),
                 "^fatal: recompiled routine entered at \\$0123AB, which it does not contain\n$");
}

}  // namespace
