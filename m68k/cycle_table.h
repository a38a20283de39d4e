// The 68000 clock table: for each of the 65,536 opcodes the fixed clocks of the instruction,
// effective-address time included (the published MC68000 times with this interpreter's
// deviations). The interpreter charges it before each instruction; recompiled code and the
// translator read the same table.
#pragma once

#include <cstdint>

#include "m68k/cpu_rules.h"

// Builds the table on first use; the pointer stays valid for the whole run.
const std::uint8_t* m68k_clock_table();

// The parts of an instruction's clocks that depend on the run, added to the table's count by
// the interpreter and by recompiled code alike (the multiply's are alu::mul_extra_clocks).
namespace clock_parts {

// Shifts and rotates of a data register: 2 per bit, for the count as used (0-63).
constexpr int shift(unsigned count)
{
    return static_cast<int>(count) * 2;
}

// MOVEM: 4 per register moved as a word, 8 as a long.
constexpr int movem(int registers, int size)
{
    return registers * (size == 4 ? 8 : 4);
}

// Bcc not taken: 8 for the short form, 12 for the word form, in place of the table's 10.
constexpr int branch_not_taken(bool word_displacement)
{
    return word_displacement ? 2 : -2;
}

// DBcc: the table's 12 when the condition holds; 10 when the branch is taken; 14 when the
// counter expires.
constexpr int dbcc(bool condition, bool counter_expired)
{
    return condition ? 0 : counter_expired ? 2 : -2;
}

// Scc on a data register: 6 when the condition holds, 4 when not (ST's table entry already
// says 6).
constexpr int scc_register(int condition_code, bool condition)
{
    return condition && condition_code != 0 ? 2 : 0;
}

// RESET: 0 in the table, 132 when it runs.
inline constexpr int reset = 132;

// The interpreter replaces a faulting instruction's clocks by its exception's time. Recompiled
// code charges the table's clocks and then raise_exception's entry clocks, except for a
// privilege violation, which charges the entry clocks alone.
// TRAP, TRAPV, illegal, privilege violation, line A and F: the exception entry alone.
inline constexpr int exception_time = cpu_rules::exception_entry_clocks;
inline constexpr int zero_divide_exception_time = 38;
inline constexpr int chk_exception_time = 40;

}  // namespace clock_parts
