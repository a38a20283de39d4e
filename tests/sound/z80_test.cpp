// The Z80 layer's interrupts: mode 1 and mode 2 entry, the NMI at 0x0066 with its timing, the
// EI delay, HALT left by an interrupt, and the maskable request as a level.
#include <gtest/gtest.h>

#include <cstring>

#include "sound/z80.h"

namespace {

// The whole 64 KiB address space: a uint16_t address cannot fall outside it. It is shared by all
// tests here, so SetUp clears it.
uint8_t memory[65536];
// When set, the out callback raises an NMI from inside the OUT instruction being run.
bool pulse_on_out = false;

uint8_t read(void*, uint16_t a)
{
    return memory[a];
}

void write(void*, uint16_t a, uint8_t v)
{
    memory[a] = v;
}

uint8_t in(z80_cpu*, uint8_t)
{
    return 0;
}

void out(z80_cpu* cpu, uint8_t, uint8_t)
{
    if (pulse_on_out)
        z80_pulse_nmi(cpu);
}

class z80_interrupts_test : public testing::Test {
protected:
    // Also called by hand in tests that loop over cases, to give each one cleared memory and a
    // fresh CPU. The callbacks are installed after z80_init, so they hold whatever it does to the
    // record.
    void SetUp() override
    {
        std::memset(memory, 0, sizeof memory);  // NOPs
        pulse_on_out = false;
        z80_init(&cpu);
        cpu.read_byte = read;
        cpu.write_byte = write;
        cpu.port_in = in;
        cpu.port_out = out;
    }
    void TearDown() override { z80_free(&cpu); }

    // Registers as after DI; LD SP,0x8000; IM mode; EI and its delay.
    void enable(uint8_t mode, uint8_t i = 0)
    {
        // Reads the registers, changes some and writes them all back, so those not named here keep
        // their values.
        z80_registers r;
        z80_get_registers(&cpu, &r);
        r.sp = 0x8000;
        r.im = mode;
        r.i = i;
        r.iff1 = r.iff2 = 1;
        r.pc = 0x0100;
        z80_set_registers(&cpu, &r);
    }

    // The return address of a single push made from the SP of 0x8000 that enable sets: low byte at
    // 0x7FFE, high byte at 0x7FFF. It gives 0 when nothing was pushed, since SetUp cleared the
    // memory.
    uint16_t pushed() const { return static_cast<uint16_t>(memory[0x7FFE] | memory[0x7FFF] << 8); }
    uint8_t iff1()
    {
        z80_registers r;
        z80_get_registers(&cpu, &r);
        return r.iff1;
    }

