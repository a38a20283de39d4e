/* bios.S - the demo's stand-in system ROM ("kb-q7.kb1"), 128 KB at 0xC00000.
 *
 * What a Quorvex system ROM does at power-on and after every watchdog reset: the machine starts
 * with the system vector table at address 0, all interrupts masked and the reset interrupt
 * (level 3) pending. We acknowledge it, kick the watchdog, put the video chip in a known
 * state, show a boot banner with the board's fix tiles, test the game's work RAM, wait 16
 * vertical blanks, check the game header at 0x000100 and hand over to the game: its vector
 * table, its fix tiles and sound program, then a jump to its entry point.
 *
 * While the game runs with the system vector table selected (it may switch back to it through
 * latch 1), our interrupt handlers count the interrupt and chain to the game's routines named
 * in its header. Any other exception that reaches us is a fault: we show its vector number
 * and stop kicking the watchdog, so the machine resets.
 */
#include "quorvex.h"

/* Our variables in the system's part of work RAM. */
#define SYS_BOOTING     (SYSTEM_RAM + 0x00)     /* word: 1 until the hand-over */
#define SYS_FRAMES      (SYSTEM_RAM + 0x04)     /* long: vertical blanks since the reset */

#define BOOT_FRAMES     16                      /* vertical blanks shown before the hand-over */
#define RAM_TEST_END    GAME_STACK_TOP          /* the game's part of work RAM */

/* Fix map cell of column c, row r. */
#define FIX_CELL(c, r)  (VRAM_FIX + 32 * (c) + (r))

        .section .vectors, "ax"
        .long   SYSTEM_STACK_TOP        /* 0: reset stack pointer */
        .long   sys_reset               /* 1: reset program counter */
        .rept   22
        .long   sys_fault               /* 2-23: bus error .. reserved */
        .endr
        .long   sys_ignore              /* 24: spurious interrupt */
        .long   sys_vblank              /* 25: level 1, vertical blank */
        .long   sys_raster              /* 26: level 2, raster timer */
        .long   sys_reset_irq           /* 27: level 3, after reset */
        .rept   4
        .long   sys_ignore              /* 28-31: levels 4-7 never occur */
        .endr

        .text
        .ascii  "QUORVEX SYSTEM ROM (SKELVANE DEMO)\0"
        .even

/* ---- power-on and watchdog reset ------------------------------------------------------- */
        .globl  sys_reset
sys_reset:
        move.w  #0x2700, sr
        lea     SYSTEM_STACK_TOP, sp
        move.b  d0, IO_WATCHDOG                 /* arms the watchdog: keep kicking it */
        move.w  #7, VIDEO_IRQ_ACK               /* clear all three lines, level 3 too */
        move.w  #1, SYS_BOOTING
        clr.l   SYS_FRAMES
        clr.l   SYS_IRQ_COUNT
        move.w  #0x0008, VIDEO_MODE             /* no auto-animation, raster timer off */
        move.b  d0, LATCH_BOARD_FIX             /* our font (the reset selected it already) */
        move.b  d0, LATCH_PALETTE_BANK0
        move.b  d0, LATCH_BACKUP_LOCK

        bsr     clear_video
        bsr     set_palette

        lea     str_banner, a0
        move.w  #FIX_CELL(13, 10), d0
        bsr     print
        lea     str_demo, a0
        move.w  #FIX_CELL(9, 12), d0
        bsr     print

        move.w  #0x2000, sr                     /* vertical blanks count from here */
        bsr     ram_test
        lea     str_ram_ok, a0
        tst.w   d0
        beq.s   1f
        lea     str_ram_bad, a0
1:      move.w  #FIX_CELL(14, 15), d0
        bsr     print

        /* Wait for the rest of the boot time, asleep between interrupts. */
2:      move.b  d0, IO_WATCHDOG
        cmpi.l  #BOOT_FRAMES, SYS_FRAMES
        bcc.s   3f
        stop    #0x2000
        bra.s   2b
3:      move.l  SYS_FRAMES, SYS_HANDOVER

        bsr     check_header
        tst.w   d0
        bne.s   no_game

        /* Hand over: the game's vectors, fix tiles and sound program, then its entry. */
        move.w  #0x2700, sr
        clr.w   SYS_BOOTING
        move.w  #7, VIDEO_IRQ_ACK
        move.b  d0, LATCH_GAME_FIX
        move.b  d0, LATCH_GAME_VECTORS
        movea.l HEADER_ENTRY, a0
        lea     GAME_STACK_TOP, sp
        jmp     (a0)

no_game:
        lea     str_no_game, a0
        move.w  #FIX_CELL(16, 18), d0
        bsr     print
1:      move.b  d0, IO_WATCHDOG
        stop    #0x2000
        bra.s   1b

