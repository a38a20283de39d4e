// One 68000 instruction as the translator sees it, decoded through the interpreter's table of
// instruction forms (m68k/forms.h): which form, size and modes, its extension words, its
// length, and what it does to control flow.
#pragma once

#include <string>

#include "tools/recompiler/rom_image.h"

namespace recompiler {

// The instructions the translator tells apart, one per form of the table (a few forms share).
enum class op_id {
    illegal,  // no 68000 form, or ILLEGAL
    ori_ccr,
    ori_sr,
    andi_ccr,
    andi_sr,
    eori_ccr,
    eori_sr,
    ori,
    andi,
    subi,
    addi,
    eori,
    cmpi,
    btst_d,
    bchg_d,
    bclr_d,
    bset_d,
    btst_i,
    bchg_i,
    bclr_i,
    bset_i,
    movep_load,
    movep_store,
    move,
    movea,
    moveq,
    move_from_sr,
    move_to_ccr,
    move_to_sr,
    negx,
    clr,
    neg,
    op_not,
    chk,
    lea,
    nbcd,
    swap,
    pea,
    ext_w,
    ext_l,
    movem_store,
    movem_load,
    tas,
    tst,
    trap,
    link,
    unlk,
    move_to_usp,
    move_from_usp,
    reset,
    nop,
    stop,
    rte,
    rts,
    trapv,
    rtr,
    jsr,
    jmp,
    addq,
    subq,
    dbcc,
    scc,
    bra,
    bsr,
    bcc,
    divu,
    divs,
    sbcd,
    or_dn,
    or_ea,
    suba,
    subx,
    sub_dn,
    sub_ea,
    cmpa,
    cmpm,
    cmp,
    eor,
    mulu,
    muls,
    abcd,
    exg,
    and_dn,
    and_ea,
    adda,
    addx,
    add_dn,
    add_ea,
    shift_reg,
    shift_mem,  // with the kind in `shift`
    move16,
    line_a,
    line_f,
};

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
    int size = 0;   // 1, 2 or 4
    int cc = 0;     // condition of Bcc, DBcc, Scc
    int shift = 0;  // alu::shift of the shift forms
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

// True when the translator has a name for the form (the interpreter runs the others).
bool form_translated(int form);

// The instruction's clocks from the interpreter's clock table (the fixed part).
int table_clocks(u16 op);

}  // namespace recompiler
