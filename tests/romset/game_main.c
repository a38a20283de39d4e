/* game_main.c - the demo game's main program ("731-p1.p1"), compiled for the plain 68000.
 *
 * The system ROM jumps to game_start (game_start.S), which sets up C and calls game_main. We
 * fill both palette banks, draw the fix layer and set up the sprites once, then run one pass
 * of the main loop a frame: wait for the vertical blank, kick the watchdog, read the inputs,
 * act on the switches, and update the text and the moving sprites. The interrupt routines are
 * in game_start.S; the banked code is bank.S.
 *
 * Everything drawn depends only on the frame count and the inputs, except the calendar line,
 * which is shown only while "select" is held. See README.md for the switches.
 */
#include "game.h"
#include "quorvex.h"
#include "romset_tiles.h"

#define REG8(a)  (*(volatile u8*)(a))
#define REG16(a) (*(volatile u16*)(a))

/* Input bits, after inverting the active-low ports. */
#define IN_UP    0x01
#define IN_DOWN  0x02
#define IN_LEFT  0x04
#define IN_RIGHT 0x08
#define IN_A     0x10
#define IN_B     0x20
#define IN_C     0x40
#define IN_D     0x80

/* Fix palettes. */
#define FIX_WHITE  0
#define FIX_YELLOW 1
#define FIX_GREY   2
#define FIX_RED    3

/* Sprite attribute word: palette, tile bits 19-16, auto-animation and flips. */
#define ATTR(pal, tile) ((u16)(((pal) << 8) | ((((tile) >> 16) & 0xF) << 4)))
#define ATTR_ANIM8      0x0008
#define ATTR_ANIM4      0x0004
#define ATTR_YFLIP      0x0002
#define ATTR_XFLIP      0x0001

/* Screen coordinates: x 0-319, y 0-223 is scanline y + 16. */
#define SCREEN_TOP 16

/* Backup RAM record. */
struct backup {
    char magic[4]; /* "QVXD" once initialised */
    u16 boots;
    u16 watchdog_resets;
    u8 reset_cause; /* 1 while a watchdog test is armed */
    u8 pad;
    u16 lock_probe; /* written while locked: must keep its value */
};
#define BACKUP ((volatile struct backup*)BACKUP_RAM)

/* Shared with the interrupt routines in game_start.S. */
volatile u16 vblank_flag;
volatile u16 vblank_line; /* the line counter as the vertical blank saw it */
u16 exception_counts[6];  /* TRAP, illegal, line A, line F, divide, CHK */

static u8 p1_now, p1_prev, p2_now, p2_prev, sys_now, sys_prev;
static u8 frame_bcd[4]; /* frames since the game started, 8 BCD digits */
static const u8 bcd_one[4] = {0, 0, 0, 1};
static u8 credits; /* BCD */
static u16 ship_x = 152, ship_y = 140;
static u16 ball_x;
static u8 backup_lock_ok;
static u8 sound_command, sound_reply;
static u8 clock_bcd[6]; /* seconds, minutes, hours, day, weekday | month << 4, year */
static char bank_signature[4][5];
static u16 bank_checksum[4];
static u16 bank0_checksum;
static u8 banks_shown;

/* Status bits gathered into sys_now. */
#define SYS_START1  0x01
#define SYS_SELECT1 0x02
#define SYS_START2  0x04
#define SYS_COIN1   0x10
#define SYS_COIN2   0x20
#define SYS_SERVICE 0x40
#define SYS_TEST    0x80

/* ---- VRAM and text ---------------------------------------------------------------------- */

static void vram_at(u16 address, u16 modulo)
{
    REG16(VIDEO_MOD) = modulo;
    REG16(VIDEO_ADDR) = address;
}

static void vram_put(u16 word)
{
    REG16(VIDEO_DATA) = word;
}

/* Fix rows 2-29 are visible; the text cursor moves one column (32 words) a character. */
static void text_at(u16 column, u16 row)
{
    vram_at(VRAM_FIX + 32 * column + row, 32);
}

static void text(u16 palette, const char* s)
{
    while (*s)
        vram_put((u16)((palette << 12) | (u8)*s++));
}

static void text_hex(u16 palette, u32 value, u16 digits)
{
    static const char hex[] = "0123456789ABCDEF";
    while (digits--)
        vram_put((u16)((palette << 12) | (u8)hex[(value >> (4 * digits)) & 0xF]));
}

