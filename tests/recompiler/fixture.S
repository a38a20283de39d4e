| fixture.S - small 68000 programs for the translator's tests, one program ROM image.
|
| main calls every case once (the translator finds them through those direct calls); the test
| reads the list back from main's JSR instructions. Cases before the NOP in main are compared
| with the interpreter on registers, flags, memory and clocks; cases after it on everything but
| clocks (MULU and MULS, and exceptions, whose clocks differ by design). The cases run from
| random register states: the test points A0-A6 into work RAM and keeps D-register indexes
| small, so every access stays in work RAM or reads ROM. The edge cases at fixed addresses
| (.org below) are run by name from the test.

        .text
        .org    0
        .long   0x0010F000              | reset stack pointer
        .long   main                    | reset program counter
        .long   handler, handler        | 2-3
        .long   skip                    | 4: illegal
        .long   handler, handler, handler | 5-7
        .long   privileged              | 8: privilege violation
        .long   handler                 | 9
        .long   skip, skip              | 10-11: line A, line F
        .rept   52
        .long   handler                 | 12-63
        .endr

        .org    0x400
main:
        jsr     c_move
        jsr     c_move_modes
        jsr     c_movea_moveq
        jsr     c_arith_dn
        jsr     c_arith_ea
        jsr     c_arith_imm
        jsr     c_quick
        jsr     c_adda_cmpa
        jsr     c_addx_subx
        jsr     c_bcd
        jsr     c_unary
        jsr     c_bits
        jsr     c_shift_imm
        jsr     c_shift_reg
        jsr     c_shift_mem
        jsr     c_movem
        jsr     c_movep
        jsr     c_misc
        jsr     c_ccr
        jsr     c_branches
        jsr     c_dbcc
        jsr     c_scc
        jsr     c_cmpm
        jsr     c_lea_pea
        jsr     c_link
        jsr     c_jsr_indirect
        jsr     c_jump_table
        jsr     c_divu_ok
        jsr     c_bank_window
        nop
        jsr     c_mul
        jsr     c_div
        jsr     c_chk
        jsr     c_trap
        jsr     c_illegal
        jsr     c_line_a
        jsr     c_sr_write
        bra     main

handler:
        rte
| A privileged instruction in user mode returns to itself: note it in D7 and return to the
| user-mode code at an RTS instead.
privileged:
        moveq   #8, d7
        move.l  #user_return, 2(a7)
        rte
user_return:
        rts
| Illegal, line A and line F return to the opcode itself: step over it.
skip:
        addq.l  #2, 2(a7)
        rte

c_move:
        move.l  d0, (a0)
        move.w  d1, 2(a1)
        move.b  d2, -(a2)
        move.l  (a3)+, d3
        move.w  (a0), d4
        move.b  3(a1), d5
        move.l  d6, -(a7)
        move.l  (a7)+, d7
        move.b  d0, -(a7)
        move.b  (a7)+, d1
        tst.l   d3
        tst.w   (a0)
        tst.b   d5
        rts

c_move_modes:
        andi.w  #0x7E, d1
        move.l  4(a0,d1.w), 8(a1)
        move.w  (a2)+, (a3)+
        move.b  -(a4), -(a5)
        move.l  #0x12345678, (a6)
        move.w  0x1234(a0), d0
        move.l  pcdata(pc), d2
        move.w  pcdata+2(pc,d1.w), d3
        move.l  d3, 0x100200
        move.w  0x100202, d4
        move.l  a0, d5
        move.w  a1, d6
        move.l  d0, -(a0)
        rts
pcdata:
        .long   0x89ABCDEF
        .rept   64
        .word   0x1357
        .endr

c_movea_moveq:
        movea.l d0, a0
        movea.w d1, a1
        movea.w (a2), a3
        movea.l #0x100400, a4
        moveq   #-1, d2
        moveq   #0x7F, d3
        moveq   #0, d4
        rts

