// m68k_execute's budget, interrupt entry, m68k_end_timeslice and m68k_set_irq, the stopped
// state, and the register numbers.
#include <algorithm>

#include "m68k/m68k.h"
#include "tests/m68k/test_bus.h"

namespace {

constexpr std::uint16_t nop = 0x4E71;

std::size_t index_of(const std::vector<bus_access>& log, bus_kind kind, std::uint32_t address)
{
    return std::find_if(log.begin(), log.end(),
                        [&](const bus_access& a) { return a.kind == kind && a.address == address; }) -
           log.begin();
}

}  // namespace

// ---- budget ---------------------------------------------------------------------------

TEST_F(m68k_test, budget_of_one_runs_exactly_one_instruction)
{
    program({0x80C1, nop});  // DIVU.W D1,D0: far more than one clock
    set(1, 3);
    EXPECT_EQ(step(), 140);
    EXPECT_EQ(pc(), code + 2);
}

TEST_F(m68k_test, runs_until_the_budget_is_used_and_reports_clocks_used)
{
    program({nop, nop, nop, nop, nop});
    EXPECT_EQ(m68k_execute(9), 12);  // three NOPs: the third starts with 1 clock left
    EXPECT_EQ(pc(), code + 6);
}

// ---- interrupts -----------------------------------------------------------------------

TEST_F(m68k_test, pending_interrupt_is_taken_first_then_one_instruction)
{
    program({nop});
    set(17, 0x2000);
    m68k_set_irq(2);
    EXPECT_EQ(step(), 44 + 4);  // entry, then the handler's NOP
    EXPECT_EQ(pc(), handler(24 + 2) + 2);
    EXPECT_EQ(reg(17), 0x2200u);  // S set, mask raised to the level
    EXPECT_EQ(reg(15), ssp - 6);
    EXPECT_EQ(test_bus::peek16(ssp - 6), 0x2000);
    EXPECT_EQ(test_bus::peek32(ssp - 4), code);
}

TEST_F(m68k_test, interrupt_reads_its_vector_before_writing_the_frame)
{
    program({nop});
    set(17, 0x2000);
    m68k_set_irq(5);
    step();
    std::vector<bus_access> log = test_bus::data_log();
    std::uint32_t vector = (24 + 5) * 4;
    ASSERT_GE(log.size(), 5u);
    EXPECT_EQ(log[0], (bus_access{bus_kind::read, 2, vector, 0}));
    EXPECT_EQ(log[1], (bus_access{bus_kind::read, 2, vector + 2, handler(29)}));
    std::vector<bus_access> writes(log.begin() + 2, log.begin() + 5);
    std::sort(writes.begin(), writes.end(), [](auto& a, auto& b) { return a.address < b.address; });
    EXPECT_EQ(writes, (std::vector<bus_access>{{bus_kind::write, 2, ssp - 6, 0x2000},
                                               {bus_kind::write, 2, ssp - 4, code >> 16},
                                               {bus_kind::write, 2, ssp - 2, code & 0xFFFF}}));
}

TEST_F(m68k_test, interrupt_level_is_forgotten_once_taken)
{
    program({nop});
    set(17, 0x2000);
    m68k_set_irq(1);
    EXPECT_EQ(step(), 48);
    set(17, 0x2000);  // mask 0 again: the level taken is not pending any more
    EXPECT_EQ(step(), 4);
    EXPECT_EQ(pc(), handler(25) + 4);
}

TEST_F(m68k_test, interrupt_at_or_below_the_mask_waits)
{
    program({nop, nop});
    set(17, 0x2300);
    m68k_set_irq(3);
    EXPECT_EQ(step(), 4);
    EXPECT_EQ(pc(), code + 2);
    set(17, 0x2200);
    EXPECT_EQ(step(), 48);
    EXPECT_EQ(pc(), handler(27) + 2);
}

TEST_F(m68k_test, interrupt_in_user_mode_uses_the_supervisor_stack)
{
    program({nop});
    set(17, 0x0000);
    set(15, usp);
    set(20, ssp);
    m68k_set_irq(3);
    step();
    EXPECT_EQ(reg(17) & 0x2000, 0x2000u);
    EXPECT_EQ(reg(15), ssp - 6);
    EXPECT_EQ(reg(19), usp);
    EXPECT_EQ(test_bus::peek16(ssp - 6), 0x0000);
}

TEST_F(m68k_test, irq_raised_inside_a_callback_is_taken_after_the_instruction)
{
    program({0x2080, nop});  // MOVE.L D0,(A0)
    set(17, 0x2000);
    set(8, 0x6000);
    set(0, 0x11223344);
    test_bus::hook = [](const bus_access& a) {
        if (a.kind == bus_kind::write && a.address == 0x6000)
            m68k_set_irq(4);
    };
    EXPECT_GE(m68k_execute(20), 12 + 44);
    std::vector<bus_access> log = test_bus::data_log();
    // Both halves of the long store come before the interrupt's vector read.
    EXPECT_LT(index_of(log, bus_kind::write, 0x6002), index_of(log, bus_kind::read, (24 + 4) * 4));
    EXPECT_EQ(test_bus::peek32(0x6000), 0x11223344u);
    EXPECT_EQ(reg(17) & 0x0700, 0x0400u);
    EXPECT_EQ(test_bus::peek32(ssp - 4), code + 2);  // taken before the NOP ran
}

