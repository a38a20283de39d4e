// The run loop: interrupt entry, the stopped CPU, routine lookup and dispatch, the mixed
// fallback with its statistics, interpret-all chunks, cut_timeslice and update_interp_irq.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>

#include "core/cpu_context.h"
#include "core/cpu_control.h"
#include "core/memory_map.h"
#include "diagnostics/exec_stats.h"
#include "diagnostics/verify.h"
#include "fake_devices.h"
#include "m68k/m68k.h"
#include "test_machine.h"

namespace {

// 68000 opcodes used by the test programs.
constexpr uint16_t op_nop = 0x4E71;
constexpr uint16_t op_jmp_abs_l = 0x4EF9;
constexpr uint16_t op_bra_s = 0x6000;  // + 8-bit displacement from pc + 2
constexpr uint16_t op_move_w_imm_abs_l = 0x33FC;
constexpr uint16_t op_tst_w_abs_l = 0x4A79;
constexpr uint16_t op_stop = 0x4E72;
constexpr uint16_t op_move_to_sr = 0x46FC;

uint16_t bra_s(uint32_t from, uint32_t to)
{
    return static_cast<uint16_t>(op_bra_s | ((to - from - 2) & 0xFF));
}

constexpr uint32_t ssp = 0x10F000;

// Hand-made routines. Each adds its clocks and instructions and stores the next pc.
int routine_calls;
uint32_t routine_seen_pc;

void spin_routine()  // one instruction that loops on itself: 100 clocks
{
    routine_calls++;
    routine_seen_pc = cpu_context.pc;
    cpu_context.cycles += 100;
    cpu_context.native_instructions += 1;
}

void to_interpreted_routine()  // continues in interpreted code at 0x2000
{
    routine_calls++;
    cpu_context.cycles += 8;
    cpu_context.native_instructions += 2;
    cpu_context.pc = 0x2000;
}

void cutting_routine()  // a device access inside the routine brings the slice end forward
{
    routine_calls++;
    cpu_context.cycles += 20;
    cut_timeslice(cpu_context.cycles + 5);
    cpu_context.cycles += 20;
    cpu_context.native_instructions += 2;
}

const recompiled_entry test_entries[] = {
    {0x001000, spin_routine}, {0x001100, to_interpreted_routine}, {0x001200, cutting_routine},
    {0x002F00, spin_routine}, {0x200010, spin_routine},           {0xC00010, spin_routine},
    {0xD00000, spin_routine},  // outside the three regions: ignored
};

class run_loop_test : public ::testing::Test {
protected:
    void SetUp() override
    {
        native_blocks = 0;
        interpreted_instructions = 0;
        miss_count = 0;
        std::memset(profile_table, 0, sizeof profile_table);
        routine_calls = 0;
        routine_seen_pc = 0;
    }

    // A 5 MB program ROM, the autovectors pointing at 0x5100/0x5200/0x5300, supervisor mode
    // with mask 0 and the stack in work RAM.
    void start(bool interp_only, std::initializer_list<std::pair<uint32_t, std::vector<uint16_t>>> code = {})
    {
        machine = std::make_unique<test_machine>(0x500000);
        put32(machine->system, 0x64, 0x5100);
        put32(machine->system, 0x68, 0x5200);
        put32(machine->system, 0x6C, 0x5300);
        for (uint32_t handler : {0x5100u, 0x5200u, 0x5300u})
            put16(machine->program, handler, bra_s(handler, handler));
        for (const auto& [address, words] : code)
            for (size_t i = 0; i < words.size(); i++)
                put16(machine->program, static_cast<uint32_t>(address + 2 * i), words[i]);
        machine->map();
        init_entry_tables(test_entries, std::size(test_entries), interp_only ? 1 : 0);
        attach_exec_stats();
        set_verify_mode(0);
        cpu_context.s = 1;
        cpu_context.a[7] = ssp;
        cpu_context.other_sp = 0x10E000;
    }

    std::vector<uint32_t> listed_misses() const { return {misses, misses + miss_count}; }

    uint64_t profile_of(uint32_t pc) const
    {
        for (const profile_slot& slot : profile_table)
            if (slot.pc == pc && slot.instructions)
                return slot.instructions;
        return 0;
    }