/* ---- helpers ----------------------------------------------------------------------------- */

/* Clear the fix map to blanks and every sprite to height 0. */
clear_video:
        move.w  #1, VIDEO_MOD
        move.w  #VRAM_FIX, VIDEO_ADDR
        move.w  #40 * 32 - 1, d1
1:      move.w  #0x0020, VIDEO_DATA             /* palette 0, the space tile */
        dbra    d1, 1b
        move.w  #VRAM_YPOS, VIDEO_ADDR
        move.w  #381 - 1, d1
2:      clr.w   VIDEO_DATA
        dbra    d1, 2b
        rts

/* Fix palette 0 (white text with a grey shadow) and a dark blue backdrop, in bank 0. */
set_palette:
        lea     PALETTE, a0
        move.w  #0x8000, (a0)+                  /* 0: transparent anyway */
        move.w  #0x7FFF, (a0)+                  /* 1: white */
        move.w  #0x0555, (a0)+                  /* 2: grey */
        move.w  #0x0FC0, (a0)+                  /* 3: amber */
        move.w  #0x0013, BACKDROP
        rts

/* Print the zero-ended string at a0 from fix cell d0, one column a character. */
print:
        move.w  #32, VIDEO_MOD
        move.w  d0, VIDEO_ADDR
        moveq   #0, d1
1:      move.b  (a0)+, d1
        beq.s   2f
        move.w  d1, VIDEO_DATA                  /* palette 0: tile = the character */
        bra.s   1b
2:      rts

/* Walk two patterns through the game's work RAM, then leave it zero. d0 = 0 when all is well.
   The watchdog is kicked after every 4 KB. */
ram_test:
        lea     WORK_RAM, a0
        moveq   #0, d0
1:      move.b  d0, IO_WATCHDOG
        move.w  #2048 - 1, d1
2:      move.w  #0x55AA, (a0)
        cmpi.w  #0x55AA, (a0)
        bne.s   3f
        move.w  #0xAA55, (a0)
        cmpi.w  #0xAA55, (a0)
        bne.s   3f
        clr.w   (a0)+
        dbra    d1, 2b
        cmpa.l  #RAM_TEST_END, a0
        bcs.s   1b
        rts
3:      moveq   #1, d0
        rts

/* The game header: "QUORVEX-GAME" at 0x000100 and an even entry point in the program ROM.
   d0 = 0 when it is there. */
check_header:
        lea     GAME_HEADER, a0
        lea     str_magic, a1
        moveq   #12 - 1, d1
1:      cmpm.b  (a0)+, (a1)+
        bne.s   2f
        dbra    d1, 1b
        move.l  HEADER_ENTRY, d1
        btst    #0, d1
        bne.s   2f
        cmpi.l  #0x100000, d1
        bcc.s   2f
        moveq   #0, d0
        rts
2:      moveq   #1, d0
        rts

/* ---- interrupts and exceptions ---------------------------------------------------------- */

/* Level 1. During the boot we count frames; afterwards the game has selected our vectors, so
   we count the interrupt and continue in the game's own routine, which ends with RTE. */
sys_vblank:
        tst.w   SYS_BOOTING
        beq.s   1f
        move.w  #4, VIDEO_IRQ_ACK
        addq.l  #1, SYS_FRAMES
        rte
1:      addq.l  #1, SYS_IRQ_COUNT
        move.l  HEADER_VBLANK, -(sp)
        rts

/* Level 2, the same way. */
sys_raster:
        tst.w   SYS_BOOTING
        beq.s   1f
        move.w  #2, VIDEO_IRQ_ACK
        rte
1:      addq.l  #1, SYS_IRQ_COUNT
        move.l  HEADER_RASTER, -(sp)
        rts

/* Level 3 is acknowledged at the reset; should it come again, acknowledge it again. */
sys_reset_irq:
        move.w  #1, VIDEO_IRQ_ACK
        rte

sys_ignore:
        rte

/* Any other exception: show "EXCEPTION", then stop kicking so that the watchdog resets the
   machine. */
sys_fault:
        move.w  #0x2700, sr
        lea     str_fault, a0
        move.w  #FIX_CELL(14, 20), d0
        bsr     print
1:      bra.s   1b

        .section .rodata
str_magic:      .ascii  "QUORVEX-GAME"
str_banner:     .asciz  "QUORVEX SYSTEM"
str_demo:       .asciz  "SKELVANE DEMO SYSTEM ROM"
str_ram_ok:     .asciz  "WORK RAM OK"
str_ram_bad:    .asciz  "WORK RAM ERROR"
str_no_game:    .asciz  "NO GAME"
str_fault:      .asciz  "EXCEPTION"
