// The Z80 layer's interrupts: mode 1 and mode 2 entry, the NMI at 0x0066 with its timing, the
// EI delay, HALT left by an interrupt, and the maskable request as a level.
#include <gtest/gtest.h>

#include <cstring>

#include "sound/z80.h"

namespace {

uint8_t memory[65536];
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
        z80_registers r;
        z80_get_registers(&cpu, &r);
        r.sp = 0x8000;
        r.im = mode;
        r.i = i;
        r.iff1 = r.iff2 = 1;
        r.pc = 0x0100;
        z80_set_registers(&cpu, &r);
    }

    uint16_t pushed() const { return static_cast<uint16_t>(memory[0x7FFE] | memory[0x7FFF] << 8); }
    uint8_t iff1()
    {
        z80_registers r;
        z80_get_registers(&cpu, &r);
        return r.iff1;
    }

    z80_cpu cpu{};
};

TEST_F(z80_interrupts_test, initial_state)
{
    z80_registers r;
    z80_get_registers(&cpu, &r);
    EXPECT_EQ(r.pc, 0);
    EXPECT_EQ(r.sp, 0xFFFF);
    EXPECT_EQ(r.af, 0xFFFF);
    EXPECT_EQ(r.im, 0);
    EXPECT_EQ(r.iff1, 0);
    EXPECT_EQ(cpu.t_states, 0u);
    EXPECT_FALSE(z80_halted(&cpu));
}

TEST_F(z80_interrupts_test, maskable_entry_in_each_mode)
{
    const struct {
        uint8_t mode;
        uint16_t target;
        uint32_t clocks;
        uint16_t pushed;
    } cases[] = {{1, 0x0038, 13, 0x0101}, {2, 0x2345, 19, 0x0101}, {0, 0x0101, 11, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.mode));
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
        r.iff1 = r.iff2 = 0;
        z80_set_registers(&cpu, &r);
        memory[0x0100] = 0xFB;  // EI
        if (nmi)
            z80_pulse_nmi(&cpu);
        else
            cpu.int_pending = 1;
        z80_step(&cpu);
        EXPECT_EQ(cpu.pc, 0x0101) << "nothing right after EI";
        EXPECT_TRUE(z80_ei_delay(&cpu));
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
    uint32_t t = cpu.t_states;
    for (int i = 0; i < 3; i++)
        z80_step(&cpu);
    EXPECT_EQ(cpu.t_states - t, 12u) << "4 T-states a step while halted";
    EXPECT_TRUE(z80_halted(&cpu));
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
    for (int i = 0; i < 5; i++)
        z80_step(&cpu);
    EXPECT_EQ(cpu.pc, 0x0105) << "not taken while interrupts are disabled";
    EXPECT_EQ(cpu.int_pending, 1) << "and not dropped either";
    memory[0x0105] = 0xFB;  // EI
    z80_step(&cpu);
    z80_step(&cpu);
    EXPECT_EQ(cpu.pc, 0x0038);
}

TEST_F(z80_interrupts_test, prefixed_instruction_is_one_step)
{
    const uint8_t program[] = {0xDD, 0x21, 0x34, 0x12,  // LD IX,0x1234
                               0xCB, 0x07,              // RLC A
                               0xED, 0x56};             // IM 1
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