static void text_dec3(u16 palette, u16 value)
{
    u32 digits = decimal3(value); /* DIVU: hundreds, tens, units as three nibbles */
    text_hex(palette, digits, 3);
}

static void text_clear_row(u16 row)
{
    text_at(0, row);
    for (u16 c = 0; c < 40; c++)
        vram_put(0x0020);
}

/* ---- palettes --------------------------------------------------------------------------- */

/* Colours are written as 0xRGB, the upper four bits of each channel; as a colour word that
   leaves the channels' lowest bits and the dark bit (15) clear. */
static u16 colour_word(u16 rgb)
{
    return rgb & 0x0FFF;
}

/* Bank 1 shows the same picture with the channels rotated: red from green, green from blue,
   blue from red. */
static u16 rotate_channels(u16 rgb)
{
    return (u16)(((rgb << 4) & 0x0FF0) | ((rgb >> 8) & 0x000F));
}

static const u16 fix_colours[4][4] = {
    {0, 0xFFF, 0x444, 0x000}, /* white text, dark shadow */
    {0, 0xFE2, 0x440, 0x000}, /* yellow */
    {0, 0x777, 0x222, 0x000}, /* grey */
    {0, 0xF43, 0x400, 0x000}, /* red */
};

/* Sprite palettes 16-22, colours 1-15 in the order the art uses them. */
static const u16 sprite_colours[7][15] = {
    {0xEEE, 0xF80, 0},                                              /* arrow */
    {0x311, 0xA42, 0xC63, 0xE96, 0},                                /* brick */
    {0x00F, 0x22F, 0x44F, 0x06F, 0x08F, 0x0AF, 0x0CF, 0x0EF, 0x2FD, /* ring */
     0x4FA, 0x6F8, 0x8F5, 0xAF3, 0xCF1, 0xFF0},
    {0x300, 0x600, 0x900, 0xB20, 0xD40, 0xF70, 0xFA8, 0xFFF, 0}, /* ball */
    {0x0F0, 0x080, 0x0FF, 0},                                    /* spinning bar */
    {0x8AF, 0x46C, 0xDEF, 0xF60, 0xF0F, 0},                      /* ship */
    {0xF00, 0xF80, 0xFF0, 0x0F0, 0x0FF, 0x00F, 0x80F, 0xF0F, 0}, /* stripes */
};

/* Backdrop gradient, one colour for every raster-timer firing (read by game_start.S). */
const u16 backdrop_gradient[16] = {
    0x013, 0x013, 0x014, 0x015, 0x016, 0x017, 0x018, 0x019,
    0x01A, 0x02B, 0x03C, 0x04D, 0x05E, 0x06F, 0x07F, 0x08F,
};

static void fill_palettes(u16 bank)
{
    volatile u16* pal = (volatile u16*)PALETTE;
    for (u16 p = 0; p < 4; p++)
        for (u16 c = 0; c < 4; c++) {
            u16 rgb = fix_colours[p][c];
            pal[16 * p + c] = colour_word(bank ? rotate_channels(rgb) : rgb);
        }
    for (u16 p = 0; p < 7; p++)
        for (u16 c = 0; c < 15; c++) {
            u16 rgb = sprite_colours[p][c];
            pal[16 * (PAL_ARROW + p) + 1 + c] = colour_word(bank ? rotate_channels(rgb) : rgb);
        }
    pal[4095] = backdrop_gradient[0];
}

/* ---- sprites ---------------------------------------------------------------------------- */

/* Tile map of sprite n: `count` slots from slot 0, tile numbers first + step x slot. */
static void sprite_tiles(u16 n, u32 first, u16 step, u16 count, u16 attr)
{
    vram_at(VRAM_SPRITE_MAP(n), 1);
    for (u16 s = 0; s < count; s++) {
        u32 tile = first + (u32)step * s;
        vram_put((u16)tile);
        vram_put((u16)(attr | (((tile >> 16) & 0xF) << 4)));
    }
}

static void sprite_shrink(u16 n, u16 horizontal, u16 vertical)
{
    vram_at(VRAM_SHRINK + n, 1);
    vram_put((u16)((horizontal << 8) | vertical));
}