c_arith_dn:
        add.l   d1, d0
        add.w   (a0), d2
        add.b   #0x40, d3
        sub.l   (a1)+, d4
        sub.w   d5, d6
        sub.b   -(a2), d7
        and.l   d0, d1
        and.w   #0xF0F0, d2
        or.b    (a3), d3
        or.l    #0x80000001, d4
        cmp.l   d1, d0
        cmp.w   (a0), d2
        cmp.b   #0x80, d3
        eor.w   d5, d6
        eor.l   d0, d1
        rts

c_arith_ea:
        add.l   d0, (a0)
        add.w   d1, 2(a1)
        sub.b   d2, (a2)+
        sub.l   d3, -(a3)
        and.w   d4, (a4)
        or.l    d5, 4(a5)
        eor.b   d6, (a6)
        rts

c_arith_imm:
        addi.l  #0x7FFFFFFF, d0
        addi.w  #1, (a0)
        subi.b  #0x81, d1
        subi.l  #1, -(a1)
        andi.l  #0xFF00FF00, d2
        andi.b  #0x0F, (a2)
        ori.w   #0x8000, d3
        ori.l   #1, (a3)+
        eori.w  #0xFFFF, d4
        eori.b  #0x55, 1(a4)
        cmpi.l  #0x10000, d5
        cmpi.w  #0, (a5)
        cmpi.b  #0x7F, d6
        rts

c_quick:
        addq.l  #1, d0
        addq.w  #8, d1
        addq.b  #3, (a0)
        addq.w  #1, a1
        addq.l  #4, a2
        subq.l  #1, d2
        subq.w  #2, (a3)+
        subq.b  #8, d3
        subq.w  #1, a4
        subq.l  #8, a5
        rts

c_adda_cmpa:
        adda.l  d0, a0
        adda.w  d1, a1
        adda.w  #-4, a2
        adda.l  #0x100, a3
        suba.l  a4, a5
        suba.w  (a6), a6
        cmpa.l  a0, a1
        cmpa.w  d2, a2
        cmpa.l  #0x100000, a3
        rts

c_addx_subx:
        addx.l  d1, d0
        addx.w  d3, d2
        addx.b  d5, d4
        addx.w  -(a0), -(a1)
        addx.l  -(a2), -(a3)
        subx.l  d1, d0
        subx.w  d3, d2
        subx.b  -(a4), -(a5)
        negx.l  d6
        negx.w  (a6)
        rts

c_bcd:
        abcd    d1, d0
        abcd    -(a0), -(a1)
        sbcd    d3, d2
        sbcd    -(a2), -(a3)
        nbcd    d4
        nbcd    (a4)
        move.b  #0, d5
        nbcd    d5
        rts

c_unary:
        neg.l   d0
        neg.w   (a0)
        neg.b   d1
        not.l   d2
        not.w   2(a1)
        clr.l   d3
        clr.w   (a2)
        clr.b   -(a3)
        ext.w   d4
        ext.l   d5
        swap    d6
        tas     (a4)
        tas     d7
        exg     d0, d1
        exg     a0, a1
        exg     d2, a2
        nop
        rts

c_bits:
        btst    d1, d0
        btst    #31, d2
        btst    d3, (a0)
        btst    #7, 1(a1)
        btst    d4, #0x55
        bchg    d1, d5
        bchg    #3, (a2)
        bclr    d2, d6
        bclr    #0, (a3)+
        bset    d3, d7
        bset    #5, -(a4)
        bset    d0, (a5)
        rts

c_shift_imm:
        asl.l   #1, d0
        asr.w   #8, d1
        lsl.b   #3, d2
        lsr.l   #8, d3
        rol.w   #4, d4
        ror.b   #1, d5
        roxl.w  #4, d6
        roxr.w  #1, d7
        roxl.l  #2, d0
        roxr.b  #7, d1
        asl.w   #1, d2
        rts