TEST_F(m68k_test, interrupt_entry_that_uses_up_the_budget_ends_the_run)
{
    program({0x3080, nop, nop});  // MOVE.W D0,(A0): 8 clocks, then the interrupt takes 44
    set(17, 0x2000);
    set(8, 0x6000);
    test_bus::hook = [](const bus_access& a) {
        if (a.kind == bus_kind::write && a.address == 0x6000)
            m68k_set_irq(2);
    };
    EXPECT_EQ(m68k_execute(20), 8 + 44);
    EXPECT_EQ(pc(), handler(26));  // the handler's first instruction has not run
}

// A callback of the interrupt entry raising a higher level: that one is entered next, and
// the clocks of both entries are counted.
TEST_F(m68k_test, higher_level_raised_during_an_interrupt_entry_is_taken_next)
{
    program({0x3080, nop, nop});  // MOVE.W D0,(A0)
    set(17, 0x2000);
    set(8, 0x6000);
    test_bus::hook = [](const bus_access& a) {
        if (a.kind == bus_kind::write && a.address == 0x6000)
            m68k_set_irq(2);
        if (a.kind == bus_kind::write && a.address == ssp - 6)
            m68k_set_irq(5);
    };
    EXPECT_EQ(m68k_execute(8 + 44 + 44 + 1), 8 + 44 + 44 + 4);
    EXPECT_EQ(pc(), handler(29) + 2);
    EXPECT_EQ(reg(17) & 0x0700, 0x0500u);
    EXPECT_EQ(test_bus::peek32(ssp - 10), handler(26));  // level 2's handler, not yet begun

    // The same for the interrupt taken at the start of a run.
    SetUp();
    program({nop});
    set(17, 0x2000);
    m68k_set_irq(2);
    test_bus::hook = [](const bus_access& a) {
        if (a.kind == bus_kind::write && a.address == ssp - 6)
            m68k_set_irq(5);
    };
    EXPECT_EQ(step(), 44 + 44 + 4);
    EXPECT_EQ(pc(), handler(29) + 2);
    EXPECT_EQ(test_bus::peek32(ssp - 10), handler(26));
}

// ---- m68k_end_timeslice ---------------------------------------------------------------

TEST_F(m68k_test, end_timeslice_from_a_callback_returns_after_that_instruction)
{
    program({nop, nop, 0x3080, nop, nop});  // NOP, NOP, MOVE.W D0,(A0), NOP, NOP
    set(8, 0x6000);
    test_bus::hook = [](const bus_access& a) {
        if (a.kind == bus_kind::write)
            m68k_end_timeslice();
    };
    EXPECT_EQ(m68k_execute(10000), 4 + 4 + 8);
    EXPECT_EQ(pc(), code + 6);
    test_bus::hook = nullptr;
    EXPECT_EQ(m68k_execute(5), 8);  // the next call runs normally
}

// A device write that both raises the level and cuts the slice: the run still ends after the
// instruction, and the interrupt waits for the next m68k_execute.
TEST_F(m68k_test, end_timeslice_and_a_raised_level_in_one_instruction)
{
    program({0x2080, nop, nop});  // MOVE.L D0,(A0)
    set(17, 0x2000);
    set(8, 0x6000);
    test_bus::hook = [](const bus_access& a) {
        if (a.kind == bus_kind::write && a.address == 0x6000)
            m68k_set_irq(3);
        if (a.kind == bus_kind::write && a.address == 0x6002)
            m68k_end_timeslice();
    };
    EXPECT_EQ(m68k_execute(1000), 12);
    EXPECT_EQ(pc(), code + 2);
    test_bus::hook = nullptr;
    EXPECT_EQ(step(), 44 + 4);
    EXPECT_EQ(pc(), handler(27) + 2);
}

// ---- the stopped state ----------------------------------------------------------------

TEST_F(m68k_test, stopped_accessors)
{
    EXPECT_EQ(m68k_is_stopped(), 0);
    m68k_set_stopped();
    EXPECT_EQ(m68k_is_stopped(), 1);
    m68k_clear_stopped();
    EXPECT_EQ(m68k_is_stopped(), 0);
}

TEST_F(m68k_test, stopped_cpu_returns_the_whole_budget_and_runs_nothing)
{
    program({nop});
    m68k_set_stopped();
    EXPECT_EQ(m68k_execute(1000), 1000);
    EXPECT_EQ(pc(), code);
    EXPECT_TRUE(test_bus::log().empty());
    EXPECT_EQ(m68k_is_stopped(), 1);
}