/* A sprite that starts a column: its top on screen line y, `height` tiles tall. */
static void sprite_place(u16 n, u16 x, u16 y, u16 height)
{
    vram_at(VRAM_YPOS + n, 1);
    vram_put((u16)((((512 - (y + SCREEN_TOP)) & 0x1FF) << 7) | height));
    vram_at(VRAM_XPOS + n, 1);
    vram_put((u16)((x & 0x1FF) << 7));
}

/* A sprite chained to the one before it: placed to its right, with its y and height. */
static void sprite_chain(u16 n)
{
    vram_at(VRAM_YPOS + n, 1);
    vram_put(0x0040);
}

static void sprite_x(u16 n, u16 x)
{
    vram_at(VRAM_XPOS + n, 1);
    vram_put((u16)((x & 0x1FF) << 7));
}

static void sprite_y(u16 n, u16 y, u16 height)
{
    vram_at(VRAM_YPOS + n, 1);
    vram_put((u16)((((512 - (y + SCREEN_TOP)) & 0x1FF) << 7) | height));
}

/* The ring object: four column sprites from n, the first one placed, the rest chained. */
static void ring_object(u16 n, u16 x, u16 y)
{
    for (u16 c = 0; c < 4; c++) {
        sprite_tiles(n + c, TILE_SET(2) + T_RING + 4 * c, 1, 4, ATTR(PAL_RING, 0));
        sprite_shrink(n + c, 15, 255);
        if (c == 0)
            sprite_place(n, x, y, 4);
        else
            sprite_chain(n + c);
    }
}

static void setup_sprites(void)
{
    /* 1-4: the arrow with each flip. */
    static const u16 flips[4] = {0, ATTR_XFLIP, ATTR_YFLIP, ATTR_XFLIP | ATTR_YFLIP};
    for (u16 i = 0; i < 4; i++) {
        sprite_tiles(1 + i, TILE_SET(0) + T_ARROW, 0, 1, ATTR(PAL_ARROW, 0) | flips[i]);
        sprite_shrink(1 + i, 15, 255);
        sprite_place(1 + i, 16 + 24 * i, 72, 1);
    }
    /* 5-8: brick columns 1, 2, 3 and 4 tiles tall. */
    for (u16 i = 0; i < 4; i++) {
        sprite_tiles(5 + i, TILE_SET(1) + T_BRICK, 0, 1 + i, ATTR(PAL_BRICK, 0));
        sprite_shrink(5 + i, 15, 255);
        sprite_place(5 + i, 120 + 20 * i, 72, 1 + i);
    }
    /* 9-12: the ring at full size; 13-16: the ring that zooms (shrink set every frame). */
    ring_object(9, 216, 72);
    ring_object(13, 16, 112);
    /* 17, 18: the spinning bar, auto-animated over 8 and 4 frames. */
    sprite_tiles(17, TILE_SET(0) + T_SPIN, 0, 1, ATTR(PAL_SPIN, 0) | ATTR_ANIM8);
    sprite_tiles(18, TILE_SET(0) + T_SPIN + 4, 0, 1, ATTR(PAL_SPIN, 0) | ATTR_ANIM4);
    for (u16 i = 0; i < 2; i++) {
        sprite_shrink(17 + i, 15, 255);
        sprite_place(17 + i, 104 + 24 * i, 124, 1);
    }
    /* 19, 20: two balls, chained, moving right and wrapping at x 512. */
    sprite_tiles(19, TILE_SET(3) + T_BALL, 0, 1, ATTR(PAL_BALL, 0));
    sprite_tiles(20, TILE_SET(3) + T_BALL, 0, 1, ATTR(PAL_BALL, 0));
    sprite_shrink(19, 15, 255);
    sprite_shrink(20, 15, 255);
    sprite_place(19, 0, 160, 1);
    sprite_chain(20);
    /* 21: the ship (placed every frame). */
    sprite_tiles(21, TILE_SET(0) + T_SHIP, 0, 1, ATTR(PAL_SHIP, 0));
    sprite_shrink(21, 15, 255);
    /* 22: a brick column over all 512 lines (height 32; slots 16-31 serve the lower half). */
    sprite_tiles(22, TILE_SET(1) + T_BRICK, 0, 32, ATTR(PAL_BRICK, 0));
    sprite_shrink(22, 15, 255);
    sprite_place(22, 304, 0, 32);
    /* 23: stripes, height 33 with vertical shrink 15: 16 lines forwards, 16 mirrored, again;
       horizontal shrink 7 keeps it 8 pixels wide, left of the text. */
    sprite_tiles(23, TILE_SET(0) + T_STRIPES, 0, 32, ATTR(PAL_STRIPES, 0));
    sprite_shrink(23, 7, 15);
    sprite_place(23, 0, 0, 33);
    /* 24: a ball with tile number 0x40000 + T_BALL, beyond the tile ROMs: masked to T_BALL. */
    sprite_tiles(24, 0x40000 + T_BALL, 0, 1, ATTR(PAL_BALL, 0));
    sprite_shrink(24, 15, 255);
    sprite_place(24, 248, 150, 1);
    /* 100-199: 100 narrow balls on the same 16 lines; only 96 sprites a line are drawn. */
    for (u16 i = 0; i < 100; i++) {
        sprite_tiles(100 + i, TILE_SET(3) + T_BALL, 0, 1, ATTR(PAL_BALL, 0));
        sprite_shrink(100 + i, 7, 255);
        sprite_place(100 + i, 12 + 3 * i, 184, 1);
    }
}

