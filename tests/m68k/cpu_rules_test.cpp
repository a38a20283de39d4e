// The CPU's own rules, on a register holder and bus of the test's own: status-register
// packing, the stack exchange that follows S, and the access order of exception and interrupt
// entry in both of its forms.
#include "m68k/cpu_rules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Stands in for the CPU state that the cpu_rules templates work on. a7 is the active stack pointer
// and other_sp the inactive one; the zero defaults mean user mode.
struct regs {
    uint8_t x = 0, n = 0, z = 0, v = 0, c = 0, s = 0, t = 0, int_mask = 0, stopped = 0;
    uint32_t a7 = 0, other_sp = 0, pc = 0;
    uint32_t& sp() { return a7; }
};

// Logs every access as "r32 000064" or "w16 0007FA=2513"; reads give the address plus one.
std::vector<std::string> accesses;
std::string hex(uint32_t v, int digits)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*X", digits, v);
    return buf;
}
// The address plus one makes a loaded vector recognisable: a pc of 0x81 can only have come from
// the read at 0x80. The log is shared, so tests clear it before the call they check.
struct log_bus {
    static uint32_t read32(uint32_t a)
    {
        accesses.push_back("r32 " + hex(a, 6));
        return a + 1;
    }
    static void write16(uint32_t a, uint16_t v) { accesses.push_back("w16 " + hex(a, 6) + "=" + hex(v, 4)); }
    static void write32(uint32_t a, uint32_t v) { accesses.push_back("w32 " + hex(a, 6) + "=" + hex(v, 8)); }
};

}  // namespace

TEST(cpu_rules, sr_packs_and_unpacks_every_field_and_drops_the_unused_bits)
{
    regs r;
    cpu_rules::unpack_sr(r, 0xFFFF);
    // T (0x8000), S (0x2000), the mask (0x0700) and the five flags (0x001F) survive; the other
    // bits, 0x58E0, are dropped.
    EXPECT_EQ(cpu_rules::pack_sr(r), 0xA71F);
    EXPECT_EQ(r.s, 1);
    EXPECT_EQ(r.int_mask, 7);
    cpu_rules::unpack_sr(r, 0x0512);
    EXPECT_EQ(cpu_rules::pack_sr(r), 0x0512);
    EXPECT_EQ(r.x, 1);
    EXPECT_EQ(r.v, 1);
    EXPECT_EQ(r.c, 0);
}

TEST(cpu_rules, a_status_register_write_exchanges_the_stacks_only_when_s_changes)
{
    regs r;
    r.s = 1;
    r.a7 = 0x1000;        // supervisor stack
    r.other_sp = 0x2000;  // user stack
    // S is already set and stays set, so both stack pointers keep their places.
    cpu_rules::write_sr(r, 0x2700);
    EXPECT_EQ(r.a7, 0x1000u);
    cpu_rules::write_sr(r, 0x0000);
    EXPECT_EQ(r.a7, 0x2000u);
    EXPECT_EQ(r.other_sp, 0x1000u);
    EXPECT_EQ(r.s, 0);
}

TEST(cpu_rules, exception_entry_from_user_mode_pushes_on_the_supervisor_stack)
{
    regs r;
    r.a7 = 0x2000;  // user
    r.other_sp = 0x0800;
    r.t = 1;
    r.int_mask = 3;
    r.c = 1;
    accesses.clear();
    cpu_rules::enter_exception<regs, log_bus>(r, 32, 0x123456);
    // The frame grows down from 0x0800: the return address at 0x07FC, then the status register at
    // 0x07FA. The saved 0x8301 holds T, mask 3 and C with S clear, so it is the value from before
    // entry. Vector 32 lies at 32 * 4 = 0x80.
    EXPECT_EQ(accesses, (std::vector<std::string>{"w32 0007FC=00123456", "w16 0007FA=8301", "r32 000080"}));
    EXPECT_EQ(r.a7, 0x07FAu);
    EXPECT_EQ(r.other_sp, 0x2000u);
    EXPECT_EQ(r.pc, 0x81u);
    EXPECT_EQ(r.s, 1);
    EXPECT_EQ(r.t, 0);
    // Unlike an interrupt, an exception leaves the mask alone.
    EXPECT_EQ(r.int_mask, 3);
}

TEST(cpu_rules, interrupt_entry_reads_its_vector_in_the_order_asked)
{
    struct order_case {
        cpu_rules::vector_fetch order;
        std::vector<std::string> expected;
    };
    // Level 2 uses vector 24 + 2 = 26, at 26 * 4 = 0x68. Both orders push the same frame, and its
    // 0x2000 shows the mask as still 0, saved before it rises to 2.
    const order_case cases[] = {
        {cpu_rules::vector_fetch::after_frame, {"w32 0007FC=00004000", "w16 0007FA=2000", "r32 000068"}},
        {cpu_rules::vector_fetch::before_frame, {"r32 000068", "w32 0007FC=00004000", "w16 0007FA=2000"}},
    };
    for (const order_case& c : cases) {
        regs r;
        r.s = 1;
        r.a7 = 0x0800;
        r.pc = 0x4000;
        // Starts out stopped to show that interrupt entry wakes the CPU.
        r.stopped = 1;
        accesses.clear();
        cpu_rules::enter_interrupt<regs, log_bus>(r, 2, c.order);
        EXPECT_EQ(accesses, c.expected);
        EXPECT_EQ(r.pc, 0x69u);
        EXPECT_EQ(r.int_mask, 2);
        EXPECT_EQ(r.stopped, 0);
        EXPECT_EQ(r.a7, 0x07FAu);
    }
}
