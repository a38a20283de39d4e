// Internal state of the interpreter and the helpers every instruction body uses: fetches,
// memory accesses (24-bit addresses, long = two words high first, predecrement stores low
// word first), effective addresses and exceptions.
#pragma once

#include <cstdint>

#include "m68k/alu.h"
#include "m68k/cpu_rules.h"
#include "m68k/cycle_table.h"
#include "m68k/ea_rules.h"
#include "m68k/m68k.h"

namespace m68k {

using u8 = std::uint8_t;
using u16 = std::uint16_t;
using u32 = std::uint32_t;
using s32 = std::int32_t;

using handler = void (*)(u32 op);

struct interp_state {
    u32 r[16];         // D0-D7 then A0-A7; r[15] is the active stack pointer
    u32 other_sp;      // the inactive stack pointer (USP while s = 1, SSP while s = 0)
    u32 pc;            // address of the next word to fetch
    u8 x, n, z, v, c;  // condition codes, each 0 or 1
    u8 s, t, int_mask;
    u8 stopped;
    u8 irq_level;   // level passed by m68k_set_irq, forgotten once taken
    int budget;     // clocks granted to the running m68k_execute
    int remaining;  // clocks left of it; an instruction's clocks are charged before it runs
    int held;       // clocks set aside while the run loop stops to look at the interrupt level

