/* game.h - types of the demo game and the routines it has in assembler (game_start.S). */
#ifndef GAME_H
#define GAME_H

typedef unsigned char u8;
typedef unsigned short u16;
typedef short s16;
typedef unsigned int u32;

/* Video: auto-animation every 8th frame, the raster timer started at every vertical blank
   (every 16 lines from then on), then interrupts enabled. */
void start_video(void);

/* Sleep with STOP until the vertical-blank flag is set. */
void wait_vblank_stop(void);

/* Select bank `bank` at 0x200000, run its routine, select bank 0 again. The routine copies the
   bank's 4-character signature to `signature` and returns its data checksum. */
u16 call_bank(u16 bank, char* signature);

/* BCD arithmetic with ABCD and SBCD. */
u8 bcd_add8(u8 a, u8 b);
u8 bcd_sub8(u8 a, u8 b);
void bcd_add32(u8* sum, const u8* addend); /* 8 digits, most significant byte first */

/* Hundreds, tens and units of a value below 1000 as three nibbles (DIVU). */
u32 decimal3(u16 value);

/* The exceptions the switches provoke; each handler counts it in exception_counts. */
void trigger_trap(void);
void trigger_illegal(void);
void trigger_line_a(void);
void trigger_line_f(void);
void trigger_divide_by_zero(void);
void trigger_chk(void);

#endif
