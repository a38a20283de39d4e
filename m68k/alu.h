// Results and condition codes of the 68000's arithmetic, logic, shift, bit, BCD, multiply and
// divide instructions, and its branch conditions: each rule is written once here and used by
// the interpreter and by recompiled code alike.
//
// Operations that read or set flags take a flag holder F, any type with u8 members x, n, z, v,
// c that each hold 0 or 1; those whose operand size matters are templates over S (1, 2 or 4
// bytes). Operands and results are u32 holding the value in the low S bytes; results are
// already masked to the size.
#pragma once

#include <cstdint>

namespace alu {

using u8 = std::uint8_t;
using u16 = std::uint16_t;
using u32 = std::uint32_t;
using u64 = std::uint64_t;

template <int S>
inline constexpr int bits = S * 8;
template <int S>
inline constexpr u32 mask = S == 1   ? 0xFFu
                            : S == 2 ? 0xFFFFu
                                     : 0xFFFFFFFFu;
template <int S>
inline constexpr u32 msb = 1u << (bits<S> - 1);

template <int S>
constexpr u32 top_bit(u32 v)
{
    return (v >> (bits<S> - 1)) & 1;
}
// Sign-extends the low S bytes to 32 bits.
template <int S>
constexpr u32 sext(u32 v)
{
    if constexpr (S == 1)
        return u32(std::int32_t(std::int8_t(v)));
    else if constexpr (S == 2)
        return u32(std::int32_t(std::int16_t(v)));
    else
        return v;
}

// Stores a result of size S in the low bytes of a data register, the rest of it kept.
template <int S>
inline void set_low(u32& reg, u32 v)
{
    if constexpr (S == 4)
        reg = v;
    else
        reg = (reg & ~mask<S>) | (v & mask<S>);
}

// The condition codes of Bcc, DBcc and Scc (bits 11-8 of the opcode). `read` fetches one flag
// byte: recompiled code reads each flag on its own, so that the host compiler does not merge
// two flag loads into one wide load across the separate flag stores before it.
template <int CC, class F, class Read>
inline bool condition(const F& f, Read read)
{
    if constexpr (CC == 0)
        return true;
    else if constexpr (CC == 1)
        return false;
    else if constexpr (CC == 2)
        return !read(f.c) && !read(f.z);  // HI
    else if constexpr (CC == 3)
        return read(f.c) || read(f.z);  // LS
    else if constexpr (CC == 4)
        return !read(f.c);  // CC
    else if constexpr (CC == 5)
        return read(f.c);  // CS
    else if constexpr (CC == 6)
        return !read(f.z);  // NE
    else if constexpr (CC == 7)
        return read(f.z);  // EQ
    else if constexpr (CC == 8)
        return !read(f.v);  // VC
    else if constexpr (CC == 9)
        return read(f.v);  // VS
    else if constexpr (CC == 10)
        return !read(f.n);  // PL
    else if constexpr (CC == 11)
        return read(f.n);  // MI
    else if constexpr (CC == 12)
        return read(f.n) == read(f.v);  // GE
    else if constexpr (CC == 13)
        return read(f.n) != read(f.v);  // LT
    else if constexpr (CC == 14)
        return !read(f.z) && read(f.n) == read(f.v);  // GT
    else
        return read(f.z) || read(f.n) != read(f.v);  // LE
}
template <int CC, class F>
inline bool condition(const F& f)
{
    return condition<CC>(f, [](const u8& flag) { return flag; });
}

template <int S, class F>
inline void set_nz(F& f, u32 r)
{
    f.n = u8(top_bit<S>(r));
    f.z = u8(r == 0);
}

// MOVE, TST, AND, OR, EOR, NOT, CLR, EXT, SWAP...: N and Z from the result, V = C = 0.
template <int S, class F>
inline u32 logic(F& f, u32 r)
{
    r &= mask<S>;
    set_nz<S>(f, r);
    f.v = 0;
    f.c = 0;
    return r;
}

// dst + src (+ X for ADDX). ADDX clears Z on a non-zero result and otherwise leaves it.
// The carry is bit `bits` of the sum taken one bit wider than the operands.
template <int S, bool Extend = false, class F>
inline u32 add(F& f, u32 src, u32 dst)
{
    src &= mask<S>;
    dst &= mask<S>;
    u64 wide = u64(dst) + src + (Extend ? f.x : 0);
    u32 r = u32(wide) & mask<S>;
    f.n = u8(top_bit<S>(r));
    if constexpr (Extend) {
        if (r)
            f.z = 0;
    } else
        f.z = u8(r == 0);
    f.v = u8(top_bit<S>((src ^ r) & (dst ^ r)));
    f.c = f.x = u8((wide >> bits<S>)&1);
    return r;
}

// dst - src (- X for SUBX); the flags as for ADD, the borrow from the wide difference.
template <int S, bool Extend = false, class F>
inline u32 sub(F& f, u32 src, u32 dst)
{
    src &= mask<S>;
    dst &= mask<S>;
    u64 wide = u64(dst) - src - (Extend ? f.x : 0);
    u32 r = u32(wide) & mask<S>;
    f.n = u8(top_bit<S>(r));
    if constexpr (Extend) {
        if (r)
            f.z = 0;
    } else
        f.z = u8(r == 0);
    f.v = u8(top_bit<S>((src ^ dst) & (r ^ dst)));
    f.c = f.x = u8((wide >> bits<S>)&1);
    return r;
}

// CMP, CMPA, CMPI, CMPM: dst - src for the flags only; X is left alone.
template <int S, class F>
inline void cmp(F& f, u32 src, u32 dst)
{
    src &= mask<S>;
    dst &= mask<S>;
    u64 wide = u64(dst) - src;
    u32 r = u32(wide) & mask<S>;
    f.n = u8(top_bit<S>(r));
    f.z = u8(r == 0);
    f.v = u8(top_bit<S>((src ^ dst) & (r ^ dst)));
    f.c = u8((wide >> bits<S>)&1);
}

template <int S, class F>
inline u32 neg(F& f, u32 dst)
{
    return sub<S>(f, dst, 0);
}
template <int S, class F>
inline u32 negx(F& f, u32 dst)
{
    return sub<S, true>(f, dst, 0);
}

// NOT: the complement, flags as for logic.
template <int S, class F>
inline u32 op_not(F& f, u32 dst)
{
    return logic<S>(f, ~dst);
}

// ADD, SUB, AND, OR, EOR in all their forms (to a data register, to memory, immediate and, for
// ADD and SUB, quick): dst K src with its flags.
enum class binary_op { add, sub, and_op, or_op, eor };

// The bits of dst K src for the three logic operations (also ANDI, ORI, EORI to CCR and SR).
template <binary_op K>
constexpr u32 bitwise(u32 src, u32 dst)
{
    static_assert(K == binary_op::and_op || K == binary_op::or_op || K == binary_op::eor);
    return K == binary_op::and_op ? src & dst : K == binary_op::or_op ? src | dst : src ^ dst;
}

template <binary_op K, int S, class F>
inline u32 binary(F& f, u32 src, u32 dst)
{
    if constexpr (K == binary_op::add)
        return add<S>(f, src, dst);
    else if constexpr (K == binary_op::sub)
        return sub<S>(f, src, dst);
    else
        return logic<S>(f, bitwise<K>(src, dst));
}

// Shifts and rotates. `count` is 1-8 for the immediate forms, 1 for memory, and 0-63 (the
// register's low six bits, used whole) for the register forms.
enum class shift { asl, asr, lsl, lsr, rol, ror, roxl, roxr };

template <int S, shift K, class F>
inline u32 shift_op(F& f, u32 val, u32 count)
{
    constexpr int n = bits<S>;
    val &= mask<S>;
    u32 r = val;
    u8 carry = 0;
    f.v = 0;
    if (count == 0) {
        // Nothing moves; C is cleared, except for ROXL/ROXR where it copies X.
        f.c = (K == shift::roxl || K == shift::roxr) ? f.x : 0;
        set_nz<S>(f, r);
        return r;
    }
    if constexpr (K == shift::asl || K == shift::lsl) {
        if (count < u32(n)) {
            r = (val << count) & mask<S>;
            carry = u8((val >> (n - count)) & 1);
            if constexpr (K == shift::asl) {
                // V when the top count + 1 bits are not all equal: the sign changed during the shift.
                u32 top = (mask<S> << (n - 1 - count)) & mask<S>;
                u32 t = val & top;
                f.v = u8(t != 0 && t != top);
            }
        } else {
            r = 0;
            carry = count == u32(n) ? u8(val & 1) : 0;
            if constexpr (K == shift::asl)
                f.v = u8(val != 0);
        }
        f.x = f.c = carry;
    } else if constexpr (K == shift::lsr) {
        if (count < u32(n)) {
            r = val >> count;
            carry = u8((val >> (count - 1)) & 1);
        } else {
            r = 0;
            carry = count == u32(n) ? u8(top_bit<S>(val)) : 0;
        }
        f.x = f.c = carry;
    } else if constexpr (K == shift::asr) {
        std::int32_t sv = std::int32_t(sext<S>(val));
        if (count < u32(n)) {
            r = u32(sv >> count) & mask<S>;
            carry = u8((sv >> (count - 1)) & 1);
        } else {
            r = sv < 0 ? mask<S> : 0;
            carry = u8(sv < 0);
        }
        f.x = f.c = carry;
    } else if constexpr (K == shift::rol || K == shift::ror) {
        u32 k = count % n;
        if (k) {
            if constexpr (K == shift::rol)
                r = ((val << k) | (val >> (n - k))) & mask<S>;
            else
                r = ((val >> k) | (val << (n - k))) & mask<S>;
        }
        f.c = K == shift::rol ? u8(r & 1) : u8(top_bit<S>(r));
    } else {
        // ROXL/ROXR rotate the (n + 1)-bit quantity X:operand.
        u32 k = count % (n + 1);
        if (k == 0) {
            f.c = f.x;
        } else {
            constexpr u64 wide = (u64(1) << (n + 1)) - 1;
            u64 q = u64(f.x) << n | val;
            if constexpr (K == shift::roxl)
                q = ((q << k) | (q >> (n + 1 - k))) & wide;
            else
                q = ((q >> k) | (q << (n + 1 - k))) & wide;
            r = u32(q) & mask<S>;
            f.x = f.c = u8((q >> n) & 1);
        }
    }
    set_nz<S>(f, r);
    return r;
}

// ABCD: dst + src + X in BCD. N and V follow the uncorrected-digit rule below.
template <class F>
inline u32 abcd(F& f, u32 src, u32 dst)
{
    src &= 0xFF;
    dst &= 0xFF;
    int lo = int(src & 0x0F) + int(dst & 0x0F) + f.x;
    int low = lo > 9 ? lo + 6 : lo;
    int sum = int(src & 0xF0) + int(dst & 0xF0) + low;
    u8 carry = u8(sum > 0x99);
    int res = carry ? sum - 0xA0 : sum;
    f.x = f.c = carry;
    f.v = u8((~lo & res) >> 7 & 1);
    u32 r = u32(res) & 0xFF;
    f.n = u8(r >> 7);
    if (r)
        f.z = 0;
    return r;
}

// SBCD: dst - src - X in BCD.
template <class F>
inline u32 sbcd(F& f, u32 src, u32 dst)
{
    src &= 0xFF;
    dst &= 0xFF;
    int lo = int(dst & 0x0F) - int(src & 0x0F) - f.x;
    int low = u32(lo) > 9 ? lo - 6 : lo;
    int diff = low + int(dst & 0xF0) - int(src & 0xF0);
    u8 borrow = u8(u32(diff) > 0x99);
    int res = borrow ? diff + 0xA0 : diff;
    f.x = f.c = borrow;
    u32 r = u32(res) & 0xFF;
    f.v = u8((~u32(lo) & r) >> 7 & 1);
    f.n = u8(r >> 7);
    if (r)
        f.z = 0;
    return r;
}

// NBCD: 0 - dst - X in BCD. Returns false when the destination is not to be written
// (dst + X is 0 modulo 256).
template <class F>
inline bool nbcd(F& f, u32 dst, u32& out)
{
    u32 r = (0x9Au - dst - f.x) & 0xFF;
    if (r == 0x9A) {
        f.v = 0;
        f.c = 0;
        f.x = 0;
        f.n = 1;
        return false;
    }
    u32 res = (r & 0x0F) == 0x0A ? ((r & 0xF0) + 0x10) & 0xFF : r;
    f.v = u8((~r & res) >> 7 & 1);
    if (res)
        f.z = 0;
    f.c = f.x = 1;
    f.n = u8(res >> 7);
    out = res;
    return true;
}

// ADDA, SUBA, and ADDQ, SUBQ to an address register: the whole register changes by the source
// sign-extended from size S, and no flag changes.
template <int S>
constexpr u32 adda(u32 src, u32 a)
{
    return a + sext<S>(src);
}
template <int S>
constexpr u32 suba(u32 src, u32 a)
{
    return a - sext<S>(src);
}

// DBcc with its condition false: the low word of the counter register counts down; true while
// the loop goes on (the branch is taken), false once the word has expired to 0xFFFF.
inline bool dbcc_count(u32& reg)
{
    const u32 count = (reg - 1) & 0xFFFFu;
    set_low<2>(reg, count);
    return count != 0xFFFFu;
}

// TAS: N and Z from the byte, V = C = 0, then the byte with bit 7 set.
template <class F>
inline u32 tas(F& f, u32 v)
{
    return logic<1>(f, v) | 0x80u;
}

// SWAP: the register's halves exchanged, flags as for logic on the long.
template <class F>
inline u32 swap(F& f, u32 v)
{
    return logic<4>(f, v << 16 | v >> 16);
}

// EXT.W (S 2) and EXT.L (S 4): the low half sign-extended, flags from the result of size S.
template <int S, class F>
inline u32 ext(F& f, u32 v)
{
    return logic<S>(f, sext<S / 2>(v));
}

// BTST, BCHG, BCLR, BSET: Z from the bit's old value, then the value with the bit changed as K
// says. `m` is the bit's mask (bit number modulo 32 in a data register, modulo 8 in memory).
enum class bit_op { test, change, clear, set };

template <bit_op K, class F>
inline u32 bit_change(F& f, u32 v, u32 m)
{
    f.z = u8((v & m) == 0);
    if constexpr (K == bit_op::change)
        return v ^ m;
    else if constexpr (K == bit_op::clear)
        return v & ~m;
    else if constexpr (K == bit_op::set)
        return v | m;
    else
        return v;
}

// CHK.W: Z from the register's low word, V and C cleared; true when the instruction traps (the
// word is negative or above the bound), and only then N is set, from the word's sign.
template <class F>
inline bool chk(F& f, u32 reg, u32 bound_word)
{
    const std::int16_t v = std::int16_t(reg), bound = std::int16_t(bound_word);
    f.z = u8(v == 0);
    f.v = 0;
    f.c = 0;
    if (v < 0 || v > bound) {
        f.n = u8(v < 0);
        return true;
    }
    return false;
}

// MULU.W / MULS.W: the 32-bit product.
template <bool Signed, class F>
inline u32 mul(F& f, u32 src, u32 dst)
{
    u32 r = Signed ? u32(std::int32_t(std::int16_t(src)) * std::int32_t(std::int16_t(dst)))
                   : (src & 0xFFFF) * (dst & 0xFFFF);
    return logic<4>(f, r);
}

// The data-dependent clocks a MULU/MULS adds to its table time: MULU 2 per 1 bit of the
// source; MULS 2 per bit, from bit 0 up to the highest 1 bit of the sign-extended source,
// that differs from the bit below it (a 0 below bit 0).
template <bool Signed>
constexpr int mul_extra_clocks(u32 src)
{
    src &= 0xFFFF;
    if constexpr (Signed) {
        u32 s = sext<2>(src);
        if (s == 0)
            return 0;
        u32 upto = (s & 0x80000000u) ? 0xFFFFFFFFu : (2u << (31 - __builtin_clz(s))) - 1;
        src = (s ^ (s << 1)) & upto;
    }
    return 2 * __builtin_popcount(src);
}

// DIVU.W / DIVS.W of the 32-bit register by a non-zero 16-bit divisor (the caller raises the
// zero-divide exception). On overflow only V is set and the register keeps its value.
template <bool Signed, class F>
inline void div(F& f, u32 divisor, u32& reg)
{
    u32 q, r;
    if constexpr (!Signed) {
        q = reg / (divisor & 0xFFFF);
        r = reg % (divisor & 0xFFFF);
        if (q > 0xFFFF) {
            f.v = 1;
            return;
        }
    } else {
        std::int32_t d = std::int16_t(divisor);
        std::int32_t n = std::int32_t(reg);
        if (reg == 0x80000000u && d == -1) {
            reg = 0;
            logic<2>(f, 0);
            return;
        }
        std::int32_t sq = n / d;
        if (sq < -32768 || sq > 32767) {
            f.v = 1;
            return;
        }
        q = u32(sq);
        r = u32(n % d);
    }
    reg = (r & 0xFFFF) << 16 | (q & 0xFFFF);
    logic<2>(f, q);
}

}  // namespace alu
