/* start.S - vectors, header and start-up of a differential test program (a C program wrapped
 * into the demo's program ROM layout). The system ROM checks the header, selects these vectors
 * and jumps to program_start; the program runs program_main (runtime.c), which leaves its output
 * in the result block, and then sleeps. The vertical blank only kicks the watchdog, so a long
 * computation is never reset and the registers the program uses are never touched.
 */
#include "quorvex.h"
#include "runtime.h"

        .section .vectors, "ax"
        .long   PROGRAM_STACK_TOP
        .long   program_start
        .rept   22
        .long   program_fault           /* 2-23 */
        .endr
        .long   program_ignore          /* 24 spurious */
        .long   program_vblank          /* 25 level 1 */
        .long   program_ignore          /* 26 level 2: the raster timer is never started */
        .long   program_level3          /* 27 level 3 */
        .rept   36
        .long   program_fault           /* 28-63 */
        .endr

        .section .header, "a"
        .ascii  "QUORVEX-GAME"
        .long   program_start
        .long   program_vblank
        .long   program_ignore
        .long   title
title:  .asciz  "SKELVANE DIFFERENTIAL"
        .even

        .text
        .globl  program_start
program_start:
        move.w  #0x2700, sr
        lea     PROGRAM_STACK_TOP, sp
        move.b  d0, IO_WATCHDOG
        lea     _data_load, a0
        lea     _data_start, a1
        lea     _data_end, a2
1:      cmpa.l  a2, a1
        bcc.s   2f
        move.w  (a0)+, (a1)+
        bra.s   1b
2:      lea     _bss_start, a1
        lea     _bss_end, a2
3:      cmpa.l  a2, a1
        bcc.s   4f
        clr.w   (a1)+
        bra.s   3b
4:      move.w  #7, VIDEO_IRQ_ACK
        move.w  #0x2000, sr
        jsr     program_main
5:      stop    #0x2000
        bra.s   5b

program_vblank:
        move.w  #4, VIDEO_IRQ_ACK
        move.b  d0, IO_WATCHDOG
        rte

program_level3:
        move.w  #1, VIDEO_IRQ_ACK
program_ignore:
        rte

/* Any other exception ends the program: "FALT" in the result block, and sleep. */
program_fault:
        move.w  #0x2700, sr
        move.l  #0x46414C54, RESULT_BLOCK
1:      move.w  #0x2000, sr
        stop    #0x2000
        bra.s   1b
