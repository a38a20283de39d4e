// The 68000 side of the video chip: VRAM behind its register port at 0x3C0000, the mode
// register with the raster line counter, the raster timer (interrupt level 2), the vertical
// blank (interrupt level 1) and the interrupt acknowledge.
#pragma once

#include <cstdint>

// VRAM word addresses of the regions the renderer reads.
inline constexpr uint32_t vram_words = 0x10000;
inline constexpr uint32_t vram_fix_map = 0x7000;   // 40 columns x 32 rows, column-major
inline constexpr uint32_t vram_shrink = 0x8000;    // one word per sprite
inline constexpr uint32_t vram_position = 0x8200;  // y, chain flag, height
inline constexpr uint32_t vram_xpos = 0x8400;      // x
inline constexpr int sprite_count = 381;

struct video_reg_state {
    uint16_t vram_address;         // bit 15 selects the upper (folded) area
    uint16_t vram_modulo;          // added after each data write
    uint8_t anim_speed;            // reloads anim_countdown
    uint8_t anim_countdown;        // vertical blanks left before the next step
    uint8_t anim_disable;          // 1 while bit 3 of the last mode write was set
    uint8_t anim_counter;          // auto-animation counter
    uint8_t raster_timer_control;  // bits 7-4 of the last mode write
    uint32_t raster_timer_reload;  // 0xFFFFFFFF: never fires
};

// Raster timer control bits.
inline constexpr uint8_t timer_irq_enable = 0x10;
inline constexpr uint8_t timer_start_on_reload = 0x20;
inline constexpr uint8_t timer_start_on_vblank = 0x40;
inline constexpr uint8_t timer_repeat = 0x80;

inline constexpr int64_t timer_none = INT64_MAX;

extern uint16_t vram[vram_words];
extern video_reg_state video_regs;
extern int64_t timer_event_cycle;  // cycle of the next raster-timer event, or timer_none

// Word accesses to 0x3C0000-0x3DFFFF; the block repeats every 16 bytes.
uint16_t video_reg_read(uint32_t address);
void video_reg_write(uint32_t address, uint16_t value);

int64_t timer_next_event();  // timer_event_cycle
void timer_fire();           // the frame loop calls this once cycles >= timer_event_cycle
void video_vblank();         // 574 clocks into scanline 240
void video_reset();          // VRAM and registers cleared, timer idle

// The VRAM word index that a register-port address reaches: the upper area is 2,048 words
// seen 16 times over 0x8000-0xFFFF.
inline uint32_t vram_fold(uint16_t address)
{
    return (address & 0x8000) ? 0x8000u + (address & 0x07FFu) : address;
}