c_shift_reg:
        andi.w  #0x3F, d1
        asl.l   d1, d0
        asr.w   d1, d2
        lsl.b   d1, d3
        lsr.w   d1, d4
        rol.l   d1, d5
        ror.w   d1, d6
        roxl.w  d1, d7
        roxr.l  d1, d0
        roxl.b  d1, d2
        roxr.w  d1, d3
        move.l  d2, d1
        lsl.l   d1, d4
        rts

c_shift_mem:
        asl.w   (a0)
        asr.w   2(a1)
        lsl.w   (a2)+
        lsr.w   -(a3)
        rol.w   (a4)
        ror.w   (a5)
        roxl.w  (a6)
        roxr.w  (a0)
        rts

c_movem:
        movem.l d0-d7/a0-a6, -(a7)
        movem.l (a7)+, d0-d3
        movem.w d4-d6/a1, -(a7)
        movem.w (a7)+, d0/d7/a6
        movem.l d0-d2, (a1)
        movem.l d3/a3, 8(a2)
        movem.w (a1), d4-d5
        movem.l 8(a2), d6/a4
        lea     46(a7), a7
        rts

c_movep:
        movep.l d0, 1(a0)
        movep.w d1, 0(a1)
        movep.l 1(a0), d2
        movep.w 0(a1), d3
        rts

c_misc:
        move.w  sr, d0
        move.w  sr, (a0)
        move.w  d1, ccr
        move    #0x1F, ccr
        move.w  (a1), ccr
        move.l  a2, usp
        rts

c_ccr:
        ori.b   #0x0C, ccr
        andi.b  #0x1B, ccr
        eori.b  #0x11, ccr
        rts

c_branches:
        tst.l   d0
        beq.s   1f
        bmi.w   2f
        bra.s   3f
1:      moveq   #1, d1
        bra.w   3f
2:      moveq   #2, d1
3:      cmp.w   d2, d3
        bhi.s   4f
        bls     5f
4:      addq.l  #1, d4
5:      bcc.s   6f
        bcs     7f
6:      addq.l  #1, d5
7:      bvs.s   8f
        bpl.s   8f
        bge.s   8f
        blt     8f
8:      bgt.s   9f
        ble     9f
9:      bne     10f
10:     bvc     11f
11:     rts

c_dbcc:
        andi.w  #7, d0
1:      addq.l  #1, d1
        dbf     d0, 1b
        andi.w  #15, d2
2:      addq.l  #3, d3
        cmp.b   d3, d4
        dbeq    d2, 2b
        moveq   #0, d5
        dbt     d5, 3f
3:      rts

c_scc:
        st      d0
        sf      d1
        seq     d2
        sne     (a0)
        shi     d3
        sls     1(a1)
        scs     d4
        spl     d5
        slt     -(a2)
        sgt     d6
        rts

c_cmpm:
        cmpm.l  (a0)+, (a1)+
        cmpm.w  (a2)+, (a3)+
        cmpm.b  (a4)+, (a5)+
        cmpm.b  (a7)+, (a6)+
        subq.l  #2, a7
        rts

c_lea_pea:
        andi.w  #0x7E, d1
        andi.w  #0x3E, d2
        lea     (a0), a1
        lea     0x100(a2), a3
        lea     4(a4,d1.w), a5
        lea     0x1234, a6
        lea     c_lea_pea(pc), a0
        pea     (a1)
        pea     8(a3)
        pea     pcdata2(pc,d2.w)
        move.l  (a7)+, d0
        move.l  (a7)+, d3
        move.l  (a7)+, d4
        rts
pcdata2:
        .rept   40
        .word   0x2468
        .endr

c_link:
        link    a6, #-16
        move.l  d0, -4(a6)
        unlk    a6
        link    a5, #0
        unlk    a5
        rts

c_jsr_indirect:
        lea     sub_ret(pc), a0
        jsr     (a0)
        lea     sub_ret, a1
        jsr     2(a1)
        jsr     sub_ret(pc)
        bsr.w   sub_ret
        rts
sub_ret:
        nop
        addq.l  #1, d7
        rts