    std::unique_ptr<test_machine> machine;
};

TEST_F(run_loop_test, routine_lookup_by_region_bank_and_mirror)
{
    start(false);
    const recompiled_routine spin = spin_routine;
    struct lookup_case {
        uint32_t pc;
        recompiled_routine routine;
    };
    const lookup_case cases[] = {
        {0x001000, spin},
        {0x001001, nullptr},  // odd
        {0x001002, nullptr},  // between entries
        {0x001100, to_interpreted_routine},
        {0x200010, spin},  // banked window, bank 0
        {0xC00010, spin},
        {0xC20010, nullptr},  // system ROM mirror: the routine would reject it, so interpreted
        {0xCE0010, nullptr},
        {0x01001000, nullptr},  // a top byte: likewise
        {0xC10010, nullptr},
        {0xD00000, nullptr},  // backup RAM never has routines
        {0x101000, nullptr},  // work RAM
        {0x301000, nullptr},
    };
    for (const lookup_case& c : cases)
        EXPECT_EQ(find_routine(c.pc), c.routine) << std::hex << c.pc;

    m68k_write_memory_8(0x2FFFF0, 1);
    EXPECT_EQ(find_routine(0x200010), nullptr) << "banked window under bank 1";
    m68k_write_memory_8(0x2FFFF0, 0);
    EXPECT_EQ(find_routine(0x200010), spin);
}

TEST_F(run_loop_test, target_already_reached_runs_nothing)
{
    start(false);
    cpu_context.pc = 0x001000;
    cpu_context.cycles = 500;
    irq_pending = 4;
    cpu_run_until(400);
    EXPECT_EQ(cpu_context.cycle_target, 400);
    EXPECT_EQ(cpu_context.cycles, 500);
    EXPECT_EQ(cpu_context.pc, 0x001000u);
    EXPECT_EQ(cpu_context.int_mask, 0);
    EXPECT_EQ(routine_calls, 0);
}

TEST_F(run_loop_test, routines_run_until_the_target)
{
    start(false);
    cpu_context.pc = 0x001000;
    cpu_run_until(1000);
    EXPECT_EQ(cpu_context.cycles, 1000);
    EXPECT_EQ(routine_calls, 10);
    EXPECT_EQ(native_blocks, 10u);
    EXPECT_EQ(cpu_context.native_instructions, 10u);
    EXPECT_EQ(miss_count, 0u);
}

TEST_F(run_loop_test, cut_timeslice_inside_a_routine_ends_the_slice_after_it)
{
    start(false);
    cpu_context.pc = 0x001200;
    cpu_context.cycles = 0;
    cpu_run_until(10000);
    EXPECT_EQ(routine_calls, 1);
    EXPECT_EQ(cpu_context.cycle_target, 25);
    EXPECT_EQ(cpu_context.cycles, 40);

    cut_timeslice(30);  // not earlier than the target: nothing changes
    EXPECT_EQ(cpu_context.cycle_target, 25);
}

TEST_F(run_loop_test, interrupt_entry_from_user_mode)
{
    start(false);
    set_sr(0x0011);  // user mode, mask 0, X and C: stacks exchanged
    cpu_context.a[7] = 0x10F800;
    cpu_context.other_sp = ssp;
    cpu_context.pc = 0x001000;
    put32(machine->system, 0x64, 0x002F00);  // the level 1 handler is a routine
    machine->map();
    irq_pending = 1;
    cpu_run_until(10);

    EXPECT_EQ(cpu_context.s, 1);
    EXPECT_EQ(cpu_context.int_mask, 1);
    EXPECT_EQ(cpu_context.x + cpu_context.c, 2);
    EXPECT_EQ(cpu_context.a[7], ssp - 6);
    EXPECT_EQ(cpu_context.other_sp, 0x10F800u);
    EXPECT_EQ(m68k_read_memory_16(ssp - 6), 0x0011u);
    EXPECT_EQ(m68k_read_memory_32(ssp - 4), 0x001000u);
    // 44 clocks even past the target, then one dispatch.
    EXPECT_EQ(routine_seen_pc, 0x002F00u);
    EXPECT_EQ(routine_calls, 1);
    EXPECT_EQ(cpu_context.cycles, 144);
    EXPECT_EQ(irq_pending, 1) << "level-triggered: only the acknowledge clears it";
}

TEST_F(run_loop_test, interrupt_frame_words_are_written_in_order_through_the_bus)
{
    start(false);
    cpu_context.a[7] = 0x3C0010;  // a stack in the video registers shows the access order
    cpu_context.pc = 0x00ABCDEE;
    set_sr(0x2013);  // supervisor, mask 0, X, V and C
    irq_pending = 2;
    cpu_run_until(10);  // the 44 clocks pass the target: the handler runs nothing
    const std::vector<device_call> want = {
        {"video_write", 0x3C000C, 0x00AB, 0},
        {"video_write", 0x3C000E, 0xCDEE, 0},
        {"video_write", 0x3C000A, 0x2013, 0},
    };
    EXPECT_EQ(device_log, want);
    EXPECT_EQ(cpu_context.a[7], 0x3C000Au);
    EXPECT_EQ(cpu_context.pc, 0x5200u);
    EXPECT_EQ(pack_sr(cpu_context), 0x2213);
    EXPECT_EQ(cpu_context.cycles, 44);
}

TEST_F(run_loop_test, interrupt_priority_and_mask)
{
    struct irq_case {
        uint8_t pending;
        uint8_t mask;
        int entered;  // level entered, 0 for none
    };
    const irq_case cases[] = {
        {1, 1, 0}, {2, 2, 0}, {4, 3, 0}, {5, 2, 3}, {3, 1, 2}, {1, 0, 1}, {4, 7, 0}, {0, 0, 0},
    };
    for (const irq_case& c : cases) {
        start(false);
        put32(machine->system, 0x64, 0x002F00);
        put32(machine->system, 0x68, 0x002F00);
        put32(machine->system, 0x6C, 0x002F00);
        machine->map();
        cpu_context.pc = 0x001000;
        cpu_context.int_mask = c.mask;
        irq_pending = c.pending;
        cpu_run_until(1);
        EXPECT_EQ(cpu_context.int_mask, c.entered ? c.entered : c.mask)
            << int(c.pending) << " " << int(c.mask);
        EXPECT_EQ(routine_seen_pc, c.entered ? 0x002F00u : 0x001000u) << int(c.pending) << " " << int(c.mask);
    }
}

TEST_F(run_loop_test, stopped_cpu_sleeps_through_slices_until_an_interrupt_above_the_mask)
{
    start(false);
    put32(machine->system, 0x6C, 0x002F00);
    machine->map();
    cpu_context.pc = 0x001000;
    cpu_context.stopped = 1;
    cpu_context.int_mask = 3;
    irq_pending = 4;  // level 3, equal to the mask
    cpu_run_until(5000);
    EXPECT_EQ(cpu_context.cycles, 5000);
    EXPECT_EQ(routine_calls, 0);
    EXPECT_EQ(cpu_context.stopped, 1);

    cpu_context.int_mask = 2;
    cpu_run_until(5001);
    EXPECT_EQ(cpu_context.stopped, 0);
    EXPECT_EQ(routine_seen_pc, 0x002F00u);
    EXPECT_EQ(m68k_read_memory_32(ssp - 4), 0x001000u);
}

TEST_F(run_loop_test, mixed_fallback_returns_to_native_code_at_the_first_routine)
{
    start(false, {{0x2000, {op_nop, op_nop, op_jmp_abs_l, 0x0000, 0x1000}}});
    cpu_context.pc = 0x001100;
    cpu_run_until(1000);
    EXPECT_EQ(listed_misses(), std::vector<uint32_t>{0x2000});
    EXPECT_EQ(interpreted_instructions, 3u);
    EXPECT_EQ(profile_of(0x2000), 3u);
    EXPECT_EQ(routine_seen_pc, 0x001000u);
    EXPECT_EQ(native_blocks, static_cast<uint64_t>(routine_calls));
    EXPECT_GE(cpu_context.cycles, 1000);
}

TEST_F(run_loop_test, mixed_fallback_notes_jumps_but_not_short_forward_steps)
{
    // 0x3000: BRA 10 bytes on (a sequential step) -> 0x300A: BRA 12 bytes on (a jump) ->
    // 0x3016: BRA back to 0x300A (a jump); the loop then repeats without new entries.
    start(false, {{0x3000, {bra_s(0x3000, 0x300A)}},
                  {0x300A, {bra_s(0x300A, 0x3016)}},
                  {0x3016, {bra_s(0x3016, 0x300A)}}});
    cpu_context.pc = 0x3000;
    cpu_run_until(200);
    EXPECT_EQ(listed_misses(), (std::vector<uint32_t>{0x3000, 0x3016, 0x300A}));
    EXPECT_GE(cpu_context.cycles, 200);
    EXPECT_EQ(profile_of(0x3000), interpreted_instructions);
    EXPECT_EQ(interpreted_instructions, static_cast<uint64_t>((cpu_context.cycles + 9) / 10));
}

TEST_F(run_loop_test, fallback_after_interrupt_entry_at_the_target_samples_zero_instructions)
{
    start(false);
    cpu_context.pc = 0x004000;  // interpreted code, never reached
    irq_pending = 1;            // the handler at 0x5100 has no routine
    cpu_run_until(10);
    EXPECT_EQ(cpu_context.cycles, 44);
    EXPECT_EQ(listed_misses(), std::vector<uint32_t>{0x5100});
    EXPECT_EQ(interpreted_instructions, 0u);
    EXPECT_EQ(profile_of(0x5100), 0u);
    // The sample went to the table all the same: the slot holds the address with count 0.
    bool found = false;
    for (const profile_slot& slot : profile_table)
        found |= slot.pc == 0x5100;
    EXPECT_TRUE(found);
}

TEST_F(run_loop_test, acknowledge_raising_a_level_reaches_the_running_interpreter)
{
    // 0x4000: MOVE.W #0,$3C000C; BRA 0x4000. The fake video chip raises level 2 on the write.
    start(false, {{0x4000, {op_move_w_imm_abs_l, 0x0000, 0x003C, 0x000C, bra_s(0x4008, 0x4000)}}});
    on_video_write = [](uint32_t, uint16_t) {
        irq_pending |= 2;
        update_interp_irq();
    };
    cpu_context.pc = 0x4000;
    cpu_run_until(300);
    EXPECT_EQ(cpu_context.int_mask, 2);
    EXPECT_EQ(cpu_context.a[7], ssp - 6);
    EXPECT_EQ(m68k_read_memory_32(ssp - 4), 0x4008u);
    EXPECT_EQ(listed_misses(), (std::vector<uint32_t>{0x4000, 0x5200}));
    EXPECT_EQ(device_log.size(), 1u);
}

TEST_F(run_loop_test, update_interp_irq_outside_the_interpreter_does_nothing)
{
    start(false);
    irq_pending = 2;
    update_interp_irq();  // must not reach the interpreter; the loop reads irq_pending itself
    EXPECT_EQ(interp_owns_cpu, 0);
}

TEST_F(run_loop_test, interpret_all_runs_chunks_of_at_most100000_clocks)
{
    // 0x6000: TST.W $3C0000; BRA 0x6000. Cycles only advance between chunks, so the video
    // reads see one value of cycles per chunk.
    start(true, {{0x6000, {op_tst_w_abs_l, 0x003C, 0x0000, bra_s(0x6006, 0x6000)}}});
    cpu_context.pc = 0x6000;
    cpu_run_until(250000);
    std::set<int64_t> chunk_starts;
    for (const device_call& call : device_log)
        chunk_starts.insert(call.cycles);
    ASSERT_EQ(chunk_starts.size(), 3u);
    auto it = chunk_starts.begin();
    EXPECT_EQ(*it++, 0);
    const int64_t second = *it++;
    const int64_t third = *it;
    EXPECT_GE(second, 100000);
    EXPECT_LT(second, 100000 + 30);
    EXPECT_GE(third, 200000);
    EXPECT_LT(third, 200000 + 30);
    EXPECT_GE(cpu_context.cycles, 250000);
    EXPECT_LT(cpu_context.cycles, 250000 + 30);
    EXPECT_EQ(routine_calls, 0) << "interpret-all ignores the routine tables";
    EXPECT_EQ(interpreted_instructions, 0u);
    EXPECT_EQ(miss_count, 0u);
}

TEST_F(run_loop_test, cut_timeslice_ends_the_running_interpreter_after_its_instruction)
{
    start(true, {{0x6000, {op_tst_w_abs_l, 0x003C, 0x0000, bra_s(0x6006, 0x6000)}}});
    on_video_read = [](uint32_t) {
        EXPECT_EQ(interp_owns_cpu, 1);
        if (device_log.size() == 3)
            cut_timeslice(cpu_context.cycles + 1);
    };
    cpu_context.pc = 0x6000;
    cpu_run_until(100000);
    EXPECT_EQ(device_log.size(), 3u);
    EXPECT_LT(cpu_context.cycles, 100);
    EXPECT_EQ(interp_owns_cpu, 0);
}

TEST_F(run_loop_test, stop_in_the_interpreter_sleeps_until_an_interrupt)
{
    for (bool interp_only : {false, true}) {
        SetUp();
        start(interp_only, {{0x7000, {op_stop, 0x2000, op_nop}}});
        cpu_context.pc = 0x7000;
        cpu_run_until(1000);
        EXPECT_EQ(cpu_context.stopped, 1) << interp_only;
        EXPECT_EQ(cpu_context.cycles, 1000) << interp_only;
        EXPECT_EQ(cpu_context.pc, 0x7004u) << interp_only;

        irq_pending = 1;
        cpu_run_until(1100);
        EXPECT_EQ(cpu_context.stopped, 0) << interp_only;
        EXPECT_EQ(cpu_context.int_mask, 1) << interp_only;
        EXPECT_EQ(m68k_read_memory_32(ssp - 4), 0x7004u) << interp_only;
        EXPECT_EQ(m68k_read_memory_16(ssp - 6), 0x2000u) << interp_only;
    }
}

TEST_F(run_loop_test, interpreted_switch_to_user_mode_exchanges_stacks)
{
    start(true, {{0x7100, {op_move_to_sr, 0x0000, bra_s(0x7104, 0x7104)}}});
    cpu_context.pc = 0x7100;
    cpu_context.other_sp = 0x10E000;  // the user stack
    cpu_run_until(50);
    EXPECT_EQ(cpu_context.s, 0);
    EXPECT_EQ(cpu_context.a[7], 0x10E000u);
    EXPECT_EQ(cpu_context.other_sp, ssp);
}

}  // namespace
