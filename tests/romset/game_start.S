/* game_start.S - the demo game's vector table, header, start-up and interrupt routines, and the
 * few routines that need particular 68000 instructions (ABCD, SBCD, DIVU, STOP, the exceptions
 * the switches provoke). Part of "731-p1.p1", at 0x000000.
 *
 * The system ROM checks the header at 0x000100, selects this vector table and jumps to
 * game_start with interrupts masked. C code is in game_main.c.
 */
#include "quorvex.h"

/* The raster timer fires at the start of scanline 256 and then every 16 lines (8, 24, .. 232 of
   the next frame), so that each change is made early in a line and shows from the next one.
   A start takes 2 x (reload + 1) clocks: the vertical blank, 574 clocks into line 240, starts
   it with RASTER_FIRST; our vertical-blank routine then loads RASTER_PERIOD for the repeats,
   and the last firing before the next vertical blank puts RASTER_FIRST back. */
#define RASTER_FIRST    ((16 * 768 - 574) / 2 - 1)
#define RASTER_PERIOD   (16 * 768 / 2 - 1)
#define LAST_FIRING     16
/* The raster-timer firing (counted from the vertical blank) that switches to palette bank 1. */
#define BANK1_FIRING    10

        .section .vectors, "ax"
        .long   GAME_STACK_TOP          /* 0, 1: not used (the system ROM's are at reset) */
        .long   game_start
        .long   game_fault, game_fault  /* 2 bus error, 3 address error */
        .long   exc_illegal             /* 4 */
        .long   exc_divide              /* 5 */
        .long   exc_chk                 /* 6 */
        .long   game_fault, game_fault, game_fault  /* 7 TRAPV, 8 privilege, 9 trace */
        .long   exc_line_a              /* 10 */
        .long   exc_line_f              /* 11 */
        .rept   12
        .long   game_fault              /* 12-23 */
        .endr
        .long   game_ignore             /* 24 spurious */
        .long   game_vblank             /* 25 level 1 */
        .long   game_raster             /* 26 level 2 */
        .long   game_level3             /* 27 level 3 */
        .rept   4
        .long   game_ignore             /* 28-31 */
        .endr
        .long   exc_trap0               /* 32: TRAP #0 */
        .rept   31
        .long   game_fault              /* 33-63: TRAP #1-#15 and reserved */
        .endr

        .section .header, "a"
        .ascii  "QUORVEX-GAME"          /* 0x000100 */
        .long   game_start              /* 0x00010C */
        .long   game_vblank             /* 0x000110 */
        .long   game_raster             /* 0x000114 */
        .long   title                   /* 0x000118 */
title:  .asciz  "SKELVANE DEMO"
        .even

        .text
/* ---- start-up --------------------------------------------------------------------------- */
        .globl  game_start
game_start:
        move.w  #0x2700, sr
        lea     GAME_STACK_TOP, sp
        move.b  d0, IO_WATCHDOG
        lea     _data_load, a0                  /* initialised data: ROM to RAM */
        lea     _data_start, a1
        lea     _data_end, a2
1:      cmpa.l  a2, a1
        bcc.s   2f
        move.w  (a0)+, (a1)+
        bra.s   1b
2:      lea     _bss_start, a1                  /* zeroed data */
        lea     _bss_end, a2
3:      cmpa.l  a2, a1
        bcc.s   4f
        clr.w   (a1)+
        bra.s   3b
4:      jsr     game_main
        bra.s   .

/* Auto-animation one step every 8 vertical blanks; the raster timer restarted by every
   vertical blank, repeating every 16 lines and raising level 2; then interrupts on. */
        .globl  start_video
start_video:
        move.w  #0, VIDEO_TIMER_HI
        move.w  #RASTER_FIRST, VIDEO_TIMER_LO
        move.w  #(7 << 8) + TIMER_IRQ + TIMER_START_ON_VBL + TIMER_REPEAT, VIDEO_MODE
        move.w  #7, VIDEO_IRQ_ACK
        clr.w   vblank_flag
        move.w  #0x2000, sr
        rts

/* Sleep until the vertical blank. STOP sets the mask and sleeps in one step, so the interrupt
   cannot slip in between the test and the sleep. */
        .globl  wait_vblank_stop
wait_vblank_stop:
1:      move.w  #0x2700, sr
        tst.w   vblank_flag
        bne.s   2f
        stop    #0x2000
        bra.s   1b
2:      move.w  #0x2000, sr
        rts

/* ---- interrupts ------------------------------------------------------------------------- */

/* Level 1: acknowledge, the raster timer's period for the repeats, back to palette bank 0 and
   the top of the backdrop gradient, note the line counter and tell the main loop. */
