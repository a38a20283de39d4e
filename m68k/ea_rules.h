// The 68000's effective-address arithmetic, written once for the interpreter, which reads the
// extension words from the instruction stream, and for recompiled code and the translator,
// which have them as constants.
#pragma once

#include <cstdint>

#include "m68k/alu.h"

namespace ea_rules {

using u32 = std::uint32_t;

// The step of (An)+ and -(An) of size S: a byte on A7 moves it by 2, so the stack stays even.
constexpr u32 step(int size, u32 reg)
{
    return size == 1 && reg == 7 ? 2 : u32(size);
}

// d16(An) and d16(PC): the base and the extension word, sign-extended.
constexpr u32 displaced(u32 base, u32 ext)
{
    return base + alu::sext<2>(ext);
}

// The index register of a d8(An,Xn) or d8(PC,Xn) extension word: D0-D7 then A0-A7.
constexpr u32 index_register(u32 ext)
{
    return (ext >> 12) & 15;
}

// d8(An,Xn) and d8(PC,Xn): the base, the index register's value `xn` (its low word
// sign-extended for Xn.W) and the sign-extended low byte of the extension word.
constexpr u32 indexed(u32 base, u32 ext, u32 xn)
{
    return base + (ext & 0x800 ? xn : alu::sext<2>(xn)) + alu::sext<1>(ext);
}

// abs.W: the extension word, sign-extended.
constexpr u32 absolute_word(u32 ext)
{
    return alu::sext<2>(ext);
}

}  // namespace ea_rules
