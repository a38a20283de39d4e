/*
 * Register writes change the shared video_regs, vram and irq_pending, which reads and the timing
 * functions then work from. A data write goes through vram_data_write, which tells the renderer
 * about changed words and moves the address on. The raster timer is a single pending event in
 * timer_event_cycle: a reload write, a vertical blank or its own firing can arm it through
 * timer_start, and each arming replaces the event before it.
 */
#include "video/video_regs.h"

#include <cstring>

#include "core/cpu_context.h"
#include "core/machine.h"
#include "video/render.h"

uint16_t vram[vram_words];
video_reg_state video_regs;
int64_t timer_event_cycle = timer_none;

namespace {

// Starts the raster timer from cycle t with the reload value in force now.
void timer_start(int64_t t)
{
    uint32_t reload = video_regs.raster_timer_reload;
    if (reload == 0xFFFFFFFFu) {
        timer_event_cycle = timer_none;
        return;
    }
    // A reload of n gives a delay of 2(n + 1) cycles, so 0 fires 2 cycles after t. The sum is
    // 64-bit because a large reload would overflow 32 bits.
    timer_event_cycle = t + 2 * int64_t{reload} + 2;
    cut_timeslice(timer_event_cycle);
}

// Mode register read: the raster line counter in bits 15-7 and the animation counter's low
// bits in 2-0. Lines 0-255 count 0x100-0x1FF, lines 256-263 count 0x0F8-0x0FF.
uint16_t line_counter()
{
    auto line = static_cast<int32_t>((cpu_context.cycles - frame_start_cycle) / clocks_per_line);
    int32_t v = line < 256 ? line + 256 : line + 504;
    return static_cast<uint16_t>((static_cast<uint32_t>(v) << 7) | (video_regs.anim_counter & 7));
}

void vram_data_write(uint16_t value)
{
    uint16_t a = video_regs.vram_address;
    uint32_t index = vram_fold(a);
    if (vram[index] != value) {
        vram[index] = value;
        render_vram_written(index);
    }
    // Bit 15 is carried over unchanged, so stepping stays in its half: with modulo 1, 0x7FFF goes
    // to 0x0000 and 0xFFFF to 0x8000. A modulo of 0xFFFF steps back by one.
    video_regs.vram_address = static_cast<uint16_t>(((a + video_regs.vram_modulo) & 0x7FFF) | (a & 0x8000));
}

}  // namespace

uint16_t video_reg_read(uint32_t address)
{
    // Bit 3 is ignored, so offsets 8-14 read the same as 0-6. Reads leave the address where it is.
    switch (address & 0x6) {
    case 0x0:
    case 0x2:
        return vram[vram_fold(video_regs.vram_address)];
    case 0x4:
        return video_regs.vram_modulo;
    default:
        return line_counter();
    }
}

void video_reg_write(uint32_t address, uint16_t value)
{
    switch (address & 0xE) {
    case 0x0:
        video_regs.vram_address = value;
        break;
    case 0x2:
        vram_data_write(value);
        break;
    case 0x4:
        video_regs.vram_modulo = value;
        break;
    case 0x6:
        video_regs.anim_speed = static_cast<uint8_t>(value >> 8);
        video_regs.anim_disable = (value >> 3) & 1;
        video_regs.raster_timer_control = value & 0xF0;
        break;
    case 0x8:
        video_regs.raster_timer_reload = (video_regs.raster_timer_reload & 0xFFFFu) | uint32_t{value} << 16;
        break;
    case 0xA:
        video_regs.raster_timer_reload = (video_regs.raster_timer_reload & 0xFFFF0000u) | value;
        // Only the low half starts the timer, so the high half must be written first to count in
        // this start.
        if (video_regs.raster_timer_control & timer_start_on_reload)
            timer_start(cpu_context.cycles);
        break;
    case 0xC:
        // Bit 0 acknowledges level 3, bit 1 level 2, bit 2 level 1.
        if (value & 1)
            irq_pending &= static_cast<uint8_t>(~irq_reset);
        if (value & 2)
            irq_pending &= static_cast<uint8_t>(~irq_raster_timer);
        if (value & 4)
            irq_pending &= static_cast<uint8_t>(~irq_vblank);
        update_interp_irq();
        break;
    default:
        break;
    }
}

int64_t timer_next_event()
{
    return timer_event_cycle;
}

void timer_fire()
{
    int64_t due = timer_event_cycle;
    timer_event_cycle = timer_none;
    if (video_regs.raster_timer_control & timer_irq_enable)
        irq_pending |= irq_raster_timer;
    // Restarting from the due cycle, not the current one, keeps a late call from adding drift to
    // the period.
    if (video_regs.raster_timer_control & timer_repeat)
        timer_start(due);
}

void video_vblank()
{
    irq_pending |= irq_vblank;
    if (!video_regs.anim_disable) {
        // A speed of n steps the counter every n + 1 counted blanks: 2 counts down 2, 1, 0, then
        // steps.
        if (video_regs.anim_countdown != 0) {
            video_regs.anim_countdown--;
        } else {
            video_regs.anim_countdown = video_regs.anim_speed;
            video_regs.anim_counter++;
        }
    }
    if (video_regs.raster_timer_control & timer_start_on_vblank)
        timer_start(cpu_context.cycles);
}

void video_reset()
{
    std::memset(vram, 0, sizeof vram);
    video_regs = {};
    video_regs.vram_modulo = 1;
    timer_event_cycle = timer_none;
    render_cache_invalidate();
}