    u32& sp() { return r[15]; }
};

extern interp_state cpu;
extern handler dispatch[0x10000];
extern std::uint8_t clocks[0x10000];

void build_tables();  // fills dispatch, clocks and the disassembler's form index

// Each handler runs its instruction and, while clocks remain, goes straight on to the next
// one: a tail call from every handler gives the host's branch predictor one dispatch site
// per instruction. Builds that cannot be trusted to turn it into a jump (unoptimised or
// sanitised) return to the run loop after every instruction instead.
#if defined(__OPTIMIZE__) && !defined(__SANITIZE_ADDRESS__)
#define M68K_THREADED 1
#else
#define M68K_THREADED 0
#endif

// Fetches the next opcode, charges its table clocks and runs it.
[[gnu::always_inline]] inline void run_next()
{
    u32 op = m68k_read_immediate_16(cpu.pc & 0xFFFFFF) & 0xFFFF;
    cpu.pc += 2;
    cpu.remaining -= clocks[op];
    dispatch[op](op);
}

template <class H>
void threaded(u32 op)
{
    H::run(op);
#if M68K_THREADED
    if (cpu.remaining > 0)
        return run_next();
#endif
}

enum : u32 { addr_mask = 0xFFFFFF };

// Clock adjustments made by an instruction after the table's charge.
inline void charge(int n)
{
    cpu.remaining -= n;
}

// The run loop tests the interrupt level only when asked: after m68k_set_irq and after an
// instruction changed the mask. Asking moves the remaining clocks aside, which ends the
// inner loop after the current instruction.
// `remaining` is pushed far below zero, so that no later adjustment of the same instruction
// can bring it back above zero.
enum : int { cut_margin = 1 << 24 };
inline void request_interrupt_check()
{
    cpu.held += cpu.remaining + cut_margin;
    cpu.remaining = -cut_margin;
}
// A status register write by an instruction (MOVE to SR, RTE, ...): the stacks follow S, and
// a lowered mask makes the run loop look at the pending level.
inline void set_sr(u32 v)
{
    cpu_rules::write_sr(cpu, v);
    if (cpu.irq_level > cpu.int_mask)
        request_interrupt_check();
}

// Instruction stream.
inline u32 fetch16()
{
    u32 w = m68k_read_immediate_16(cpu.pc & addr_mask) & 0xFFFF;
    cpu.pc += 2;
    return w;
}
inline u32 fetch32()
{
    u32 l = m68k_read_immediate_32(cpu.pc & addr_mask);
    cpu.pc += 4;
    return l;
}
template <int S>
inline u32 fetch_imm()
{
    if constexpr (S == 1)
        return fetch16() & 0xFF;
    else if constexpr (S == 2)
        return fetch16();
    else
        return fetch32();
}

// Data accesses.
template <int S>
inline u32 read(u32 a)
{
    a &= addr_mask;
    if constexpr (S == 1)
        return m68k_read_memory_8(a) & 0xFF;
    else if constexpr (S == 2)
        return m68k_read_memory_16(a) & 0xFFFF;
    else
        return m68k_read_memory_32(a);
}
template <int S>
inline void write(u32 a, u32 v)
{
    a &= addr_mask;
    if constexpr (S == 1)
        m68k_write_memory_8(a, v & 0xFF);
    else if constexpr (S == 2)
        m68k_write_memory_16(a, v & 0xFFFF);
    else
        m68k_write_memory_32(a, v);
}
// A long store through -(An) writes the low word first, then the high word below it.
inline void write_long_low_first(u32 a, u32 v)
{
    m68k_write_memory_16((a + 2) & addr_mask, v & 0xFFFF);
    m68k_write_memory_16(a & addr_mask, v >> 16);
}

inline u32 sext8(u32 v)
{
    return u32(s32(std::int8_t(v)));
}
inline u32 sext16(u32 v)
{
    return u32(s32(std::int16_t(v)));
}
using alu::set_low;

// Effective-address modes, numbered as the templates see them.
enum mode : int {
    m_dn,
    m_an,
    m_ind,
    m_postinc,
    m_predec,
    m_disp,
    m_index,
    m_absw,
    m_absl,
    m_pcdisp,
    m_pcindex,
    m_imm,
    mode_count
};
// Mode of a 6-bit mode/register field, or -1 for the unused encodings.
constexpr int decode_mode(u32 field)
{
    u32 m = (field >> 3) & 7;
    if (m < 7)
        return int(m);
    u32 r = field & 7;
    return r <= 4 ? int(m_absw + r) : -1;
}

inline u32 index_address(u32 base)
{
    u32 ext = fetch16();
    return ea_rules::indexed(base, ext, cpu.r[ea_rules::index_register(ext)]);
}

// Address of a memory operand of size S in mode M with register `reg` (0-7); applies the
// (An)+ and -(An) updates (by 2 for a byte on A7, so the stack stays even).
template <int S, int M>
inline u32 ea_address(u32 reg)
{
    if constexpr (M == m_ind)
        return cpu.r[8 + reg];
    else if constexpr (M == m_postinc) {
        u32 a = cpu.r[8 + reg];
        cpu.r[8 + reg] = a + ea_rules::step(S, reg);
        return a;
    } else if constexpr (M == m_predec) {
        return cpu.r[8 + reg] -= ea_rules::step(S, reg);
    } else if constexpr (M == m_disp) {
        u32 base = cpu.r[8 + reg];
        return ea_rules::displaced(base, fetch16());
    } else if constexpr (M == m_index) {
        return index_address(cpu.r[8 + reg]);
    } else if constexpr (M == m_absw) {
        return ea_rules::absolute_word(fetch16());
    } else if constexpr (M == m_absl) {
        return fetch32();
    } else if constexpr (M == m_pcdisp) {
        u32 base = cpu.pc;
        return ea_rules::displaced(base, fetch16());
    } else if constexpr (M == m_pcindex) {
        return index_address(cpu.pc);
    } else {
        return 0;  // register and immediate modes have no address
    }
}

// Reads a memory operand of size S found in mode M; long reads from a PC-relative mode go
// through the PC-relative callback.
template <int S, int M>
inline u32 read_mem(u32 a)
{
    if constexpr (S == 4 && (M == m_pcdisp || M == m_pcindex))
        return m68k_read_pcrelative_32(a & addr_mask);
    else
        return read<S>(a);
}

// Reads the source operand of size S in mode M (register in bits 0-2 unless given).
template <int S, int M>
inline u32 read_ea(u32 reg)
{
    if constexpr (M == m_dn)
        return cpu.r[reg] & alu::mask<S>;
    else if constexpr (M == m_an)
        return cpu.r[8 + reg] & alu::mask<S>;
    else if constexpr (M == m_imm)
        return fetch_imm<S>();
    else
        return read_mem<S, M>(ea_address<S, M>(reg));
}

// Writes a memory operand; long stores to a predecremented register go low word first.
template <int S, int M>
inline void write_mem(u32 a, u32 v)
{
    if constexpr (S == 4 && M == m_predec)
        write_long_low_first(a, v);
    else
        write<S>(a, v);
}

// A destination that is read, modified and written back (data register or memory).
template <int S, int M>
struct operand {
    u32 reg;
    u32 addr = 0;
    explicit operand(u32 r) : reg(r) {}
    u32 read()
    {
        if constexpr (M == m_dn)
            return cpu.r[reg] & alu::mask<S>;
        else {
            addr = ea_address<S, M>(reg);
            return m68k::read<S>(addr);
        }
    }
    // Computes the address without reading (CLR, Scc, MOVE from SR write without a read).
    void locate()
    {
        if constexpr (M != m_dn)
            addr = ea_address<S, M>(reg);
    }
    void write(u32 v)
    {
        if constexpr (M == m_dn)
            set_low<S>(cpu.r[reg], v);
        else
            write_mem<S, M>(addr, v);
    }
};

// The interpreter's bus for the exception and interrupt rules: its own memory callbacks.
struct interp_bus {
    static u32 read32(u32 a) { return read<4>(a); }
    static void write16(u32 a, u16 v) { write<2>(a, v); }
    static void write32(u32 a, u32 v) { write<4>(a, v); }
};

// Exceptions taken by the instruction `op`: `clocks_used` replaces its table clocks.
void exception(u32 op, u32 vector, u32 return_pc, int clocks_used);
using enum cpu_rules::vector;
// Raised before the instruction fetches any extension word, so it returns to the opcode.
inline void privilege_violation(u32 op)
{
    exception(op, vec_privilege, cpu.pc - 2, clock_parts::exception_time);
}

inline void push32(u32 v)
{
    cpu.r[15] -= 4;
    write<4>(cpu.r[15], v);
}
inline void push16(u32 v)
{
    cpu.r[15] -= 2;
    write<2>(cpu.r[15], v);
}
inline u32 pop32()
{
    u32 v = read<4>(cpu.r[15]);
    cpu.r[15] += 4;
    return v;
}
inline u32 pop16()
{
    u32 v = read<2>(cpu.r[15]);
    cpu.r[15] += 2;
    return v;
}

// Condition codes of Bcc, DBcc and Scc.
template <int CC>
inline bool condition()
{
    return alu::condition<CC>(cpu);
}

}  // namespace m68k