    z80_cpu cpu{};
};

// Every register after z80_init, on a fresh record and on one whose registers were all
// changed (and the CPU halted) before: a sound program that reads one before loading it sees
// the same value at every reset.
TEST_F(z80_interrupts_test, every_register_after_init)
{
    // Lambdas without captures convert to plain function pointers, so one table can read fields of
    // different widths.
    const struct {
        const char* name;
        uint32_t (*get)(const z80_registers&);
        uint32_t expected;
    } cases[] = {
        {"AF", [](const z80_registers& r) -> uint32_t { return r.af; }, 0xFFFF},
        {"BC", [](const z80_registers& r) -> uint32_t { return r.bc; }, 0},
        {"DE", [](const z80_registers& r) -> uint32_t { return r.de; }, 0},
        {"HL", [](const z80_registers& r) -> uint32_t { return r.hl; }, 0},
        {"AF'", [](const z80_registers& r) -> uint32_t { return r.af_; }, 0},
        {"BC'", [](const z80_registers& r) -> uint32_t { return r.bc_; }, 0},
        {"DE'", [](const z80_registers& r) -> uint32_t { return r.de_; }, 0},
        {"HL'", [](const z80_registers& r) -> uint32_t { return r.hl_; }, 0},
        {"IX", [](const z80_registers& r) -> uint32_t { return r.ix; }, 0},
        {"IY", [](const z80_registers& r) -> uint32_t { return r.iy; }, 0},
        {"SP", [](const z80_registers& r) -> uint32_t { return r.sp; }, 0xFFFF},
        {"PC", [](const z80_registers& r) -> uint32_t { return r.pc; }, 0},
        {"I", [](const z80_registers& r) -> uint32_t { return r.i; }, 0},
        {"R", [](const z80_registers& r) -> uint32_t { return r.r; }, 0},
        {"IM", [](const z80_registers& r) -> uint32_t { return r.im; }, 0},
        {"IFF1", [](const z80_registers& r) -> uint32_t { return r.iff1; }, 0},
        {"IFF2", [](const z80_registers& r) -> uint32_t { return r.iff2; }, 0},
    };
    for (bool dirty : {false, true}) {
        if (dirty) {
            // The values follow the field order of z80_registers. PC must receive 0x0100, where
            // the HALT is placed below; a field added or moved in the struct shifts them.
            z80_registers d = {0x1234, 0x2345, 0x3456, 0x4567, 0x5678, 0x6789, 0x789A, 0x89AB, 0x9ABC,
                               0xABCD, 0x8000, 0x0100, 0x12,   0x34,   2,      1,      1};
            z80_set_registers(&cpu, &d);
            memory[0x0100] = 0x76;  // HALT
            // Besides halting, this step makes t_states nonzero, so the check for 0 after z80_init
            // means something.
            z80_step(&cpu);
            ASSERT_TRUE(z80_halted(&cpu));
            z80_init(&cpu);
        }
        z80_registers r;
        z80_get_registers(&cpu, &r);
        for (const auto& c : cases)
            EXPECT_EQ(c.get(r), c.expected) << c.name << (dirty ? " after a dirty state" : " fresh");
        EXPECT_EQ(cpu.t_states, 0u);
        EXPECT_EQ(cpu.b, 0);
        EXPECT_FALSE(z80_halted(&cpu));
    }
}

TEST_F(z80_interrupts_test, maskable_entry_in_each_mode)
{
    // The clocks are those of the entry alone; the NOP before it adds 4, so mode 1 ends at 17,
    // mode 2 at 23 and mode 0 at 15.
    const struct {
        uint8_t mode;
        uint16_t target;
        uint32_t clocks;
        uint16_t pushed;
    } cases[] = {{1, 0x0038, 13, 0x0101}, {2, 0x2345, 19, 0x0101}, {0, 0x0101, 11, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.mode));
        // Clears the stack bytes left by the case before: the 0x0101 pushed in mode 2 would
        // otherwise still be there for mode 0, which expects 0.
        SetUp();
        memory[0x1200] = 0x45;  // mode 2: the vector at I x 256 + the data byte 0
        memory[0x1201] = 0x23;
        enable(c.mode, 0x12);
        cpu.int_pending = 1;
        z80_step(&cpu);  // NOP at 0x0100, then the interrupt
        EXPECT_EQ(cpu.pc, c.target);
        EXPECT_EQ(cpu.t_states, 4 + c.clocks);
        EXPECT_EQ(pushed(), c.pushed) << "mode 0 runs the data byte, a NOP, and pushes nothing";
        EXPECT_EQ(cpu.int_pending, 0);
        EXPECT_EQ(iff1(), 0);
        TearDown();
    }
}

TEST_F(z80_interrupts_test, nmi_after_the_next_instruction)
{
    enable(1);
    // Raised before the step, yet the NOP at 0x0100 still runs first: 4 T-states for it and 11 for
    // the entry, with 0x0101 pushed.
    z80_pulse_nmi(&cpu);
    cpu.int_pending = 1;  // the NMI goes first
    z80_step(&cpu);
    EXPECT_EQ(cpu.pc, 0x0066);
    EXPECT_EQ(cpu.t_states, 4u + 11u);
    EXPECT_EQ(pushed(), 0x0101);
    EXPECT_EQ(cpu.int_pending, 1) << "the maskable request waits";
    z80_registers r;
    z80_get_registers(&cpu, &r);
    EXPECT_EQ(r.iff1, 0);
    EXPECT_EQ(r.iff2, 1) << "IFF2 keeps the state for RETN";
}

// The pulse arrives through the out callback in the middle of the instruction and is taken at the
// end of the same step: 11 T-states for the OUT plus 11 for the entry. The OUT is two bytes long,
// so 0x0102 is pushed.
TEST_F(z80_interrupts_test, nmi_from_an_output_is_taken_after_that_instruction)
{
    enable(1);
    memory[0x0100] = 0xD3;  // OUT (0x08),A
    memory[0x0101] = 0x08;
    pulse_on_out = true;
    z80_step(&cpu);
    EXPECT_EQ(cpu.pc, 0x0066);
    EXPECT_EQ(pushed(), 0x0102);
    EXPECT_EQ(cpu.t_states, 11u + 11u);
}

