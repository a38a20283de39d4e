// The interpreter bridge: register round trips, the two stack pointers, reserved SR bits and the
// stopped state.
#include <gtest/gtest.h>

#include "core/cpu_context.h"
#include "core/interp_bridge.h"
#include "m68k/m68k.h"
#include "test_machine.h"

namespace {

// Gives each data and address register its own value (d[3] is 0xD0000003), so a mix-up between
// registers shows up in the checks. S and other_sp are left to the individual tests, because they
// decide which stack pointer A7 stands for.
class bridge_test : public ::testing::Test {
protected:
    void SetUp() override
    {
        machine.map();
        init_entry_tables(nullptr, 0, 1);
        for (int i = 0; i < 8; i++) {
            cpu_context.d[i] = 0xD0000000u + i;
            cpu_context.a[i] = 0xA0000000u + i;
        }
        cpu_context.pc = 0x00C00400;
        cpu_context.x = 1;
        cpu_context.v = 1;
        cpu_context.int_mask = 5;
    }
    test_machine machine;
};

TEST_F(bridge_test, user_mode_round_trip)
{
    cpu_context.s = 0;
    cpu_context.other_sp = 0x5550;
    interp_load_context();
    EXPECT_EQ(interp_owns_cpu, 1);
    EXPECT_EQ(m68k_get_reg(nullptr, M68K_REG_A7), 0xA0000007u) << "A7 is the user stack";
    EXPECT_EQ(m68k_get_reg(nullptr, M68K_REG_ISP), 0x5550u);
    // Interrupt mask 5 in bits 8 to 10 gives 0x0500, X is bit 4 (0x10) and V is bit 1 (0x02), with
    // the supervisor bit clear: 0x0512.
    EXPECT_EQ(m68k_get_reg(nullptr, M68K_REG_SR), 0x0512u);
    EXPECT_EQ(m68k_get_reg(nullptr, M68K_REG_PC), 0x00C00400u);
    EXPECT_EQ(m68k_get_reg(nullptr, M68K_REG_D3), 0xD0000003u);

    // Wiping the context first means that the values checked below can only have come back from
    // the interpreter.
    cpu_context = cpu_state{};
    interp_store_context();
    EXPECT_EQ(interp_owns_cpu, 0);
    EXPECT_EQ(cpu_context.s, 0);
    EXPECT_EQ(cpu_context.a[7], 0xA0000007u);
    EXPECT_EQ(cpu_context.other_sp, 0x5550u);
    EXPECT_EQ(pack_sr(cpu_context), 0x0512);
    EXPECT_EQ(cpu_context.pc, 0x00C00400u);
    for (int i = 0; i < 8; i++) {
        EXPECT_EQ(cpu_context.d[i], 0xD0000000u + i);
        EXPECT_EQ(cpu_context.a[i], 0xA0000000u + i);
    }
}

TEST_F(bridge_test, supervisor_mode_round_trip)
{
    cpu_context.s = 1;
    cpu_context.other_sp = 0x6660;
    interp_load_context();
    EXPECT_EQ(m68k_get_reg(nullptr, M68K_REG_A7), 0xA0000007u) << "A7 is the supervisor stack";
    EXPECT_EQ(m68k_get_reg(nullptr, M68K_REG_USP), 0x6660u);
    interp_store_context();
    EXPECT_EQ(cpu_context.s, 1);
    EXPECT_EQ(cpu_context.a[7], 0xA0000007u);
    EXPECT_EQ(cpu_context.other_sp, 0x6660u);
}

TEST_F(bridge_test, reserved_sr_bits_never_reach_the_context)
{
    interp_load_context();
    // Of the sixteen ones only T (0x8000), S (0x2000), the mask (0x0700) and the five flags
    // (0x001F) may come back, which makes 0xA71F.
    m68k_set_reg(M68K_REG_SR, 0xFFFF);
    interp_store_context();
    EXPECT_EQ(pack_sr(cpu_context), 0xA71F);
}

TEST_F(bridge_test, stopped_state_travels_both_ways)
{
    cpu_context.stopped = 1;
    cpu_context.s = 1;
    cpu_context.int_mask = 7;
    interp_load_context();
    EXPECT_EQ(m68k_is_stopped(), 1);
    EXPECT_EQ(m68k_execute(100), 100) << "a stopped CPU returns its whole budget";
    // The PC still points where it was loaded, so the 100 cycles passed without an instruction
    // being run.
    EXPECT_EQ(m68k_get_reg(nullptr, M68K_REG_PC), 0x00C00400u);
    interp_store_context();
    EXPECT_EQ(cpu_context.stopped, 1);

    // The interpreter is still stopped from the first half, so this load has to clear that state
    // as well as set it.
    cpu_context.stopped = 0;
    interp_load_context();
    EXPECT_EQ(m68k_is_stopped(), 0);
    interp_store_context();
    EXPECT_EQ(cpu_context.stopped, 0);
}

}  // namespace