game_vblank:
        move.w  #4, VIDEO_IRQ_ACK
        move.w  #RASTER_PERIOD, VIDEO_TIMER_LO
        move.b  d0, LATCH_PALETTE_BANK0
        move.w  backdrop_gradient, BACKDROP
        clr.w   raster_count
        move.w  VIDEO_MODE, vblank_line
        move.w  #1, vblank_flag
        rte

/* Level 2, every 16 lines: the next backdrop colour; the 10th firing (line 136) switches to
   bank 1; the last one (line 232) loads the first delay for the next vertical blank. */
game_raster:
        movem.l d0/a0, -(sp)
        move.w  #2, VIDEO_IRQ_ACK
        move.w  raster_count, d0
        addq.w  #1, d0
        move.w  d0, raster_count
        cmpi.w  #BANK1_FIRING, d0
        bne.s   1f
        move.b  d0, LATCH_PALETTE_BANK1
1:      cmpi.w  #LAST_FIRING, d0
        bne.s   2f
        move.w  #RASTER_FIRST, VIDEO_TIMER_LO
2:      andi.w  #15, d0
        add.w   d0, d0
        lea     backdrop_gradient, a0
        move.w  0(a0, d0.w), BACKDROP
        movem.l (sp)+, d0/a0
        rte

game_level3:
        move.w  #1, VIDEO_IRQ_ACK
        rte

game_ignore:
        rte

/* ---- exceptions ------------------------------------------------------------------------- */

/* Each counts itself; illegal and line A/F opcodes are skipped (the stacked PC points at them). */
exc_trap0:
        addq.w  #1, exception_counts + 0
        rte
exc_illegal:
        addq.w  #1, exception_counts + 2
        addq.l  #2, 2(sp)
        rte
exc_line_a:
        addq.w  #1, exception_counts + 4
        addq.l  #2, 2(sp)
        rte
exc_line_f:
        addq.w  #1, exception_counts + 6
        addq.l  #2, 2(sp)
        rte
exc_divide:
        addq.w  #1, exception_counts + 8
        rte
exc_chk:
        addq.w  #1, exception_counts + 10
        rte

/* Anything unexpected: stop; the watchdog resets the machine. */
game_fault:
        move.w  #0x2700, sr
        bra.s   .

        .globl  trigger_trap, trigger_illegal, trigger_line_a, trigger_line_f
        .globl  trigger_divide_by_zero, trigger_chk
trigger_trap:
        trap    #0
        rts
trigger_illegal:
        illegal
        rts
trigger_line_a:
        .short  0xA0DE
        rts
trigger_line_f:
        .short  0xF0DE
        rts
trigger_divide_by_zero:
        moveq   #1, d0
        moveq   #0, d1
        divu    d1, d0
        rts
trigger_chk:
        moveq   #10, d0
        moveq   #5, d1
        chk     d1, d0                          /* 10 is above the bound 5 */
        rts

/* ---- helpers for the C code -------------------------------------------------------------- */

/* u16 call_bank(u16 bank, char *signature) */
        .globl  call_bank
call_bank:
        move.l  4(sp), d0
        movea.l 8(sp), a1
        move.b  d0, BANK_SELECT
        jsr     BANK_WINDOW + 0x10
        move.b  #0, BANK_SELECT
        rts

/* u8 bcd_add8(u8 a, u8 b), u8 bcd_sub8(u8 a, u8 b): two BCD digits, X cleared first. */
        .globl  bcd_add8, bcd_sub8, bcd_add32
bcd_add8:
        move.b  7(sp), d0
        move.b  11(sp), d1
        move.w  #0, ccr
        abcd    d1, d0
        rts
bcd_sub8:
        move.b  7(sp), d0
        move.b  11(sp), d1
        move.w  #0, ccr
        sbcd    d1, d0
        rts

/* void bcd_add32(u8 *sum, const u8 *addend): 8 digits, most significant byte first; the
   carry runs through X from the last byte to the first. */
bcd_add32:
        movea.l 4(sp), a0
        movea.l 8(sp), a1
        addq.l  #4, a0
        addq.l  #4, a1
        moveq   #3, d1
        move.w  #4, ccr
1:      abcd    -(a1), -(a0)
        dbra    d1, 1b
        rts

/* u32 decimal3(u16 value): hundreds << 8 | tens << 4 | units, for values below 1000. */
        .globl  decimal3
decimal3:
        moveq   #0, d0
        move.w  6(sp), d0
        divu    #100, d0                        /* remainder : hundreds */
        moveq   #0, d1
        move.w  d0, d1
        lsl.w   #4, d1
        clr.w   d0
        swap    d0
        divu    #10, d0                         /* units : tens */
        or.w    d0, d1
        lsl.w   #4, d1
        swap    d0
        or.w    d0, d1
        move.l  d1, d0
        rts

        .section .bss
        .even
raster_count:   .skip   2