TEST_F(z80_interrupts_test, ei_delays_both_kinds)
{
    for (bool nmi : {false, true}) {
        SCOPED_TRACE(nmi ? "NMI" : "INT");
        SetUp();
        enable(1);
        z80_registers r;
        z80_get_registers(&cpu, &r);
        // Undoes the enabled state set by enable, so that only the EI below can let the maskable
        // request in.
        r.iff1 = r.iff2 = 0;
        z80_set_registers(&cpu, &r);
        memory[0x0100] = 0xFB;  // EI
        // The request is already waiting when EI runs. The NMI ignores IFF1, so only the delay
        // itself can hold it back for one instruction.
        if (nmi)
            z80_pulse_nmi(&cpu);
        else
            cpu.int_pending = 1;
        z80_step(&cpu);
        EXPECT_EQ(cpu.pc, 0x0101) << "nothing right after EI";
        EXPECT_TRUE(z80_ei_delay(&cpu));
        // Runs the NOP at 0x0101, which ends the delay; the interrupt follows in the same step and
        // pushes 0x0102.
        z80_step(&cpu);
        EXPECT_EQ(cpu.pc, nmi ? 0x0066 : 0x0038);
        EXPECT_EQ(pushed(), 0x0102);
        TearDown();
    }
}

TEST_F(z80_interrupts_test, halt_is_left_by_an_interrupt)
{
    enable(1);
    memory[0x0100] = 0x76;  // HALT
    z80_step(&cpu);
    ASSERT_TRUE(z80_halted(&cpu));
    // Taken after the HALT itself, so that only the idle steps are counted: three of 4 T-states
    // make 12.
    uint32_t t = cpu.t_states;
    for (int i = 0; i < 3; i++)
        z80_step(&cpu);
    EXPECT_EQ(cpu.t_states - t, 12u) << "4 T-states a step while halted";
    EXPECT_TRUE(z80_halted(&cpu));
    // IFF1 is set by enable, so the request is accepted on the next step and ends the halt.
    cpu.int_pending = 1;
    z80_step(&cpu);
    EXPECT_FALSE(z80_halted(&cpu));
    EXPECT_EQ(cpu.pc, 0x0038);
    EXPECT_EQ(pushed(), 0x0101) << "the return address is past the HALT";
}

TEST_F(z80_interrupts_test, masked_request_is_held_as_a_level)
{
    enable(1);
    z80_registers r;
    z80_get_registers(&cpu, &r);
    r.iff1 = r.iff2 = 0;
    z80_set_registers(&cpu, &r);
    cpu.int_pending = 1;
    // Five NOPs from 0x0100 to 0x0104 leave PC at 0x0105, where the EI is then placed.
    for (int i = 0; i < 5; i++)
        z80_step(&cpu);
    EXPECT_EQ(cpu.pc, 0x0105) << "not taken while interrupts are disabled";
    EXPECT_EQ(cpu.int_pending, 1) << "and not dropped either";
    memory[0x0105] = 0xFB;  // EI
    // The first step runs EI, whose delay holds the interrupt off; the second runs the NOP at
    // 0x0106 and then enters the handler. The request was raised only once, before the five NOPs.
    z80_step(&cpu);
    z80_step(&cpu);
    EXPECT_EQ(cpu.pc, 0x0038);
}

// A prefix byte must not end a step: the first step moves PC from 0 to 4, past DD and the three
// bytes after it. The T-states add up over the steps, 14 + 8 + 8, giving 14, 22 and 30.
TEST_F(z80_interrupts_test, prefixed_instruction_is_one_step)
{
    const uint8_t program[] = {0xDD, 0x21, 0x34, 0x12,  // LD IX,0x1234
                               0xCB, 0x07,              // RLC A
                               0xED, 0x56};             // IM 1
    // Placed at address 0, where PC stands after z80_init; enable is not called here, so IM is
    // still 0 before the last instruction sets it to 1.
    std::memcpy(memory, program, sizeof program);
    const struct {
        uint16_t pc;
        uint32_t t;
    } after[] = {{4, 14}, {6, 22}, {8, 30}};
    for (const auto& a : after) {
        z80_step(&cpu);
        EXPECT_EQ(cpu.pc, a.pc);
        EXPECT_EQ(cpu.t_states, a.t);
    }
    z80_registers r;
    z80_get_registers(&cpu, &r);
    EXPECT_EQ(r.ix, 0x1234);
    EXPECT_EQ(r.im, 1);
}

}  // namespace
