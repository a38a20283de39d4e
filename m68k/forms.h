// The table of instruction forms: one row per 68000 instruction form with its bit pattern,
// mnemonic, sizes, legal addressing modes, handler templates, clock rule and operand syntax.
// It builds the interpreter's dispatch table, the clock table and the disassembler's index,
// so there is exactly one decoder.
#pragma once

#include <cstdint>

#include "m68k/cpu.h"

namespace m68k {

// Where an instruction keeps its operand size.
enum size_kind : u8 {
    sz_b,
    sz_w,
    sz_l,     // fixed
    sz_std,   // bits 7-6: 00 byte, 01 word, 10 long
    sz_move,  // bits 13-12: 01 byte, 11 word, 10 long
    sz_bit8,  // bit 8: word or long (ADDA, SUBA, CMPA)
    sz_bit6,  // bit 6: word or long (MOVEM, MOVEP, EXT)
};

// The instruction each form is, as the translator (tools/recompiler) tells them apart: one per
// row, shared by a few (EXG's three rows; a shift's operation is in `shift`).
enum class form_id : u8 {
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
    shift_mem,  // with the operation in `shift`
    move16,
    line_a,
    line_f,
};

struct form {
    const char* pattern;  // bits 15..0: '0' and '1' must match, any other character is a field
    const char* name;     // mnemonic; "%" stands for the condition of bits 11-8
    size_kind size;
    bool suffix;         // print the size suffix
    u16 modes;           // legal modes of the field in bits 5-0 (0: the form has none)
    u16 modes2;          // legal destination modes of MOVE's field in bits 11-6 (0: none)
    u8 sizes;            // legal operand sizes: bit 0 byte, bit 1 word, bit 2 long
    const char* syntax;  // operands, see disassemble.cpp
    handler (*pick)(int size, int mode, int mode2);
    int (*clocks)(u32 op, int size, int mode, int mode2);
    form_id id;
    alu::shift shift;  // the operation of the shift and rotate forms (asl for the others)
};

extern const form forms[];
extern const int form_count;
// Index into forms for each opcode, -1 for opcodes that are illegal on the 68000.
extern std::int16_t form_of[0x10000];

inline int decode_size(size_kind k, u32 op)
{
    switch (k) {
    case sz_b:
        return 1;
    case sz_w:
        return 2;
    case sz_l:
        return 4;
    case sz_std: {
        u32 s = (op >> 6) & 3;
        return s == 0 ? 1 : s == 1 ? 2 : s == 2 ? 4 : 0;
    }
    case sz_move: {
        u32 s = (op >> 12) & 3;
        return s == 1 ? 1 : s == 3 ? 2 : s == 2 ? 4 : 0;
    }
    case sz_bit8:
        return (op & 0x100) ? 4 : 2;
    case sz_bit6:
        return (op & 0x40) ? 4 : 2;
    }
    return 0;
}

inline int move_dest_mode(u32 op)
{
    return decode_mode(((op >> 3) & 0x38) | ((op >> 9) & 7));
}

}  // namespace m68k
