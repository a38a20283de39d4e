// The translator's routines for fixture.S, run on the machine (directly and through the block
// verifier, which checks their bus accesses) and compared with the interpreter running the same
// number of instructions from the same state; and the edge cases of the routine contract
// (budget, DBcc, odd targets, RTE, exceptions, bad entries, top byte).
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/bus.h"
#include "core/cpu_context.h"
#include "core/interp_bridge.h"
#include "core/memory_map.h"
#include "core/rom_loader.h"
#include "diagnostics/exec_stats.h"
#include "diagnostics/verify.h"
#include "m68k/m68k.h"
#include "recompiled/recompiled_entries.h"
#include "tests/recompiler/map_rom_set.h"

namespace {

constexpr uint32_t main_address = 0x400;
constexpr uint32_t sentinel = 0x00FFF0;  // return address of every case: no routine there
constexpr uint32_t stack_top = 0x10E000;

void map_fixture()
{
    map_rom_set(FIXTURE_ROMS);
}

uint32_t rom_long(uint32_t address)
{
    return mem_read32(address);
}

struct fixture_case {
    uint32_t address;
    bool timed;  // compare clocks too
};

// The cases main calls: JSR d16(PC) one after another, a NOP between the timed and the others.
std::vector<fixture_case> fixture_cases()
{
    std::vector<fixture_case> cases;
    bool timed = true;
    for (uint32_t pc = main_address;;) {
        const uint16_t op = mem_read16(pc);
        if (op == 0x4EBA) {  // jsr d16(pc), as the assembler shortens the calls
            cases.push_back({pc + 2 + uint32_t(int32_t(int16_t(mem_read16(pc + 2)))), timed});
            pc += 4;
        } else if (op == 0x4E71) {
            timed = false;
            pc += 2;
        } else {
            break;
        }
    }
    return cases;
}

struct machine_state {
    cpu_state cpu;
    std::vector<uint8_t> ram;
};

machine_state random_state(std::mt19937& rng)
{
    machine_state st;
    st.cpu = cpu_state{};
    for (uint32_t& d : st.cpu.d)
        d = rng();
    for (int i = 0; i < 7; i++)
        st.cpu.a[i] = 0x101000 + (rng() & 0xBFFE);
    st.cpu.a[7] = stack_top - 4;
    st.cpu.other_sp = 0x10C000;
    st.cpu.x = rng() & 1;
    st.cpu.n = rng() & 1;
    st.cpu.z = rng() & 1;
    st.cpu.v = rng() & 1;
    st.cpu.c = rng() & 1;
    st.cpu.s = 1;
    st.cpu.int_mask = 7;
    st.ram.resize(sizeof work_ram);
    for (uint8_t& b : st.ram)
        b = uint8_t(rng());
    // The case's return address.
    const uint32_t sp = st.cpu.a[7] & 0xFFFF;
    st.ram[sp] = uint8_t(sentinel >> 24);
    st.ram[sp + 1] = uint8_t(sentinel >> 16);
    st.ram[sp + 2] = uint8_t(sentinel >> 8);
    st.ram[sp + 3] = uint8_t(sentinel);
    return st;
}

void load(const machine_state& st, uint32_t pc)
{
    cpu_context = st.cpu;
    cpu_context.pc = pc;
    std::memcpy(work_ram, st.ram.data(), sizeof work_ram);
}

machine_state save()
{
    return {cpu_context, std::vector<uint8_t>(work_ram, work_ram + sizeof work_ram)};
}

// Runs routines from pc until the case returns to the sentinel, as the run loop does: an
// address without a routine (a computed jump's target) takes one interpreted step. With
// `verified`, each routine call goes through the block verifier instead: its bus accesses are
// recorded (every one on the slow path, the live page tables being empty meanwhile) and replayed
// in the interpreter, which checks their order, sizes and values. Returns the instructions run,
// or -1 when the case does not return.
int64_t run_native(bool verified)
{
    cpu_context.cycles = 0;
    cpu_context.cycle_target = INT64_MAX;
    cpu_context.native_instructions = 0;
    int64_t interpreted = 0;
    for (int calls = 0; calls < 10000; calls++) {
        if (cpu_context.pc == sentinel)
            return int64_t(cpu_context.native_instructions) + interpreted;
        if (recompiled_routine r = find_routine(cpu_context.pc)) {
            if (verified)
                verify_block(r);
            else
                r();
        } else {
            interp_load_context();
            cpu_context.cycles += m68k_execute(1);
            interp_store_context();
            interpreted++;
        }
    }
    return -1;
}

void run_interpreter(uint64_t instructions)
{
    cpu_context.cycles = 0;
    interp_load_context();
    for (uint64_t i = 0; i < instructions; i++)
        cpu_context.cycles += m68k_execute(1);
    interp_store_context();
}

std::string describe(uint32_t address)
{
    char text[128];
    m68k_disassemble(text, address, M68K_CPU_TYPE_68000);
    char out[160];
    std::snprintf(out, sizeof out, "case $%06X (%s)", address, text);
    return out;
}

void expect_same(const machine_state& native, const machine_state& interp, bool timed,
                 const std::string& what)
{
    const cpu_state& a = native.cpu;
    const cpu_state& b = interp.cpu;
    for (int i = 0; i < 8; i++) {
        EXPECT_EQ(a.d[i], b.d[i]) << what << ": D" << i;
        EXPECT_EQ(a.a[i], b.a[i]) << what << ": A" << i;
    }
    EXPECT_EQ(a.other_sp, b.other_sp) << what;
    EXPECT_EQ(a.pc, b.pc) << what;
    EXPECT_EQ(cpu_rules::pack_sr(a), cpu_rules::pack_sr(b)) << what << ": SR";
    if (timed) {
        EXPECT_EQ(a.cycles, b.cycles) << what << ": clocks";
    }
    for (size_t i = 0; i < native.ram.size(); i++) {
        if (native.ram[i] != interp.ram[i]) {
            ADD_FAILURE() << what << ": work RAM differs first at $" << std::hex << (0x100000 + i);
            break;
        }
    }
}

// Runs the case at pc from `start` natively (plain and verified) and interpreted for as many
// instructions, each from bank 0, and expects the same end (with the clocks when `timed`);
// returns the native end state.
machine_state expect_native_as_interpreted(const machine_state& start, uint32_t pc, bool timed,
                                           const std::string& what)
{
    machine_state native;
    for (const bool verified : {false, true}) {
        const std::string run = what + (verified ? ", verified" : "");
        bank_register_write(bank_register_base, 0);
        verify_blocks = verify_mismatches = 0;
        load(start, pc);
        const int64_t instructions = run_native(verified);
        EXPECT_GE(instructions, 0) << run << ": does not return";
        if (verified) {
            EXPECT_GT(verify_blocks, 0u) << run;
            EXPECT_EQ(verify_mismatches, 0u) << run << ": the replay differs (report above)";
        }
        native = save();
        bank_register_write(bank_register_base, 0);
        load(start, pc);
        run_interpreter(uint64_t(std::max<int64_t>(instructions, 0)));
        expect_same(native, save(), timed, run);
    }
    return native;
}

class routines_test : public ::testing::Test {
protected:
    void SetUp() override { map_fixture(); }
};

TEST_F(routines_test, every_case_matches_the_interpreter_from_random_states)
{
    const std::vector<fixture_case> cases = fixture_cases();
    ASSERT_GT(cases.size(), 30u);
    for (size_t k = 0; k < cases.size(); k++) {
        const std::string what = describe(cases[k].address);
        for (int trial = 0; trial < 24; trial++) {
            std::mt19937 rng(unsigned(k * 1000 + trial));
            expect_native_as_interpreted(random_state(rng), cases[k].address, cases[k].timed, what);
            if (HasFailure())
                return;
        }
    }
}

// ---- Edge cases -----------------------------------------------------------------------------

struct call_result {
    int64_t clocks;
    uint64_t instructions;
    uint32_t pc;
};

// One routine call at pc with the given clock and budget.
call_result call_once(uint32_t pc, int64_t cycles = 0, int64_t target = INT64_MAX)
{
    cpu_context.pc = pc;
    cpu_context.cycles = cycles;
    cpu_context.cycle_target = target;
    cpu_context.native_instructions = 0;
    recompiled_routine r = find_routine(pc);
    EXPECT_NE(r, nullptr);
    if (r)
        r();
    return {cpu_context.cycles - cycles, cpu_context.native_instructions, cpu_context.pc};
}

void supervisor_state()
{
    std::mt19937 rng(7);
    load(random_state(rng), 0);
}

TEST_F(routines_test, branch_to_itself_runs_until_the_budget_is_spent)
{
    supervisor_state();
    const call_result spin = call_once(0x8000, 1000, 1035);
    EXPECT_EQ(spin.clocks, 40);
    EXPECT_EQ(spin.instructions, 4u);
    EXPECT_EQ(spin.pc, 0x8000u);
    const call_result late = call_once(0x8000, 2000, 1035);
    EXPECT_EQ(late.clocks, 10);
    EXPECT_EQ(late.instructions, 1u);
}

TEST_F(routines_test, dbf_charges_by_outcome_and_tests_the_budget_only_when_looping)
{
    struct row {
        uint16_t counter;
        int64_t target;
        int64_t clocks;  // DBF's, and the RTS's 16 when the routine runs to the return
        uint64_t instructions;
        uint32_t pc;
        uint16_t counter_after;
    };
    const row rows[] = {
        {0, INT64_MAX, 14 + 16, 2, sentinel, 0xFFFF},           // expires: 14, no test
        {5, INT64_MAX, 5 * 10 + 14 + 16, 7, sentinel, 0xFFFF},  // loops 5 times at 10
        {5, 0, 10, 1, 0x8100, 4},                               // loops, budget spent: exits
        {0, 0, 14 + 16, 2, sentinel, 0xFFFF},                   // falls through whatever the budget
    };
    for (const row& r : rows) {
        supervisor_state();
        cpu_context.d[0] = 0xABCD0000u | r.counter;
        const call_result got = call_once(0x8100, 0, r.target);
        EXPECT_EQ(got.clocks, r.clocks) << r.counter;
        EXPECT_EQ(got.instructions, r.instructions) << r.counter;
        EXPECT_EQ(got.pc, r.pc) << r.counter;
        EXPECT_EQ(cpu_context.d[0], 0xABCD0000u | r.counter_after) << r.counter;
    }
}

TEST_F(routines_test, forward_branch_never_tests_the_budget)
{
    supervisor_state();
    const call_result got = call_once(0x8500, 1000000, 0);
    EXPECT_EQ(got.pc, sentinel);
    EXPECT_EQ(got.instructions, 2u);
}

TEST_F(routines_test, odd_branch_target_exits_with_the_odd_pc)
{
    supervisor_state();
    const call_result got = call_once(0x8200);
    EXPECT_EQ(got.pc, 0x8301u);
    EXPECT_EQ(got.instructions, 1u);
    EXPECT_EQ(got.clocks, 10);
    EXPECT_EQ(find_routine(0x8301), nullptr);
}

TEST_F(routines_test, rte_to_user_mode_moves_the_advanced_supervisor_stack_aside)
{
    supervisor_state();
    const uint32_t ssp = 0x10D000;
    cpu_context.a[7] = ssp;
    cpu_context.other_sp = 0x10C000;
    mem_write16(ssp, 0x0004);  // user mode, Z
    mem_write16(ssp + 2, 0x0000);
    mem_write16(ssp + 4, 0x8500);
    const call_result got = call_once(0x8300);
    EXPECT_EQ(got.pc, 0x8500u);
    EXPECT_EQ(cpu_context.s, 0);
    EXPECT_EQ(cpu_context.z, 1);
    EXPECT_EQ(cpu_context.a[7], 0x10C000u);
    EXPECT_EQ(cpu_context.other_sp, ssp + 6);
    EXPECT_EQ(got.clocks, 20);
}

// The routine charges the instruction's table clocks, then raise_exception adds 34; the
// interpreter charges the exception's own time instead.
TEST_F(routines_test, exceptions_charge_the_instruction_then_the_entry)
{
    struct row {
        const char* what;
        uint32_t pc;
        uint32_t d0, d1;
        int64_t clocks;
        uint32_t vector;
        uint32_t return_pc;
    };
    const row rows[] = {
        {"trap #5", 0x8800, 0, 0, 4 + 34, 37, 0x8802},
        {"divu.w d1,d0 by zero", 0x8900, 1234, 0, 140 + 34, 5, 0x8902},
        {"chk #10,d0 with 11", 0x8A00, 11, 0, 10 + 4 + 34, 6, 0x8A04},
        {"chk #10,d0 with -1", 0x8A00, 0xFFFF, 0, 10 + 4 + 34, 6, 0x8A04},
        {"line A", 0x8B00, 0, 0, 4 + 34, 10, 0x8B00},
    };
    for (const row& r : rows) {
        supervisor_state();
        cpu_context.d[0] = r.d0;
        cpu_context.d[1] = r.d1;
        const uint32_t sp = cpu_context.a[7];
        const call_result got = call_once(r.pc);
        EXPECT_EQ(got.clocks, r.clocks) << r.what;
        EXPECT_EQ(got.instructions, 1u) << r.what;
        EXPECT_EQ(got.pc, rom_long(r.vector * 4)) << r.what;
        EXPECT_EQ(mem_read32(sp - 4), r.return_pc) << r.what;
        EXPECT_EQ(cpu_context.d[0], r.d0) << r.what;
    }
    // CHK with -1 sets N, with 11 clears it; a division by zero leaves the flags.
    supervisor_state();
    cpu_context.d[0] = 0xFFFF;
    call_once(0x8A00);
    EXPECT_EQ(cpu_context.n, 1);
}

TEST_F(routines_test, stop_is_left_to_the_interpreter)
{
    supervisor_state();
    const call_result got = call_once(0x8600);
    EXPECT_EQ(got.pc, 0x8602u);
    EXPECT_EQ(got.instructions, 1u);
    EXPECT_EQ(find_routine(0x8602), nullptr);
}

// Bank 0 selects bank 1 for the window it runs from: the next instructions are bank 1's, as
// the interpreter runs them, whether the store's address is a constant or computed.
TEST_F(routines_test, code_that_switches_the_bank_it_runs_from_leaves_the_routine)
{
    for (const uint32_t pc : {0x208C00u, 0x208C40u}) {
        bank_register_write(bank_register_base, 0);
        ASSERT_NE(find_routine(pc), nullptr) << std::hex << pc;
        std::mt19937 rng(pc);
        const machine_state end = expect_native_as_interpreted(random_state(rng), pc, true, describe(pc));
        EXPECT_EQ(end.cpu.d[0], 0x11u) << std::hex << pc;
        EXPECT_EQ(get_p2_bank_offset(), 0x100000u);
    }
    bank_register_write(bank_register_base, 0);
}

// In user mode each takes the privilege violation (the fixture's handler sets D7 to 8 and
// returns to an RTS); MOVE USP and RESET run in supervisor mode too.
TEST_F(routines_test, privileged_instructions_in_user_mode_take_the_privilege_violation)
{
    struct row {
        uint32_t pc;
        bool supervisor_too;
    };
    const row rows[] = {
        {0x8D00, false},  // ori.w #$0700,sr
        {0x8D10, false},  // andi.w #$F8FF,sr
        {0x8D20, false},  // eori.w #$0010,sr
        {0x8D30, false},  // move.w d0,sr
        {0x8D40, false},  // move.w (a0),sr: not read in user mode
        {0x8D50, false},  // rte
        {0x8600, false},  // moveq, stop #$2000
        {0x8D60, true},   // moveq, reset
        {0x8D70, true},   // move.l a0,usp
        {0x8D80, true},   // move.l usp,a1
    };
    for (const row& r : rows) {
        for (const bool user : {true, false}) {
            if (!user && !r.supervisor_too)
                continue;
            std::mt19937 rng(r.pc);
            machine_state start = random_state(rng);
            start.cpu.s = user ? 0 : 1;
            start.cpu.d[7] = 0;
            const std::string what = describe(r.pc) + (user ? " in user mode" : "");
            const machine_state end = expect_native_as_interpreted(start, r.pc, true, what);
            EXPECT_EQ(end.cpu.d[7], user ? 8u : 0u) << what;
            EXPECT_EQ(end.cpu.s, user ? 0 : 1) << what;
        }
    }
}

TEST_F(routines_test, an_address_between_two_entries_stops_the_process)
{
    // 0x8400 and its call's return address 0x8406 are entries of one routine; 0x8402 is not.
    recompiled_routine r = find_routine(0x8400);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(find_routine(0x8406), r);
    EXPECT_EQ(find_routine(0x8402), nullptr);
    cpu_context.pc = 0x8402;
    EXPECT_DEATH(r(), "fatal: recompiled routine entered at \\$008402, which it does not contain");
}

TEST_F(routines_test, top_byte_and_system_rom_mirror_run_in_the_interpreter)
{
    ASSERT_NE(find_routine(0xC08700), nullptr);
    for (uint32_t pc : {0x01008700u, 0xFF008700u, 0xC28700u, 0xCE8700u}) {
        EXPECT_EQ(find_routine(pc), nullptr) << std::hex << pc;
        supervisor_state();
        cpu_context.pc = pc;
        cpu_context.d[0] = 0;
        cpu_context.cycles = 0;
        cpu_run_until(200);  // runs on, interpreted
        EXPECT_GE(cpu_context.cycles, 200) << std::hex << pc;
    }
}

TEST_F(routines_test, every_entry_of_the_table_is_accepted_by_its_routine)
{
    for (uint64_t i = 0; i < recompiled_entry_count; i++) {
        const uint32_t address = uint32_t(recompiled_entries[i].address);
        if (i > 0) {
            EXPECT_LT(recompiled_entries[i - 1].address, recompiled_entries[i].address);
        }
        EXPECT_EQ(find_routine(address), recompiled_entries[i].routine) << std::hex << address;
    }
}

}  // namespace
