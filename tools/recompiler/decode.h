// One 68000 instruction as the translator sees it, decoded through the interpreter's table of
// instruction forms (m68k/forms.h): which form, size and modes, its extension words, its
// length, and what it does to control flow.
#pragma once

#include <string>

#include "m68k/forms.h"
#include "tools/recompiler/rom_image.h"

namespace recompiler {

// The instruction of each form, from the form table's row.
using op_id = m68k::form_id;

// How an instruction passes control on.
enum class flow {
    next,         // to the following instruction
    maybe_trap,   // to the following instruction, which is also the return of its exception (CHK, DIV)
    branch,       // BRA: to the target only
    cond_branch,  // Bcc, DBcc: to the target or the following instruction
    call,         // BSR, JSR: exit to the target, the following instruction is the return address
    jump,         // JMP: exit to the target
    ret,          // RTS, RTR, RTE: exit to a popped address
    exit_next,    // SR writes and TRAP: exit, execution continues at the following instruction
    trap_here,    // illegal, line A, line F: exit through the exception, no continuation
    supervisor,   // STOP, RESET: the privilege violation in user mode, else left to the
                  // interpreter (the routine ends before it); never an entry
    interpret,    // left to the interpreter: the routine ends before it
};

struct operand_ea {
    int mode = -1;  // m68k::mode, -1 for none
    int reg = 0;
    u32 ext_addr = 0;  // address of its first extension word
    u32 ext = 0;       // its extension word(s): one word, or the long of abs.L and #imm.L
};

struct insn {
    u32 address = 0;
    u16 op = 0;
    op_id id = op_id::illegal;
    int form = -1;
    int size = 0;                        // 1, 2 or 4
    int cc = 0;                          // condition of Bcc, DBcc, Scc
    alu::shift shift = alu::shift::asl;  // the operation of the shift forms
    int length = 2;
    u32 imm = 0;     // the word(s) before the operands: immediate, bit number, MOVEM mask,
                     // displacement of Bcc.W, DBcc, LINK, MOVEP
    operand_ea src;  // the effective-address field of bits 5-0
    operand_ea dst;  // MOVE's destination field
    flow kind = flow::next;
    bool has_target = false;  // a constant control-flow target
    u32 target = 0;
    std::string text;  // disassembly
};

// Decodes the instruction at `address`; false when it does not lie wholly in its region's data.
bool decode(const rom_image& image, u32 address, insn& out);

// The instruction's clocks from the interpreter's clock table (the fixed part).
int table_clocks(u16 op);

}  // namespace recompiler