/* The moving sprites, once a frame. */
static void update_sprites(u16 frame)
{
    /* Zoom: horizontal shrink 15 down to 0 and back, vertical shrink along with it. */
    u16 phase = (frame >> 2) & 31;
    u16 h = phase < 16 ? 15 - phase : phase - 16;
    for (u16 c = 0; c < 4; c++)
        sprite_shrink(13 + c, h, (u16)(h * 17));
    /* The spinning bars bob with the motion table that bank 0 supplies. */
    const s16* motion = (const s16*)(BANK_WINDOW + 0x100);
    s16 bob = (s16)(motion[(frame * 4) & 255] >> 4);
    sprite_y(17, (u16)(124 + bob), 1);
    sprite_y(18, (u16)(124 - bob), 1);
    /* Balls: 2 pixels a frame, wrapping. */
    ball_x = (u16)((ball_x + 2) & 0x1FF);
    sprite_x(19, ball_x);
    /* The ship. */
    u16 attr = ATTR(PAL_SHIP, 0);
    if (p1_now & IN_A)
        attr |= ATTR_XFLIP;
    if (p1_now & IN_B)
        attr |= ATTR_YFLIP;
    sprite_tiles(21, TILE_SET(0) + T_SHIP, 0, 1, attr);
    sprite_place(21, ship_x, ship_y, 1);
}

/* ---- machine ---------------------------------------------------------------------------- */

static void read_inputs(void)
{
    p1_prev = p1_now;
    p2_prev = p2_now;
    sys_prev = sys_now;
    p1_now = (u8)~REG8(IO_P1);
    p2_now = (u8)~REG8(IO_P2);
    u8 a = (u8)~REG8(IO_STATUS_A);
    u8 b = (u8)~REG8(IO_STATUS_B);
    u8 test = (u8)~REG8(IO_TEST);
    sys_now = (u8)((b & 0x07) | ((a & 0x07) << 4) | (test & 0x80));
}

static u8 pressed(u8 now, u8 prev, u8 bits)
{
    return (now & ~prev & bits) != 0;
}

/* Backup RAM: count this boot (and a watchdog reset the last run armed), then check that a
   write while the RAM is locked is dropped. */
static void backup_boot(void)
{
    volatile struct backup* b = BACKUP;
    REG8(LATCH_BACKUP_UNLOCK) = 0;
    if (b->magic[0] != 'Q' || b->magic[1] != 'V' || b->magic[2] != 'X' || b->magic[3] != 'D') {
        b->magic[0] = 'Q';
        b->magic[1] = 'V';
        b->magic[2] = 'X';
        b->magic[3] = 'D';
        b->boots = 0;
        b->watchdog_resets = 0;
        b->reset_cause = 0;
        b->lock_probe = 0x1234;
    }
    b->boots++;
    if (b->reset_cause == 1) {
        b->watchdog_resets++;
        b->reset_cause = 0;
    }
    REG8(LATCH_BACKUP_LOCK) = 0;
    u16 before = b->lock_probe;
    b->lock_probe = (u16)~before;
    backup_lock_ok = b->lock_probe == before;
}

/* The calendar chip: send a 4-bit command, least significant bit first, then strobe it. */
static void calendar_write(u8 v)
{
    REG8(IO_CALENDAR) = v;
}

