/* quorvex.h - the Quorvex machine's addresses, for the demo's 68000 code (C and assembler).
 *
 * Only #defines, so that the system ROM and game sources (.S through the C preprocessor, .c)
 * share one list. Addresses are 24-bit 68000 addresses.
 */
#ifndef QUORVEX_H
#define QUORVEX_H

/* Memory. */
#define WORK_RAM         0x100000 /* 64 KB, mirrored up to 0x1FFFFF */
#define GAME_STACK_TOP   0x10F000 /* the game's stack grows down from here */
#define SYSTEM_RAM       0x10FF00 /* 256 bytes that belong to the system ROM */
#define SYSTEM_STACK_TOP 0x10FF00 /* the system ROM's stack during the boot */
#define SYS_IRQ_COUNT    0x10FFFC /* long: interrupts taken through the system vectors */
#define SYS_HANDOVER     0x10FFF8 /* long: frames the system ROM waited before hand-over */
#define BANK_WINDOW      0x200000 /* 1 MB window onto the program ROM beyond its first MB */
#define BANK_SELECT      0x2FFFF0 /* byte write: low three bits select the bank */
#define SYSTEM_ROM       0xC00000 /* 128 KB */
#define BACKUP_RAM       0xD00000 /* 64 KB, writable only while unlocked */

/* I/O bytes. Inputs read active low. */
#define IO_P1       0x300000 /* read: player 1, bit 0 up .. 3 right, 4-7 A-D */
#define IO_WATCHDOG 0x300001 /* write: any byte kicks the watchdog */
#define IO_TEST     0x300081 /* read: bit 7 = test switch (0 while held) */
#define IO_SOUND    0x320000 /* write: sound command; read: sound reply */
#define IO_STATUS_A 0x320001 /* read: 0 coin 1, 1 coin 2, 2 service, 6 TP, 7 calendar data */
#define IO_P2       0x340000 /* read: player 2, same bits as player 1 */
#define IO_STATUS_B 0x380000 /* read: 0 P1 start, 1 P1 select, 2 P2 start, 3 P2 select */
#define IO_CALENDAR 0x380051 /* write: bit 0 data, bit 1 clock, bit 2 strobe */

/* System latches: a byte write to the odd address sets the latch (first) or clears it. */
#define LATCH_SYSTEM_VECTORS 0x3A0003 /* vectors 0-31 from the system ROM */
#define LATCH_GAME_VECTORS   0x3A0013 /* vectors 0-31 from the game's program ROM */
#define LATCH_BOARD_FIX      0x3A000B /* board fix tiles and system sound program */
#define LATCH_GAME_FIX       0x3A001B /* game fix tiles and game sound program */
#define LATCH_BACKUP_LOCK    0x3A000D /* backup RAM read-only */
#define LATCH_BACKUP_UNLOCK  0x3A001D /* backup RAM writable */
#define LATCH_PALETTE_BANK1  0x3A000F
#define LATCH_PALETTE_BANK0  0x3A001F

/* Video chip registers (word access). */
#define VIDEO_ADDR 0x3C0000 /* VRAM word address */
#define VIDEO_DATA 0x3C0002 /* VRAM data; a write advances the address by the modulo */
#define VIDEO_MOD  0x3C0004 /* VRAM address increment */
#define VIDEO_MODE \
    0x3C0006 /* write: 15-8 animation speed, 7-4 timer control, 3 animation off;
                                           read: 15-7 line counter, 2-0 animation counter */
#define VIDEO_TIMER_HI 0x3C0008
#define VIDEO_TIMER_LO 0x3C000A
#define VIDEO_IRQ_ACK  0x3C000C /* bit 0 level 3, bit 1 level 2 (timer), bit 2 level 1 (vblank) */

/* Raster timer control bits of the mode register. */
#define TIMER_IRQ           0x10
#define TIMER_START_ON_LOAD 0x20
#define TIMER_START_ON_VBL  0x40
#define TIMER_REPEAT        0x80

/* VRAM layout (word addresses). */
#define VRAM_SPRITE_MAP(n) ((n)*64) /* 32 slots: tile low word, attribute word */
#define VRAM_FIX           0x7000   /* 40 columns x 32 rows, column-major */
#define VRAM_SHRINK        0x8000   /* + sprite: 11-8 horizontal, 7-0 vertical */
#define VRAM_YPOS          0x8200   /* + sprite: 15-7 y, 6 chain, 5-0 height */
#define VRAM_XPOS          0x8400   /* + sprite: 15-7 x */

/* Palette RAM: 4,096 colour words of the visible bank, 0x400000 + 2 x entry. */
#define PALETTE  0x400000
#define BACKDROP (PALETTE + 2 * 4095)

/* The game header the system ROM looks for at 0x000100. */
#define GAME_HEADER   0x000100 /* "QUORVEX-GAME", then four longs: */
#define HEADER_ENTRY  0x00010C /* where the system ROM jumps */
#define HEADER_VBLANK 0x000110 /* the game's vertical-blank routine (the system chains to it) */
#define HEADER_RASTER 0x000114 /* the game's raster-timer routine */
#define HEADER_TITLE  0x000118 /* the game's title, a zero-ended string */

#endif