TEST_F(m68k_test, accepted_interrupt_wakes_a_stopped_cpu)
{
    program({nop});
    set(17, 0x2000);
    m68k_set_stopped();
    m68k_set_irq(1);
    EXPECT_EQ(step(), 48);
    EXPECT_EQ(m68k_is_stopped(), 0);
    EXPECT_EQ(pc(), handler(25) + 2);
}

TEST_F(m68k_test, interrupt_below_the_mask_leaves_the_cpu_stopped)
{
    program({nop});
    m68k_set_stopped();
    m68k_set_irq(3);  // mask 7
    EXPECT_EQ(m68k_execute(100), 100);
    EXPECT_EQ(m68k_is_stopped(), 1);
}

TEST_F(m68k_test, stop_loads_sr_and_stops_until_an_interrupt)
{
    program({0x4E72, 0x2000, nop});  // STOP #$2000
    EXPECT_EQ(step(), 4);
    EXPECT_EQ(m68k_is_stopped(), 1);
    EXPECT_EQ(reg(17), 0x2000u);
    EXPECT_EQ(pc(), code + 4);
    EXPECT_EQ(m68k_execute(500), 500);
    EXPECT_EQ(pc(), code + 4);
    m68k_set_irq(2);
    EXPECT_EQ(step(), 48);
    EXPECT_EQ(m68k_is_stopped(), 0);
    EXPECT_EQ(test_bus::peek32(ssp - 4), code + 4);  // returns past the STOP
}

TEST_F(m68k_test, stop_in_user_mode_is_a_privilege_violation)
{
    program({0x4E72, 0x2000});
    set(17, 0x0000);
    set(15, usp);
    set(20, ssp);
    EXPECT_EQ(step(), 34);
    EXPECT_EQ(m68k_is_stopped(), 0);
    EXPECT_EQ(pc(), handler(8));
    EXPECT_EQ(test_bus::peek32(ssp - 4), code);
}

// ---- register numbers -----------------------------------------------------------------

TEST_F(m68k_test, data_and_address_registers_and_pc_round_trip)
{
    for (int r = 0; r < 16; ++r)
        set(r, 0x01010101u * std::uint32_t(r + 1));
    for (int r = 0; r < 16; ++r)
        EXPECT_EQ(reg(r), 0x01010101u * std::uint32_t(r + 1)) << "register " << r;
    set(16, 0x00123456);
    EXPECT_EQ(pc(), 0x00123456u);
}

TEST_F(m68k_test, sr_write_is_masked)
{
    set(17, 0xFFFF);
    EXPECT_EQ(reg(17), 0xA71Fu);
    set(17, 0x58E0);  // only reserved bits and no S
    EXPECT_EQ(reg(17), 0x0000u);
}

TEST_F(m68k_test, sr_write_exchanges_no_stack_pointer)
{
    set(17, 0x0700);  // S cleared
    EXPECT_EQ(reg(15), ssp);
    set(17, 0x2700);
    EXPECT_EQ(reg(15), ssp);
}

TEST_F(m68k_test, sr_write_makes_no_interrupt_check)
{
    program({nop});
    m68k_set_irq(3);
    set(17, 0x2000);
    EXPECT_TRUE(test_bus::log().empty());
    EXPECT_EQ(pc(), code);
    EXPECT_EQ(step(), 48);  // taken by the next m68k_execute
}

TEST_F(m68k_test, usp_is_the_inactive_stack_pointer_in_supervisor_mode)
{
    program({0x4E68});  // MOVE USP,A0
    set(19, 0x00123450);
    EXPECT_EQ(reg(19), 0x00123450u);
    EXPECT_EQ(reg(15), ssp);
    step();
    EXPECT_EQ(reg(8), 0x00123450u);
}

TEST_F(m68k_test, isp_is_the_inactive_stack_pointer_in_user_mode)
{
    program({0x4E40});  // TRAP #0
    set(17, 0x0000);
    set(15, usp);
    set(20, 0x9000);
    EXPECT_EQ(reg(20), 0x9000u);
    EXPECT_EQ(reg(15), usp);
    step();
    EXPECT_EQ(reg(15), 0x9000u - 6);  // the frame went to the supervisor stack
    EXPECT_EQ(reg(19), usp);
}

TEST_F(m68k_test, rte_to_user_mode_exchanges_the_stack_pointers)
{
    program({0x4E73});  // RTE
    test_bus::poke16(ssp, 0x0000);
    test_bus::poke32(ssp + 2, 0x2000);
    step();
    EXPECT_EQ(reg(17), 0x0000u);
    EXPECT_EQ(reg(15), usp);
    EXPECT_EQ(reg(20), ssp + 6);
    EXPECT_EQ(pc(), 0x2000u);
}