c_jump_table:
        andi.w  #3, d0
        add.w   d0, d0
        move.w  jt(pc,d0.w), d0
        jmp     jt(pc,d0.w)
jt:     .word   j0-jt, j1-jt, j2-jt, j3-jt
j0:     moveq   #10, d1
        rts
j1:     moveq   #11, d1
        rts
j2:     moveq   #12, d1
        rts
j3:     move.w  sr, -(a7)
        rtr

c_divu_ok:
        ori.w   #1, d1
        divu.w  d1, d0
        ori.w   #0x100, d3
        divu.w  d3, d2
        divs.w  #-7, d4
        move.l  #0x80000000, d5
        divs.w  #-1, d5
        rts

c_bank_window:
        jsr     0x200000 + (bank_code - 0x0)
        rts
bank_code:
        addq.l  #1, d0
        rts

| ---- compared without clocks -------------------------------------------------------------

c_mul:
        mulu.w  d1, d0
        muls.w  d3, d2
        mulu.w  #0xFFFF, d4
        muls.w  (a0), d5
        rts

c_div:
        andi.l  #1, d1
        divu.w  d1, d0
        andi.l  #1, d2
        divs.w  d2, d3
        rts

c_chk:
        andi.w  #0x7F, d0
        subi.w  #0x20, d0
        chk     #0x40, d0
        chk     (a0), d1
        rts

c_trap:
        trap    #3
        rts

c_illegal:
        illegal
        rts

c_line_a:
        .word   0xA123
        rts

c_sr_write:
        move.w  #0x2700, sr
        ori.w   #0x0010, sr
        andi.w  #0xFFFE, sr
        eori.w  #0x0001, sr
        rts

| ---- edge cases, at fixed addresses --------------------------------------------------------

        .org    0x8000
e_bra_self:
        bra.s   e_bra_self

        .org    0x8100
e_dbf:
        dbf     d0, e_dbf
        rts

        .org    0x8200
e_odd_branch:
        bra.w   e_odd_branch + 0x101

        .org    0x8300
e_rte:
        rte

        .org    0x8400
e_two_entries:
        moveq   #1, d0
        jsr     sub_ret
        moveq   #2, d0
        rts

        .org    0x8500
e_forward_far:
        bra.s   1f
        nop
1:      rts

        .org    0x8600
e_stop:
        moveq   #5, d0
        stop    #0x2000
        rts

        .org    0x8700
e_backward_chain:
        moveq   #3, d0
1:      subq.l  #1, d0
        bne.s   1b
        rts

        .org    0x8800
e_trap:
        trap    #5

        .org    0x8900
e_divu_zero:
        divu.w  d1, d0
        rts

        .org    0x8A00
e_chk:
        chk     #10, d0
        rts

        .org    0x8B00
e_line_a:
        .word   0xA000

| Code in the banked window that selects another bank for the window it runs from.
        .org    0x8C00
e_bank_switch:
        move.b  #1, 0x2FFFF1
        nop
        .ifdef  BANK1
        moveq   #0x11, d0
        .else
        moveq   #0x10, d0
        .endif
        rts

        .org    0x8C40
e_bank_switch_computed:
        movea.l #0x2FFFF0, a1
        move.b  #1, 1(a1)
        nop
        .ifdef  BANK1
        moveq   #0x11, d0
        .else
        moveq   #0x10, d0
        .endif
        rts

| Privileged instructions, run in user mode too.
        .org    0x8D00
        ori.w   #0x0700, sr
        rts
        .org    0x8D10
        andi.w  #0xF8FF, sr
        rts
        .org    0x8D20
        eori.w  #0x0010, sr
        rts
        .org    0x8D30
        move.w  d0, sr
        rts
        .org    0x8D40
        move.w  (a0), sr
        rts
        .org    0x8D50
        rte
        .org    0x8D60
        moveq   #1, d1
        reset
        rts
        .org    0x8D70
        move.l  a0, usp
        rts
        .org    0x8D80
        move.l  usp, a1
        rts