static void calendar_command(u8 command)
{
    for (u16 i = 0; i < 4; i++) {
        u8 bit = (command >> i) & 1;
        calendar_write(bit);
        calendar_write(bit | 2);
    }
    calendar_write(0);
    calendar_write(4);
    calendar_write(0);
}

/* Command 3 loads the time, command 1 shifts it out: 48 bits, seconds' bit 0 first. */
static void read_clock(void)
{
    calendar_command(3);
    calendar_command(1);
    for (u16 byte = 0; byte < 6; byte++) {
        u8 v = 0;
        for (u16 bit = 0; bit < 8; bit++) {
            /* No branch on the bit: the time read must not change how long the game takes. */
            v |= (u8)(((REG8(IO_STATUS_A) >> 7) & 1) << bit);
            calendar_write(0);
            calendar_write(2);
        }
        clock_bcd[byte] = v;
    }
    calendar_command(0);
}

static void send_sound(u8 command)
{
    sound_command = command;
    REG8(IO_SOUND) = command;
}

/* The sound script: on these passes of the main loop (pass 0 is the picture of frame 17) the
 * game sends a command, or switches the sound program with system latch 5 (which switches the
 * fix tiles with it: the text is drawn in the board's font while the system program runs). */
#define SOUND_SYSTEM_PROGRAM 0x100 /* select the system sound program, then send the command */
#define SOUND_GAME_PROGRAM   0x200 /* select the game's sound program, then send the command */
static const struct {
    u16 pass;
    u16 command;
} sound_script[] = {
    {20, 0x20},                         /* FM tune: 440, 554, 659 Hz, 10 ticks each */
    {60, 0x30},                         /* SSG tone, 1,000 Hz, 30 ticks */
    {100, 0x31},                        /* SSG noise, 20 ticks */
    {130, 0x13},                        /* ADPCM-A beep (880 Hz, 0.3 s) */
    {160, 0x18},                        /* ADPCM-B tone (440 and 660 Hz, 1 s) */
    {230, 0x10},                        /* ADPCM-A kick */
    {240, 0x11},                        /* snare */
    {250, 0x12},                        /* hat */
    {260, 0x14},                        /* chord (1 s) */
    {330, SOUND_SYSTEM_PROGRAM | 0x01}, /* the system program answers 0xFE */
    {340, SOUND_GAME_PROGRAM | 0x01},   /* the game's again: 0xA4 */
};

static void play_sound_script(u16 pass)
{
    for (u16 i = 0; i < sizeof sound_script / sizeof sound_script[0]; i++) {
        if (sound_script[i].pass != pass)
            continue;
        u16 c = sound_script[i].command;
        if (c & SOUND_SYSTEM_PROGRAM)
            REG8(LATCH_BOARD_FIX) = 0;
        if (c & SOUND_GAME_PROGRAM)
            REG8(LATCH_GAME_FIX) = 0;
        send_sound((u8)c);
    }
}

/* Bank 0's routine every frame; banks 1, 2, 3 and 6 while p2 right is held. */
static void run_banked_code(void)
{
    static const u8 banks[4] = {1, 2, 3, 6};
    char sig[5] = {0};
    bank0_checksum = call_bank(0, sig);
    if (p2_now & IN_RIGHT) {
        for (u16 i = 0; i < 4; i++) {
            bank_checksum[i] = call_bank(banks[i], bank_signature[i]);
            bank_signature[i][4] = 0;
        }
        banks_shown = 1;
    }
}

/* p2 A: stop kicking. The watchdog resets the machine about eight frames later. */
static void watchdog_test(void)
{
    REG8(LATCH_BACKUP_UNLOCK) = 0;
    BACKUP->reset_cause = 1;
    REG8(LATCH_BACKUP_LOCK) = 0;
    text_at(13, 28);
    text(FIX_RED, "WATCHDOG TEST");
    for (;;) {
    }
}

