// The shared operations that recompiled routines call instead of inlining the same code: word
// and long memory access, stack push and pop, and the ALU operations whose inline form would
// be long (DIVU.W, the word rotates through X, ADDX.W and BCD). Flags follow m68k/alu.h.
#include "recompiled/routine_runtime.h"

using namespace rc;

uint16_t mem_read_word(uint32_t address)
{
    return uint16_t(rd16(address));
}

void mem_write_word(uint32_t address, uint16_t value)
{
    wr16(address, value);
}

uint32_t mem_read_long(uint32_t address)
{
    return rd<4>(address);
}

void mem_write_long(uint32_t address, uint32_t value)
{
    wr<4>(address, value);
}

void stack_push_long(uint32_t value)
{
    const uint32_t sp = cpu_context.a[7] - 4;
    cpu_context.a[7] = sp;
    wr<4>(sp, value);
}

void stack_push_address(uint32_t return_address)
{
    stack_push_long(return_address & 0xFFFFFF);
}

uint32_t stack_pop_long()
{
    const uint32_t value = rd<4>(cpu_context.a[7]);
    cpu_context.a[7] += 4;
    return value;
}

bool alu_divu_word(uint16_t divisor, uint32_t* reg)
{
    if (divisor == 0)
        return false;
    alu::div<false>(cpu_context, divisor, *reg);
    return true;
}

bool alu_divu_word_d0(uint16_t divisor)
{
    return alu_divu_word(divisor, &cpu_context.d[0]);
}

uint16_t alu_roxl_word(uint16_t value, uint32_t count)
{
    return uint16_t(alu::shift_op<2, alu::shift::roxl>(cpu_context, value, count));
}

uint16_t alu_roxl_word_4(uint16_t value)
{
    return uint16_t(alu::shift_op<2, alu::shift::roxl>(cpu_context, value, 4));
}

uint16_t alu_roxl_word_n(uint16_t value, uint32_t k)
{
    return uint16_t(alu::shift_op<2, alu::shift::roxl>(cpu_context, value, k));
}

uint16_t alu_roxr_word(uint16_t value, uint32_t count)
{
    return uint16_t(alu::shift_op<2, alu::shift::roxr>(cpu_context, value, count));
}

uint16_t alu_addx_word(uint16_t a, uint16_t b)
{
    return uint16_t(alu::add<2, true>(cpu_context, a, b));
}

uint8_t alu_abcd(uint8_t src, uint8_t dst)
{
    return uint8_t(alu::abcd(cpu_context, src, dst));
}

uint8_t alu_sbcd(uint8_t src, uint8_t dst)
{
    return uint8_t(alu::sbcd(cpu_context, src, dst));
}
