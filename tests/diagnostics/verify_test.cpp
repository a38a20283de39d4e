// The block verifier: a routine is run with its accesses recorded and replayed in the
// interpreter. The routines here are hand-written for a few 68000 instructions, some of them
// wrong on purpose, to see what the comparison finds and how it is reported.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/bus.h"
#include "core/cpu_context.h"
#include "core/cpu_control.h"
#include "core/memory_map.h"
#include "diagnostics/exec_stats.h"
#include "diagnostics/verify.h"
#include "verify_machine.h"

namespace {

constexpr uint16_t op_move_w_d0_ind_a0 = 0x3080;     // move.w d0,(a0)
constexpr uint16_t op_move_w_ind_a0_d0 = 0x3010;     // move.w (a0),d0
constexpr uint16_t op_move_l_d0_predec_a0 = 0x2100;  // move.l d0,-(a0)
constexpr uint16_t op_move_l_ind_a0_d0 = 0x2010;     // move.l (a0),d0
constexpr uint16_t op_move_w_d0_ind_a1 = 0x3280;     // move.w d0,(a1)
constexpr uint16_t op_nop = 0x4E71;
constexpr uint16_t op_trap_0 = 0x4E40;

constexpr uint32_t ram = 0x100000;
constexpr uint32_t trap_handler = 0x3000;

// A routine's bookkeeping for one instruction: clocks, count, and the pc that follows.
void step(int clocks, uint32_t next_pc)
{
    cpu_context.cycles += clocks;
    cpu_context.native_instructions += 1;
    cpu_context.pc = next_pc;
}

// move.w d0,(a0) at 0x1000.
void store_word()
{
    step(8, 0x1002);
    mem_write16(cpu_context.a[0], static_cast<uint16_t>(cpu_context.d[0]));
}
void store_word_twice()
{
    store_word();
    mem_write16(cpu_context.a[0], static_cast<uint16_t>(cpu_context.d[0]));
}
void store_nothing()
{
    step(8, 0x1002);
}
void store_as_load()
{
    step(8, 0x1002);
    mem_read16(cpu_context.a[0]);
}

// move.w (a0),d0 at 0x1020 with the read left out.
void load_nothing()
{
    step(8, 0x1022);
}

// move.l d0,-(a0) at 0x1010: the low word is stored first.
void store_long_predecrement()
{
    step(14, 0x1012);
    cpu_context.a[0] -= 4;
    mem_write16(cpu_context.a[0] + 2, static_cast<uint16_t>(cpu_context.d[0]));
    mem_write16(cpu_context.a[0], static_cast<uint16_t>(cpu_context.d[0] >> 16));
}

// move.w (a0),d0 at 0x1020, done as a write.
void load_word_as_store()
{
    step(8, 0x1022);
    mem_write16(cpu_context.a[0], 0x5555);
}

// move.l (a0),d0; move.w d0,(a1) at 0x1030 (three accesses), done as 70 byte reads.
void seventy_reads()
{
    step(12, 0x1032);
    step(8, 0x1034);
    for (uint32_t i = 0; i < 70; i++)
        mem_read8(ram + 0x100 + i);
}

// nop at 0x1040, with changes of the caller's choosing to the end state.
void (*nop_twist)();
void nop_then_twist()
{
    step(4, 0x1042);
    nop_twist();
}

// move #$2000,sr at 0x1060: the mask drops below a pending level; the run loop, not the block,
// enters the interrupt.
void lower_mask()
{
    step(12, 0x1064);
    set_sr(0x2000);
}

// trap #0 at 0x1050.
void trap_zero()
{
    cpu_context.native_instructions += 1;
    cpu_context.cycles += 4;
    raise_exception(32, 0x1052);
}

// 100 nops at 0x2000, ending with D0 wrong.
void hundred_nops_wrong()
{
    for (uint32_t i = 0; i < 100; i++)
        step(4, 0x2002 + 2 * i);
    cpu_context.d[0] ^= 1;
}

// Nothing executed (0 instructions), with or without a change.
void no_instruction() {}
void no_instruction_but_d0()
{
    cpu_context.d[0] = 0x77;
}

class verify_test : public testing::Test {
protected:
    void SetUp() override
    {
        m.code(0x1000, {op_move_w_d0_ind_a0});
        m.code(0x1010, {op_move_l_d0_predec_a0});
        m.code(0x1020, {op_move_w_ind_a0_d0});
        m.code(0x1030, {op_move_l_ind_a0_d0, op_move_w_d0_ind_a1});
        m.code(0x1040, {op_nop});
        m.code(0x1050, {op_trap_0});
        m.code(0x1060, {0x46FC, 0x2000});
        m.put32(0x80, trap_handler);
        for (uint32_t i = 0; i < 100; i++)
            m.code(0x2000 + 2 * i, {op_nop});
        m.map();
        cpu_context.d[0] = 0x11223344;
        cpu_context.a[0] = ram + 0x10;
        cpu_context.a[1] = ram + 0x20;
    }