static void handle_switches(void)
{
    if (p2_now & IN_A)
        watchdog_test();
    if (pressed(p2_now, p2_prev, IN_B))
        trigger_trap();
    if (pressed(p2_now, p2_prev, IN_C))
        trigger_illegal();
    if (pressed(p2_now, p2_prev, IN_D))
        trigger_line_a();
    if (pressed(p2_now, p2_prev, IN_UP))
        trigger_line_f();
    if (pressed(p2_now, p2_prev, IN_DOWN))
        trigger_divide_by_zero();
    if (pressed(p2_now, p2_prev, IN_LEFT))
        trigger_chk();
    /* Vector table: the system's while coin 2 is held, ours otherwise. */
    if (sys_now & SYS_COIN2)
        REG8(LATCH_SYSTEM_VECTORS) = 0;
    else
        REG8(LATCH_GAME_VECTORS) = 0;
    /* Credits. */
    if (pressed(sys_now, sys_prev, SYS_COIN1) && credits != 0x99)
        credits = bcd_add8(credits, 1);
    if (pressed(sys_now, sys_prev, SYS_START1) && credits)
        credits = bcd_sub8(credits, 1);
    /* Sound commands on A-D. */
    for (u16 i = 0; i < 4; i++)
        if (pressed(p1_now, p1_prev, (u8)(IN_A << i)))
            send_sound((u8)(0x10 + i));
    sound_reply = REG8(IO_SOUND);
    /* The ship. */
    if ((p1_now & IN_LEFT) && ship_x > 0)
        ship_x -= 2;
    if ((p1_now & IN_RIGHT) && ship_x < 304)
        ship_x += 2;
    if ((p1_now & IN_UP) && ship_y > 64)
        ship_y -= 2;
    if ((p1_now & IN_DOWN) && ship_y < 208)
        ship_y += 2;
    if (sys_now & SYS_SELECT1)
        read_clock();
}

/* ---- text ------------------------------------------------------------------------------- */

static void input_letters(u8 bits, const char* letters)
{
    for (u16 i = 0; i < 8; i++)
        vram_put((u16)(((bits >> i) & 1 ? FIX_YELLOW : FIX_GREY) << 12 | (u8)letters[i]));
}

static void flag_word(u8 on, const char* word)
{
    text(on ? FIX_YELLOW : FIX_GREY, word);
}

static void draw_static_text(void)
{
    text_at(1, 2);
    text(FIX_YELLOW, "SKELVANE DEMO");
    text_at(1, 30 - 1);
    text(FIX_GREY, "QUORVEX TEST PATTERN");
}

