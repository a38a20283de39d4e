// The 68000's own rules beyond the ALU, written once for every holder of a register file: the
// interpreter's state, the machine's `cpu_context` (the run loop and recompiled code) and the
// verifier's copies. They cover the status register and the two stack pointers, the exception
// vectors and the exception and interrupt entry, and the register and stack moves of EXG,
// LINK/UNLK, MOVEM, MOVEP and the RTE/RTR return frame.
//
// A register holder R has u8 members x, n, z, v, c, s, t, int_mask and stopped, u32 members
// other_sp and pc, and `u32& sp()`, the active stack pointer (A7).
//
// A bus B is a type with static functions `u32 read32(u32 address)`, `void write16(u32
// address, u16 value)` and `void write32(u32 address, u32 value)`; a long access is two word
// accesses, high word first, and the caller's bus decides how they reach memory.
#pragma once

#include <cstdint>

namespace cpu_rules {

using u8 = std::uint8_t;
using u16 = std::uint16_t;
using u32 = std::uint32_t;

// Clocks of an exception's entry (group 1 and 2 exceptions other than the ones that charge
// their own count) and of an autovectored interrupt entry.
inline constexpr int exception_entry_clocks = 34;
inline constexpr int interrupt_entry_clocks = 44;

// First autovector (level 1 is vector 25, at 0x64).
inline constexpr u32 autovector_base = 24;

// The exception vectors that instructions raise.
enum vector : u32 {
    vec_illegal = 4,
    vec_zero_divide = 5,
    vec_chk = 6,
    vec_trapv = 7,
    vec_privilege = 8,
    vec_line_a = 10,
    vec_line_f = 11,
    vec_trap_0 = 32,
};

// EXG: the two registers it exchanges, numbered as a register file of D0-D7 then A0-A7, from
// bits 11-9 and 2-0 and the mode of bits 7-3 (01000 Dx,Dy; 01001 Ax,Ay; 10001 Dx,Ay).
struct register_pair {
    u32 x, y;
};
constexpr register_pair exg_registers(u32 op)
{
    const u32 mode = (op >> 3) & 0x1F, x = (op >> 9) & 7, y = op & 7;
    return {mode == 0x09 ? x + 8 : x, mode == 0x08 ? y : y + 8};
}

// SR: T<<15 | S<<13 | mask<<8 | X<<4 | N<<3 | Z<<2 | V<<1 | C.
template <class R>
inline u16 pack_sr(const R& r)
{
    return static_cast<u16>(r.t << 15 | r.s << 13 | (r.int_mask & 7) << 8 | r.x << 4 | r.n << 3 | r.z << 2 |
                            r.v << 1 | r.c);
}

// The condition codes from the low five bits.
template <class R>
inline void unpack_ccr(R& r, u32 ccr)
{
    r.x = (ccr >> 4) & 1;
    r.n = (ccr >> 3) & 1;
    r.z = (ccr >> 2) & 1;
    r.v = (ccr >> 1) & 1;
    r.c = ccr & 1;
}

// T, S, the mask and the condition codes from an SR value, the other bits dropped. Stores S as
// it stands: whoever changes S exchanges the stack pointers first (see set_supervisor and
// write_sr).
template <class R>
inline void unpack_sr(R& r, u32 sr)
{
    r.t = (sr >> 15) & 1;
    r.s = (sr >> 13) & 1;
    r.int_mask = (sr >> 8) & 7;
    unpack_ccr(r, sr);
}

template <class R>
inline void exchange_stack_pointers(R& r)
{
    const u32 active = r.sp();
    r.sp() = r.other_sp;
    r.other_sp = active;
}

// Sets S to `s`, exchanging the stack pointers when it changes.
template <class R>
inline void set_supervisor(R& r, u32 s)
{
    if (s != r.s) {
        exchange_stack_pointers(r);
        r.s = static_cast<u8>(s);
    }
}

// A whole-SR write (MOVE to SR, RTE, ANDI/ORI/EORI to SR, STOP): the stacks follow S.
template <class R>
inline void write_sr(R& r, u32 sr)
{
    set_supervisor(r, (sr >> 13) & 1);
    unpack_sr(r, sr);
}

// LINK: `push` stores An below the stack, An takes the stack pointer, the stack pointer moves by
// the displacement. LINK A7 pushes A7's value from before the push.
template <class R, class Push>
inline void link(R& r, u32& an, u32 displacement, Push push)
{
    push(an);
    an = r.sp();
    r.sp() += displacement;
}

// UNLK: the stack pointer takes An, then `pop` loads An from the stack.
template <class R, class Pop>
inline void unlk(R& r, u32& an, Pop pop)
{
    r.sp() = an;
    an = pop();
}

// MOVEM registers to memory, over a register file numbered D0-D7 then A0-A7 (`reg(i)` reads
// register i), from address `a`; `store(a, value)` stores one operand of S bytes. By -(An)
// (`predec`) the mask runs from A7 (bit 0) down to D0 (bit 15), each operand below the last;
// otherwise from D0 (bit 0) up to A7, each above the last. Returns the address after the last
// operand: the caller's new An by -(An), which is stored as it was before the instruction.
// Unrolled, so that a constant mask leaves one store per register.
template <int S, class Reg, class Store>
[[gnu::always_inline]] inline u32 movem_to_memory(u32 mask, u32 a, bool predec, Reg reg, Store store)
{
#pragma GCC unroll 16
    for (u32 i = 0; i < 16; i++) {
        if (!(mask & (1u << i)))
            continue;
        if (predec) {
            a -= S;
            store(a, reg(15 - i));
        } else {
            store(a, reg(i));
            a += S;
        }
    }
    return a;
}

// MOVEM memory to registers, D0 up to A7 (`reg(i)` is register i's reference), from address
// `a` upwards; `load(a)` reads one operand of S bytes, and words are sign-extended. Returns the
// address after the last operand, which by (An)+ replaces whatever was loaded into An.
template <int S, class Reg, class Load>
[[gnu::always_inline]] inline u32 movem_to_registers(u32 mask, u32 a, Reg reg, Load load)
{
#pragma GCC unroll 16
    for (u32 i = 0; i < 16; i++) {
        if (!(mask & (1u << i)))
            continue;
        const u32 v = load(a);
        reg(i) = S == 2 ? static_cast<u32>(static_cast<std::int16_t>(v)) : v;
        a += S;
    }
    return a;
}

// MOVEP: the S bytes of a word or long at every other address from `a`, high byte first;
// `store8(a, byte)` and `load8(a)` are the byte accesses.
template <int S, class Store8>
inline void movep_to_memory(u32 a, u32 value, Store8 store8)
{
    for (int shift = S * 8 - 8; shift >= 0; shift -= 8, a += 2)
        store8(a, (value >> shift) & 0xFF);
}
template <int S, class Load8>
inline u32 movep_from_memory(u32 a, Load8 load8)
{
    u32 v = 0;
    for (int i = 0; i < S; i++, a += 2)
        v = v << 8 | load8(a);
    return v;
}

// RTE and RTR: `pop16` takes the status word from the stack, then `pop32` the return address
// into pc; the word is the caller's to apply (the whole SR for RTE, the condition codes for RTR).
template <class R, class Pop16, class Pop32>
inline u32 pop_return_frame(R& r, Pop16 pop16, Pop32 pop32)
{
    const u32 sr = pop16();
    r.pc = pop32();
    return sr;
}

// The three-word frame of a group 1 or 2 exception, below the supervisor stack pointer: the
// return address at SP - 4 (high word, then low word), then the old SR at SP - 6.
template <class R, class B>
inline void push_exception_frame(R& r, u16 old_sr, u32 return_pc)
{
    const u32 sp = r.sp() - 6;
    r.sp() = sp;
    B::write32(sp + 2, return_pc);
    B::write16(sp, old_sr);
}

// Exception entry (TRAP, CHK, division by zero, illegal, privilege, line A/F, ...): supervisor
// mode with T cleared, the frame, then the vector. Clocks are the caller's.
template <class R, class B>
inline void enter_exception(R& r, u32 vector, u32 return_pc)
{
    const u16 old_sr = pack_sr(r);
    r.t = 0;
    set_supervisor(r, 1);
    push_exception_frame<R, B>(r, old_sr, return_pc);
    r.pc = B::read32(vector * 4);
}

// Where an interrupt entry reads its autovector. The run loop, which enters interrupts between
// blocks, writes the frame first; the interpreter, inside a fallback, reads the vector first.
// The two orders are both kept because a device can see them (the frame may land on a device,
// and a vector read may acknowledge one).
enum class vector_fetch { after_frame, before_frame };

// Autovectored interrupt entry at `level`: wakes a stopped CPU, enters supervisor mode with T
// cleared and the mask raised to the level, pushes the frame and jumps through the vector.
// The interrupt_entry_clocks are the caller's to charge.
template <class R, class B>
inline void enter_interrupt(R& r, u32 level, vector_fetch order)
{
    const u16 old_sr = pack_sr(r);
    r.stopped = 0;
    r.t = 0;
    set_supervisor(r, 1);
    r.int_mask = static_cast<u8>(level & 7);
    const u32 vector_address = (autovector_base + level) * 4;
    u32 handler = 0;
    if (order == vector_fetch::before_frame)
        handler = B::read32(vector_address);
    push_exception_frame<R, B>(r, old_sr, r.pc);
    if (order == vector_fetch::after_frame)
        handler = B::read32(vector_address);
    r.pc = handler;
}

}  // namespace cpu_rules