    std::string run_at(uint32_t pc, void (*routine)())
    {
        cpu_context.pc = pc;
        return verified(routine);
    }

    static std::vector<std::string> lines(const std::string& text)
    {
        std::vector<std::string> out;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            out.push_back(line);
        return out;
    }

    verify_machine m;
};

TEST_F(verify_test, blocks_that_agree_print_nothing)
{
    struct agreeing_case {
        const char* name;
        uint32_t pc;
        void (*routine)();
        void (*twist)();
        uint8_t irq = 0;
    };
    const agreeing_case cases[] = {
        {"word store", 0x1000, store_word, nullptr},
        {"word store to an odd address", 0x1000, store_word, [] { cpu_context.a[0] |= 1; }},
        {"predecremented long store, low word first", 0x1010, store_long_predecrement, nullptr},
        {"trap: frame then vector, access by access", 0x1050, trap_zero, nullptr},
        {"no instruction at all", 0x1040, no_instruction, nullptr},
        {"t differs", 0x1040, nop_then_twist, [] { cpu_context.t = 1; }},
        {"pc bits 24-31 differ", 0x1040, nop_then_twist, [] { cpu_context.pc |= 0x5A000000; }},
        {"mask lowered below a pending interrupt", 0x1060, lower_mask, nullptr, 1},
    };
    for (const agreeing_case& c : cases) {
        SetUp();
        if (c.routine != nop_then_twist && c.twist)
            c.twist();  // a start state of its own
        nop_twist = c.twist;
        cpu_context.int_mask = 7;
        irq_pending = c.irq;
        const std::string printed = run_at(c.pc, c.routine);
        EXPECT_EQ(printed, "") << c.name;
        EXPECT_EQ(verify_blocks, 1u) << c.name;
        EXPECT_EQ(verify_mismatches, 0u) << c.name;
    }
}

TEST_F(verify_test, the_routine_result_stays_and_the_replay_touches_nothing)
{
    cpu_context.cycles = 1000;
    cpu_context.cycle_target = 5000;
    cpu_context.d[0] = 0xABCD;
    work_ram[0x10] = 0x99;
    irq_pending = 1;
    EXPECT_EQ(run_at(0x1020, load_word_as_store).substr(0, 18), "[verify] MISMATCH ");
    // The routine's own write landed once; the interpreter's read got 0 and was thrown away.
    EXPECT_EQ(work_ram[0x10], 0x55);
    EXPECT_EQ(cpu_context.d[0], 0xABCDu);
    EXPECT_EQ(cpu_context.pc, 0x1022u);
    EXPECT_EQ(cpu_context.cycles, 1008);
    EXPECT_EQ(cpu_context.cycle_target, 5000);
    EXPECT_EQ(cpu_context.native_instructions, 1u);
    EXPECT_EQ(irq_pending, 1);
    // The live tables are the real map again.
    EXPECT_EQ(write_pages[0x10], work_ram);
}

TEST_F(verify_test, bus_failures_name_the_first_difference)
{
    struct bus_case {
        const char* name;
        uint32_t pc;
        void (*routine)();
        std::vector<std::string> bus_lines;
    };
    const bus_case cases[] = {
        {"interpreter made fewer accesses",
         0x1000,
         store_word_twice,
         {"  bus: interpreter made 1 accesses, native 2",
          "    native W16 $100010=3344         interp W16 $100010=3344",
          "    native W16 $100010=3344         interp "}},
        {"interpreter made more accesses",
         0x1000,
         store_nothing,
         {"  bus: interpreter write16 $100010=3344 after native's last access",
          "    native                          interp W16 $100010=3344"}},
        {"a write where the routine read",
         0x1000,
         store_as_load,
         {"  bus: interpreter write16 $100010=3344 where native did read16 $100010=0",
          "    native R16 $100010=0            interp W16 $100010=3344"}},
        {"a read after the routine's last access",
         0x1020,
         load_nothing,
         {"  bus: interpreter read16 $100010 after native's last access",
          "    native                          interp R16 $100010=0"}},
        {"a read where the routine wrote",
         0x1020,
         load_word_as_store,
         {"  bus: interpreter read16 $100010 where native did write16 $100010",
          "    native W16 $100010=5555         interp R16 $100010=0"}},
    };
    for (const bus_case& c : cases) {
        SetUp();
        const std::vector<std::string> got = lines(run_at(c.pc, c.routine));
        ASSERT_GE(got.size(), 1 + c.bus_lines.size()) << c.name;
        EXPECT_EQ(got[0], "[verify] MISMATCH in block entered at $" +
                              std::string(c.pc == 0x1000 ? "001000" : "001020") + " (1 instructions)")
            << c.name;
        const std::vector<std::string> bus(got.begin() + 1, got.begin() + 1 + c.bus_lines.size());
        EXPECT_EQ(bus, c.bus_lines) << c.name;
        EXPECT_EQ(verify_mismatches, 1u) << c.name;
    }
}

TEST_F(verify_test, a_failed_read_gives_the_interpreter_zero_and_the_whole_report_follows)
{
    // The interpreter reads where the routine wrote: its read gets 0, so the load into D0 and
    // the Z flag show as register differences under the bus part.
    EXPECT_EQ(lines(run_at(0x1020, load_word_as_store)),
              (std::vector<std::string>{
                  "[verify] MISMATCH in block entered at $001020 (1 instructions)",
                  "  bus: interpreter read16 $100010 where native did write16 $100010",
                  "    native W16 $100010=5555         interp R16 $100010=0",
                  "  D0 native 11223344 interp 11220000",
                  "  SR native 2000 interp 2004 (XNZVC)",
                  "    001020  move.w  (a0),d0",
              }));
}

TEST_F(verify_test, bus_rows_stop_at_sixty_four)
{
    const std::vector<std::string> got = lines(run_at(0x1030, seventy_reads));
    ASSERT_GE(got.size(), 66u);
    EXPECT_EQ(got[1], "  bus: interpreter read16 $100010 where native did read8 $100100");
    EXPECT_EQ(got[2], "    native R8 $100100=0             interp R16 $100010=0");
    EXPECT_EQ(got[4], "    native R8 $100102=0             interp W16 $100020=0");
    EXPECT_EQ(got[5], "    native R8 $100103=0             interp ");
    EXPECT_EQ(got[65], "    native R8 $10013F=0             interp ");
    EXPECT_EQ(got[66].substr(0, 4), "  D0");  // the row after the 64th is not a bus row
}

TEST_F(verify_test, register_lines_come_in_pair_order_then_pc_other_sp_and_sr)
{
    nop_twist = [] {
        cpu_context.a[7] += 2;
        cpu_context.d[1] = 0xD1;
        cpu_context.a[0] = 0xA0;
        cpu_context.d[0] = 0xD0;
        cpu_context.pc = 0x1044;
        cpu_context.other_sp = 0x12345678;
        cpu_context.c = 1;
        cpu_context.t = 1;
    };
    const std::vector<std::string> expected = {
        "[verify] MISMATCH in block entered at $001040 (1 instructions)",
        "  D0 native 000000D0 interp 11223344",
        "  A0 native 000000A0 interp 00100010",
        "  D1 native 000000D1 interp 00000000",
        "  A7 native 0010F002 interp 0010F000",
        "  PC native 001044 interp 001042",
        "  other SP native 12345678 interp 0010E000",
        "  SR native A701 interp 2700 (XNZVC)",
        "    001040  nop",
    };
    cpu_context.int_mask = 7;
    EXPECT_EQ(lines(run_at(0x1040, nop_then_twist)), expected);
}

TEST_F(verify_test, the_trail_lists_the_last_forty_eight_instructions_oldest_first)
{
    const std::vector<std::string> got = lines(run_at(0x2000, hundred_nops_wrong));
    ASSERT_EQ(got.size(), 2u + 48u);
    EXPECT_EQ(got[0], "[verify] MISMATCH in block entered at $002000 (100 instructions)");
    for (int i = 0; i < 48; i++) {
        char expected[40];
        std::snprintf(expected, sizeof expected, "    %06X  nop", 0x2000 + 2 * (52 + i));
        EXPECT_EQ(got[2 + i], expected) << i;
    }
}

TEST_F(verify_test, a_block_of_no_instructions_compares_its_start_state)
{
    EXPECT_EQ(lines(run_at(0x1040, no_instruction_but_d0)),
              (std::vector<std::string>{"[verify] MISMATCH in block entered at $001040 (0 instructions)",
                                        "  D0 native 00000077 interp 11223344"}));
}

TEST_F(verify_test, the_twenty_first_mismatch_is_counted_but_not_printed)
{
    std::string printed;
    for (int i = 0; i < 21; i++) {
        cpu_context.d[0] = 0x11223344;
        printed = run_at(0x2000, hundred_nops_wrong);
        if (i == 19) {
            EXPECT_NE(printed, "");
        }
    }
    EXPECT_EQ(printed, "");
    EXPECT_EQ(verify_mismatches, 21u);
    EXPECT_EQ(verify_blocks, 21u);
}

// The run loop sends a routine through the verifier under --verify and counts it as a block.
void run_loop_routine()
{
    step(4, 0x1040);
    cpu_context.d[2] = 2;  // the interpreter's nop leaves D2 alone
}
const recompiled_entry run_loop_entries[] = {{0x1040, run_loop_routine}};

TEST_F(verify_test, the_run_loop_takes_the_verify_path_for_routines)
{
    init_entry_tables(run_loop_entries, 1, 0);
    cpu_context.pc = 0x1040;
    testing::internal::CaptureStderr();
    cpu_run_until(cpu_context.cycles + 10);
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_GE(verify_blocks, 1u);
    EXPECT_EQ(verify_blocks, native_blocks);
    EXPECT_EQ(verify_mismatches, verify_blocks);
    EXPECT_NE(printed.find("  D2 native 00000002 interp 00000000"), std::string::npos);
}

}  // namespace
