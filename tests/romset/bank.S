/* bank.S - one bank of the demo's banked program ROM ("731-p2.sp2"), seen at 0x200000 while it
 * is selected. Assembled once per bank with BANK = 0..3; bank b lies at file offset b x 1 MB.
 *
 * Every bank has the same shape, so the game can call any of them at the same address:
 *   0x200000  the signature "BNK" + the bank digit
 *   0x200010  bank_routine: copies the signature to (a1) and returns in d0 a checksum of the
 *             bank's data table, computed by code running in the window (C calling rules:
 *             d0, d1, a0, a1 may change)
 *   0x200100  the motion table: 256 signed words, one period of a wave (parabola halves)
 *   0x2F0000  the data table: 256 words that differ from bank to bank, in the window's last page
 */
#include "quorvex.h"

        .text
        .ascii  "BNK"
        .byte   '0' + BANK
        .balign 16, 0

/* The checksum folds each word in with an end-around carry (ADD, ADDX) and a rotate through X
   (ROXL), so that every word and its position count. */
bank_routine:
        move.b  BANK_WINDOW + 0, (a1)+
        move.b  BANK_WINDOW + 1, (a1)+
        move.b  BANK_WINDOW + 2, (a1)+
        move.b  BANK_WINDOW + 3, (a1)+
        move.l  d2, -(sp)
        lea     data_table, a0
        moveq   #0, d0
        moveq   #0, d1                          /* stays 0: ADDX adds only the carry */
        move.w  #256 - 1, d2
1:      add.w   (a0)+, d0
        addx.w  d1, d0
        roxl.w  #1, d0
        dbra    d2, 1b
        move.l  (sp)+, d2
        rts

        .balign 256, 0
/* Motion table: for i in 0..127 the parabola i x (128 - i) / 32 (0 to 128), then the same
   negated. */
motion_table:
        .set    i, 0
        .rept   128
        .short  (i * (128 - i)) / 32
        .set    i, i + 1
        .endr
        .set    i, 0
        .rept   128
        .short  -((i * (128 - i)) / 32)
        .set    i, i + 1
        .endr

        .section .bankdata, "a"
data_table:
        .set    i, 0
        .rept   256
        .short  (i * (BANK + 1) * 257 + BANK * 0x1111) & 0xFFFF
        .set    i, i + 1
        .endr