static void draw_text(void)
{
    volatile struct backup* b = BACKUP;
    static const char stick[] = "UDLRABCD";

    /* Row 2: frame counter. */
    text_at(20, 2);
    text(FIX_WHITE, "FRAME ");
    for (u16 i = 0; i < 4; i++)
        text_hex(FIX_WHITE, frame_bcd[i], 2);

    /* Row 3: boots, watchdog resets, vector table, credits. */
    text_at(1, 3);
    text(FIX_WHITE, "BOOT ");
    text_hex(FIX_WHITE, b->boots, 4);
    text(FIX_WHITE, " WDOG ");
    text_hex(FIX_WHITE, b->watchdog_resets, 4);
    text(FIX_WHITE, (sys_now & SYS_COIN2) ? " VEC SYS  " : " VEC GAME ");
    text(FIX_WHITE, "CREDIT ");
    text_hex(FIX_WHITE, credits, 2);

    /* Row 4: inputs. */
    text_at(1, 4);
    text(FIX_WHITE, "P1 ");
    input_letters(p1_now, stick);
    text(FIX_WHITE, " P2 ");
    input_letters(p2_now, stick);
    vram_put(0x0020);
    flag_word(sys_now & SYS_START1, "ST ");
    flag_word(sys_now & SYS_SELECT1, "SL ");
    flag_word(sys_now & SYS_START2, "S2 ");
    flag_word(sys_now & SYS_COIN1, "C1 ");
    flag_word(sys_now & SYS_COIN2, "C2");

    /* Rows 5 and 6: exception counters, the line counter as the vertical blank read it, and
       the interrupts taken through the system's vector table. */
    static const char* const names[6] = {
        "TRAP ", " ILLEGAL ", " LINE-A ", " LINE-F ", "ZERO-DIVIDE ", " CHK ",
    };
    for (u16 i = 0; i < 6; i++) {
        if (i % 4 == 0)
            text_at(1, (u16)(5 + i / 4));
        text(FIX_WHITE, names[i]);
        text_hex(FIX_WHITE, exception_counts[i], 2);
    }
    text(FIX_WHITE, " VBL ");
    text_hex(FIX_WHITE, vblank_line >> 7, 3);
    text(FIX_WHITE, " SYS ");
    text_hex(FIX_WHITE, *(volatile u32*)SYS_IRQ_COUNT, 4);

    /* Row 7: banked code, bank 0 every frame, the others while p2 right is held. */
    static const char bank_digit[4] = {'1', '2', '3', '6'};
    text_at(1, 7);
    text(FIX_WHITE, "BANK 0:");
    text_hex(FIX_WHITE, bank0_checksum, 4);
    for (u16 i = 0; i < 4; i++) {
        vram_put(0x0020);
        vram_put((u16)(FIX_WHITE << 12 | (u8)bank_digit[i]));
        vram_put(FIX_WHITE << 12 | ':');
        if (banks_shown)
            text_hex(FIX_WHITE, bank_checksum[i], 4);
        else
            text(FIX_GREY, "----");
    }

    /* Row 8: backup RAM lock, ship position, test switch. */
    text_at(1, 8);
    text(FIX_WHITE, backup_lock_ok ? "LOCK OK " : "LOCK BAD");
    text(FIX_WHITE, " XY ");
    text_dec3(FIX_WHITE, ship_x);
    vram_put(FIX_WHITE << 12 | ',');
    text_dec3(FIX_WHITE, ship_y);
    vram_put(0x0020);
    flag_word(sys_now & SYS_TEST, (sys_now & SYS_TEST) ? "TEST" : "    ");

    /* Row 9: the signatures of banks 1, 2, 3 and 6, once they have run. */
    if (banks_shown) {
        text_at(1, 9);
        text(FIX_WHITE, "SIGN");
        for (u16 i = 0; i < 4; i++) {
            vram_put(0x0020);
            text(FIX_WHITE, bank_signature[i]);
        }
    }

    /* Row 10: the calendar while select is held (host time). */
    if (sys_now & SYS_SELECT1) {
        text_at(1, 10);
        text(FIX_WHITE, "CLOCK ");
        text_hex(FIX_WHITE, clock_bcd[5], 2);
        vram_put(FIX_WHITE << 12 | '-');
        u8 month = clock_bcd[4] >> 4; /* a plain number 1-12 */
        text_hex(FIX_WHITE, month >= 10 ? month + 6 : month, 2);
        vram_put(FIX_WHITE << 12 | '-');
        text_hex(FIX_WHITE, clock_bcd[3], 2);
        vram_put(0x0020);
        text_hex(FIX_WHITE, clock_bcd[2], 2);
        vram_put(FIX_WHITE << 12 | ':');
        text_hex(FIX_WHITE, clock_bcd[1], 2);
        vram_put(FIX_WHITE << 12 | ':');
        text_hex(FIX_WHITE, clock_bcd[0], 2);
        text(FIX_WHITE, " TP ");
        text_hex(FIX_WHITE, (REG8(IO_STATUS_A) >> 6) & 1, 1);
    } else if ((sys_prev & SYS_SELECT1)) {
        text_clear_row(10);
    }

    /* Row 27: the sound latches, the last command and the sound program's reply. */
    text_at(1, 27);
    text(FIX_WHITE, "SOUND CMD ");
    text_hex(FIX_WHITE, sound_command, 2);
    text(FIX_WHITE, " REPLY ");
    text_hex(FIX_WHITE, sound_reply, 2);
}

/* ---- main ------------------------------------------------------------------------------- */

void game_main(void)
{
    /* Interrupts are masked; the system ROM left the fix layer and the sprites cleared. */
    for (u16 row = 0; row < 32; row++)
        text_clear_row(row);
    backup_boot();
    read_clock();
    send_sound(0x01);

    REG8(LATCH_PALETTE_BANK1) = 0;
    fill_palettes(1);
    REG8(LATCH_PALETTE_BANK0) = 0;
    fill_palettes(0);

    setup_sprites();
    draw_static_text();
    start_video(); /* auto-animation, raster timer, interrupts on */

    u16 frame = 0;
    for (;;) {
        if (sys_now & SYS_START2)
            wait_vblank_stop();
        else
            while (!vblank_flag) {
            }
        vblank_flag = 0;
        REG8(IO_WATCHDOG) = 0;

        read_inputs();
        play_sound_script(frame);
        handle_switches();
        bcd_add32(frame_bcd, bcd_one);
        draw_text(); /* the top rows first: they are drawn from scanline 16 */
        update_sprites(frame);
        run_banked_code(); /* shown on the next frame */
        frame++;
    }
}
