// The one header that recompiled routines compile against: the CPU context, page-table access
// with the slow-path bus behind it, the shared memory, stack and ALU operations, and the small
// inline helpers the translator's output is written in. Flag rules come from m68k/alu.h, the
// status-register rules from m68k/cpu_rules.h, so generated code and the interpreter share them.
#pragma once

#include <cstdint>
#include <utility>

#include "core/bus.h"
#include "core/cpu_context.h"
#include "core/cpu_control.h"
#include "m68k/alu.h"
#include "m68k/cpu_rules.h"
#include "m68k/cycle_table.h"
#include "m68k/ea_rules.h"

// ---- The shared memory and stack operations ------------------------------------------------
// Out-of-line copies of the inline accesses below; each word looks its page up separately.

uint16_t mem_read_word(uint32_t address);
void mem_write_word(uint32_t address, uint16_t value);
uint32_t mem_read_long(uint32_t address);               // high word at address, then address + 2
void mem_write_long(uint32_t address, uint32_t value);  // high word first
void stack_push_long(uint32_t value);                   // a7 -= 4, high word, then low word
void stack_push_address(uint32_t return_address);       // the same, for addresses below 0x1000000
uint32_t stack_pop_long();                              // high word, low word, then a7 += 4

// ---- The shared ALU operations ---------------------------------------------------------------
// They read and write the flag bytes of cpu_context and never touch cycles or the count.

bool alu_divu_word(uint16_t divisor, uint32_t* reg);  // false (nothing changed) for a zero divisor
bool alu_divu_word_d0(uint16_t divisor);
uint16_t alu_roxl_word(uint16_t value, uint32_t count);  // count 0-63
uint16_t alu_roxl_word_4(uint16_t value);
uint16_t alu_roxl_word_n(uint16_t value, uint32_t k);  // 1 <= k <= 16
uint16_t alu_roxr_word(uint16_t value, uint32_t count);
uint16_t alu_addx_word(uint16_t a, uint16_t b);
uint8_t alu_abcd(uint8_t src, uint8_t dst);
uint8_t alu_sbcd(uint8_t src, uint8_t dst);

// ---- Inline helpers of generated code ----------------------------------------------------------

namespace rc {

using u8 = std::uint8_t;
using u16 = std::uint16_t;
using u32 = std::uint32_t;
using s32 = std::int32_t;

// Charges one instruction before its first access.
inline void tick(int clocks)
{
    cpu_context.cycles += clocks;
    cpu_context.native_instructions += 1;
}

// True when a backward branch must leave the routine: the slice is spent.
inline bool budget_spent()
{
    return cpu_context.cycles >= cpu_context.cycle_target;
}

inline u32 sx16(u32 v)
{
    return alu::sext<2>(v);
}

// Accesses through the page tables, looked up afresh for each word; the slow-path bus for
// null pages. They are the core's own accesses (core/bus.h), which the interpreter's callbacks
// use too.
inline u32 rd8(u32 a)
{
    return mem_read8(a);
}
inline u32 rd16(u32 a)
{
    return mem_read16(a);
}
// The word at a7, then a7 += 2 (RTE, RTR).
inline u32 stack_pop_word()
{
    const u32 v = rd16(cpu_context.a[7]);
    cpu_context.a[7] += 2;
    return v;
}
inline void wr8(u32 a, u32 v)
{
    mem_write8(a, u8(v));
}
inline void wr16(u32 a, u32 v)
{
    mem_write16(a, u16(v));
}

template <int S>
inline u32 rd(u32 a)
{
    if constexpr (S == 1)
        return mem_read8(a);
    else if constexpr (S == 2)
        return mem_read16(a);
    else
        return mem_read32(a);
}
template <int S>
inline void wr(u32 a, u32 v)
{
    if constexpr (S == 1)
        mem_write8(a, u8(v));
    else if constexpr (S == 2)
        mem_write16(a, u16(v));
    else
        mem_write32(a, v);
}
// A store through -(An): a long goes low word first, at An + 2, then the high word at An.
template <int S>
inline void wr_pd(u32 a, u32 v)
{
    if constexpr (S == 4) {
        wr16(a + 2, v);
        wr16(a, v >> 16);
    } else
        wr<S>(a, v);
}

using alu::set_low;

// Register i of D0-D7 then A0-A7, to read or write (MOVEM, an index register's number).
inline u32& file_register(u32 i)
{
    return i < 8 ? cpu_context.d[i] : cpu_context.a[i - 8];
}

// MOVEM and MOVEP by the rules of m68k/cpu_rules.h, with the mask as a constant, which leaves
// one access per register. A store by -(An) goes through wr_pd, and returns An's new value.
template <int S, bool Predec>
inline u32 movem_store(u32 mask, u32 a)
{
    return cpu_rules::movem_to_memory<S>(mask, a, Predec, file_register, [](u32 at, u32 v) {
        if constexpr (Predec)
            wr_pd<S>(at, v);
        else
            wr<S>(at, v);
    });
}
template <int S>
inline u32 movem_load(u32 mask, u32 a)
{
    return cpu_rules::movem_to_registers<S>(mask, a, file_register, rd<S>);
}
template <int S>
inline void movep_store(u32 a, u32 value)
{
    cpu_rules::movep_to_memory<S>(a, value, wr8);
}
template <int S>
inline u32 movep_load(u32 a)
{
    return cpu_rules::movep_from_memory<S>(a, rd8);
}

// Effective addresses by the rules of m68k/ea_rules.h, with the extension words as constants.
// The translator folds the modes whose address is a constant (abs.W, abs.L, d16(PC)) itself.
template <int S, int R>
inline u32 ea_postinc()
{
    const u32 a = cpu_context.a[R];
    cpu_context.a[R] = a + ea_rules::step(S, R);
    return a;
}
template <int S, int R>
inline u32 ea_predec()
{
    return cpu_context.a[R] -= ea_rules::step(S, R);
}
inline u32 ea_disp(u32 base, u32 ext)
{
    return ea_rules::displaced(base, ext);
}
inline u32 ea_index(u32 base, u32 ext)
{
    return ea_rules::indexed(base, ext, file_register(ea_rules::index_register(ext)));
}

// A flag byte read on its own: the host compiler may not merge it with its neighbours into one
// wider load, which would straddle the separate flag stores before it.
inline u8 fl(const u8& flag)
{
    return *static_cast<const volatile u8*>(&flag);
}

// The condition codes of Bcc, DBcc and Scc, each flag read on its own.
template <int CC>
inline bool cond()
{
    return alu::condition<CC>(cpu_context, fl);
}

// A privileged instruction (the SR writes, RTE, STOP, RESET, MOVE USP) run in user mode: the
// privilege violation, which returns to the instruction itself; it counts as one instruction and
// costs the exception entry alone, as in the interpreter. True when it was raised.
inline bool privilege_trapped(u32 address)
{
    if (cpu_context.s)
        return false;
    tick(0);
    raise_exception(cpu_rules::vec_privilege, address);
    return true;
}

// Code in the banked window runs only while bank 0 is selected there: after a store that may
// have reached the bank register, the routine leaves when another bank is now selected.
inline bool other_bank_selected()
{
    return p2_bank_offset != 0;
}

}  // namespace rc
