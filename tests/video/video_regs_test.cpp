/*
 * Tests the video register block through its port: video memory access, the line counter, the
 * raster timer, auto-animation and interrupt acknowledge. SetUp() resets the fake machine and the
 * registers, the small helpers write one register each, and the checks read the global state. No
 * frame loop runs here: tests set cpu_context.cycles by hand and call timer_fire() or
 * video_vblank() themselves. A timer start is due 2 * reload + 2 clocks after the moment it counts
 * from.
 */
#include <gtest/gtest.h>

#include "core/cpu_context.h"
#include "core/machine.h"
#include "tests/video/fake_machine.h"
#include "video/video_regs.h"

namespace {

constexpr uint32_t port = 0x3C0000;

class video_registers : public testing::Test {
protected:
    // Both resets are needed: video_reset() leaves irq_pending alone, so clearing it falls to the
    // fake machine.
    void SetUp() override
    {
        reset_fake_machine();
        video_reset();
    }
    static void set_address(uint16_t a) { video_reg_write(port + 0x0, a); }
    static void write_data(uint16_t v) { video_reg_write(port + 0x2, v); }
    static void set_modulo(uint16_t m) { video_reg_write(port + 0x4, m); }
    static void write_mode(uint16_t m) { video_reg_write(port + 0x6, m); }
    // The low half must be written last. With mode bit 5 set, that write starts the timer, and it
    // has to find the complete 32-bit value.
    static void write_reload(uint32_t r)
    {
        video_reg_write(port + 0x8, static_cast<uint16_t>(r >> 16));
        video_reg_write(port + 0xA, static_cast<uint16_t>(r));
    }
    static void acknowledge(uint16_t bits) { video_reg_write(port + 0xC, bits); }
};

TEST_F(video_registers, reset_state)
{
    // Everything the reset should clear is made non-zero first, including a scheduled timer event,
    // so that a field it missed would show.
    vram[0x1234] = 7;
    vram[0x87FF] = 8;
    set_address(0x8123);
    set_modulo(0x20);
    write_mode(0x0020);
    write_reload(0x00010000);  // scheduled
    ASSERT_NE(timer_event_cycle, timer_none);
    write_mode(0xFFF8);  // speed 0xFF, animation off, every control bit
    video_regs.anim_countdown = 5;
    video_regs.anim_counter = 9;
    irq_pending = 7;
    video_reset();
    EXPECT_EQ(vram[0x1234], 0);
    EXPECT_EQ(vram[0x87FF], 0);
    EXPECT_EQ(video_regs.vram_address, 0);
    EXPECT_EQ(video_regs.vram_modulo, 1);
    EXPECT_EQ(video_regs.anim_speed, 0);
    EXPECT_EQ(video_regs.anim_countdown, 0);
    EXPECT_EQ(video_regs.anim_disable, 0);
    EXPECT_EQ(video_regs.anim_counter, 0);
    EXPECT_EQ(video_regs.raster_timer_control, 0);
    EXPECT_EQ(video_regs.raster_timer_reload, 0u);
    EXPECT_EQ(timer_event_cycle, timer_none);
    EXPECT_EQ(timer_next_event(), INT64_MAX);
    EXPECT_EQ(irq_pending, 7);  // the callers set the interrupt lines
}

TEST_F(video_registers, data_writes_advance_by_the_modulo_with_folding)
{
    // The modulo is added to the low 15 bits and bit 15 of the address is kept, so 0xFFFF acts as
    // -1: 0x1000 goes to 0x0FFF. Above 0x8000 there are only 0x800 words, so 0x9234 stores at
    // 0x8234. Folding affects the store alone, and the register keeps the unfolded address.
    const struct {
        uint16_t address, modulo, next;
        uint32_t stored_at;
    } cases[] = {
        {0x0000, 1, 0x0001, 0x0000},
        {0x7000, 0x20, 0x7020, 0x7000},  // fix map: next column, same row
        {0x7FFF, 1, 0x0000, 0x7FFF},     // carry out of bit 14 dropped, bit 15 kept clear
        {0xFFFF, 1, 0x8000, 0x87FF},     // bit 15 kept set
        {0x87FF, 1, 0x8800, 0x87FF},
        {0x8800, 1, 0x8801, 0x8000},  // folded: 0x8800 is word 0x8000
        {0x9234, 0, 0x9234, 0x8234},  // modulo 0 stays put
        {0x1000, 0xFFFF, 0x0FFF, 0x1000},
        {0x8000, 0x8000, 0x8000, 0x8000},  // modulo bit 15 never reaches the address
    };
    for (auto c : cases) {
        video_reset();
        set_address(c.address);
        set_modulo(c.modulo);
        write_data(0xBEEF);
        EXPECT_EQ(vram[c.stored_at], 0xBEEF) << std::hex << c.address;
        EXPECT_EQ(video_regs.vram_address, c.next) << std::hex << c.address;
    }
}

TEST_F(video_registers, modulo_zero_writes_one_word_repeatedly)
{
    set_address(0x0100);
    set_modulo(0);
    for (uint16_t v = 1; v <= 3; v++)
        write_data(v);
    EXPECT_EQ(vram[0x0100], 3);
    EXPECT_EQ(vram[0x0101], 0);
}

TEST_F(video_registers, reads_do_not_advance_and_decode_bits_2_to_1)
{
    set_address(0x0040);
    write_data(0x1111);
    write_data(0x2222);
    set_address(0x0040);
    // If a read advanced the address, the next one would come from 0x0045, which holds 0.
    set_modulo(0x0005);
    // Reads ignore bit 3 of the offset, so 0x8 and 0xA return the data word just as 0x0 and 0x2
    // do.
    for (uint32_t offset : {0x0u, 0x2u, 0x8u, 0xAu, 0x2u})
        EXPECT_EQ(video_reg_read(port + offset), 0x1111) << offset;
    EXPECT_EQ(video_regs.vram_address, 0x0040);
    EXPECT_EQ(video_reg_read(port + 0x4), 0x0005);
    EXPECT_EQ(video_reg_read(port + 0xC), 0x0005);
    EXPECT_EQ(video_reg_read(port + 0x6), 0x8000);  // line 0
    EXPECT_EQ(video_reg_read(port + 0xE), 0x8000);
}

TEST_F(video_registers, the_block_repeats_every_16_bytes)
{
    // Only the low four bits of the address choose the register: 0x3DFFF0 ends in 0 and 0x3C1232
    // in 2.
    video_reg_write(0x3DFFF0, 0x0200);  // address
    video_reg_write(0x3C1232, 0x4321);  // data
    EXPECT_EQ(vram[0x0200], 0x4321);
    video_reg_write(0x3C0010, 0x0200);
    EXPECT_EQ(video_reg_read(0x3D0002), 0x4321);
    video_reg_write(0x3C00EE, 0xFFFF);  // offset 0xE: ignored
    EXPECT_EQ(video_regs.anim_speed, 0);
    EXPECT_EQ(video_regs.raster_timer_control, 0);
}

TEST_F(video_registers, line_counter_at_every_boundary)
{
    const struct {
        int64_t clocks;  // cycles - frame_start_cycle
        uint16_t word;
    } cases[] = {
        {0, 0x8000},         {767, 0x8000},           {768, 0x8080},
        {768 * 16, 0x8800},  {768 * 240, 0xF800},     {768 * 240 + 574, 0xF800},
        {768 * 255, 0xFF80}, {768 * 256 - 1, 0xFF80}, {768 * 256, 0x7C00},
        {768 * 263, 0x7F80}, {768 * 264 - 1, 0x7F80}, {-1, 0x8000},
        {-767, 0x8000},      {-768, 0x7F80},  // during line 263
    };
    // The second start shows that only the distance from frame_start_cycle matters, not the
    // absolute cycle.
    for (int64_t start : {int64_t{0}, int64_t{5'000'000}}) {
        for (auto c : cases) {
            frame_start_cycle = start;
            cpu_context.cycles = start + c.clocks;
            EXPECT_EQ(video_reg_read(port + 0x6), c.word) << c.clocks;
        }
    }
}

TEST_F(video_registers, line_counter_carries_the_animation_counter_low_bits)
{
    video_regs.anim_counter = 0xFD;
    cpu_context.cycles = 768 * 16;
    EXPECT_EQ(video_reg_read(port + 0x6), 0x8805);
}

TEST_F(video_registers, mode_write_sets_speed_disable_and_control_only)
{
    video_regs.anim_countdown = 3;
    video_regs.anim_counter = 4;
    write_reload(100);
    write_mode(0x2000);  // start from the reload write...
    write_reload(100);   // ...so that an event is scheduled
    int64_t event = timer_event_cycle;
    // The high byte is the speed, bit 3 disables animation and bits 4-7 are the timer control.
    // Bits 0-2 are set here too and must leave no trace.
    write_mode(0xABFF);
    EXPECT_EQ(video_regs.anim_speed, 0xAB);
    EXPECT_EQ(video_regs.anim_disable, 1);
    EXPECT_EQ(video_regs.raster_timer_control, 0xF0);
    EXPECT_EQ(video_regs.anim_countdown, 3);
    EXPECT_EQ(video_regs.anim_counter, 4);
    EXPECT_EQ(video_regs.raster_timer_reload, 100u);
    EXPECT_EQ(timer_event_cycle, event);
    write_mode(0x0000);
    EXPECT_EQ(video_regs.anim_disable, 0);
    EXPECT_EQ(timer_event_cycle, event);
}

TEST_F(video_registers, reload_halves)
{
    video_reg_write(port + 0x8, 0x1234);
    EXPECT_EQ(video_regs.raster_timer_reload, 0x12340000u);
    video_reg_write(port + 0xA, 0x5678);
    EXPECT_EQ(video_regs.raster_timer_reload, 0x12345678u);
    // Each half replaces only its own 16 bits, so 0x5678 from the earlier write stays.
    video_reg_write(port + 0x8, 0xFFFF);
    EXPECT_EQ(video_regs.raster_timer_reload, 0xFFFF5678u);
    EXPECT_EQ(timer_event_cycle, timer_none);  // bit 5 clear: nothing starts
    EXPECT_TRUE(cut_timeslice_calls.empty());
}

TEST_F(video_registers, reload_write_with_bit_5_schedules_and_cuts_the_slice)
{
    cpu_context.cycles = 1000;
    cpu_context.cycle_target = 5000;
    write_mode(0x0020);
    write_reload(99);
    // The event is due at 1000 + 198 + 2 = 1200. The CPU's target drops from 5000 to that cycle,
    // so it stops in time for the event. The two halves cut the slice only once.
    EXPECT_EQ(timer_event_cycle, 1000 + 2 * 99 + 2);
    ASSERT_EQ(cut_timeslice_calls.size(), 1u);
    EXPECT_EQ(cut_timeslice_calls[0], 1200);
    EXPECT_EQ(cpu_context.cycle_target, 1200);

    // A new start replaces the pending event; all ones makes the timer idle.
    cpu_context.cycles = 1100;
    write_reload(0x10000);
    EXPECT_EQ(timer_event_cycle, 1100 + 2 * 0x10000 + 2);
    write_reload(0xFFFFFFFF);
    EXPECT_EQ(timer_event_cycle, timer_none);

    // Bit 5 clear: the reload is stored, a scheduled event stays.
    write_reload(10);
    int64_t event = timer_event_cycle;
    write_mode(0x0000);
    write_reload(500);
    EXPECT_EQ(video_regs.raster_timer_reload, 500u);
    EXPECT_EQ(timer_event_cycle, event);
}

TEST_F(video_registers, the_largest_reload_below_all_ones_uses_unsigned_64_bit_arithmetic)
{
    // The sum is 8,589,934,597, which does not fit in 32 bits. 0xFFFFFFFE is the longest delay
    // that still runs, since all ones means idle.
    cpu_context.cycles = 7;
    write_mode(0x0020);
    write_reload(0xFFFFFFFE);
    EXPECT_EQ(timer_event_cycle, 7 + 2 * int64_t{0xFFFFFFFE} + 2);
}

TEST_F(video_registers, firing_follows_the_state_table)
{
    const struct {
        // Bit 0x10 raises the interrupt and bit 0x80 repeats the timer. With reload 10 the next
        // event is 1000 + 20 + 2 = 1022.
        uint16_t mode;  // control bits at the moment of firing
        uint32_t reload;
        uint8_t irq;   // irq_pending after the firing
        int64_t next;  // next event after a firing due at 1000
    } cases[] = {
        {0x0000, 10, 0, timer_none}, {0x0010, 10, 2, timer_none},
        {0x0080, 10, 0, 1000 + 22},  // repeat without the interrupt
        {0x0090, 10, 2, 1000 + 22},  {0x0090, 0xFFFFFFFF, 2, timer_none},
        {0x00F0, 0, 2, 1002},
    };
    for (auto c : cases) {
        // A full SetUp() is needed for each case, because irq_pending would otherwise carry over
        // from the previous one.
        SetUp();
        // Starting at 984 with reload 7 puts the event exactly at 1000.
        cpu_context.cycles = 1000 - 2 * 7 - 2;
        write_mode(0x0020);
        write_reload(7);
        ASSERT_EQ(timer_event_cycle, 1000);
        // Stored directly because a port write with bit 5 set would start the timer again and move
        // the pending event. The mode write that follows does not touch the event.
        video_regs.raster_timer_reload = c.reload;
        write_mode(c.mode);
        cpu_context.cycles = 1350;  // the frame loop is late: the period still counts from 1000
        timer_fire();
        EXPECT_EQ(irq_pending, c.irq) << std::hex << c.mode;
        EXPECT_EQ(timer_event_cycle, c.next) << std::hex << c.mode;
    }
}

TEST_F(video_registers, reload_zero_fires_every_two_clocks_and_raises_once)
{
    write_mode(0x00B0);  // interrupt, start on reload write, repeat
    write_reload(0);
    EXPECT_EQ(timer_event_cycle, 2);
    cpu_context.cycles = 9;
    int firings = 0;
    // Late firings are caught up one by one. Each call moves the event 2 clocks on from when it
    // was due, not from the current cycle 9, so the loop ends at 10. irq_pending is a set of bits,
    // so four firings leave the same value as one.
    while (cpu_context.cycles >= timer_next_event()) {
        timer_fire();
        firings++;
    }
    EXPECT_EQ(firings, 4);  // due at 2, 4, 6, 8
    EXPECT_EQ(timer_event_cycle, 10);
    EXPECT_EQ(irq_pending, 2);
}

TEST_F(video_registers, vblank_raises_level_1_and_may_start_the_timer)
{
    irq_pending = 4;
    cpu_context.cycles = 184894;
    video_vblank();
    EXPECT_EQ(irq_pending, 5);
    EXPECT_EQ(timer_event_cycle, timer_none);

    // Bit 0x40 makes the vertical blank start the timer, while the reload write alone does not.
    // Reload 383 gives 2 * 383 + 2 = 768 clocks, one line.
    write_mode(0x0040);
    write_reload(383);
    EXPECT_EQ(timer_event_cycle, timer_none);  // bit 5 clear
    video_vblank();
    EXPECT_EQ(timer_event_cycle, 184894 + 768);
    ASSERT_FALSE(cut_timeslice_calls.empty());
    EXPECT_EQ(cut_timeslice_calls.back(), 184894 + 768);

    // With all ones loaded, the start at vertical blank cancels the event still pending from the
    // last one.
    write_reload(0xFFFFFFFF);
    video_vblank();
    EXPECT_EQ(timer_event_cycle, timer_none);

    // Disabling auto-animation does not stop the vertical blank from starting the timer.
    write_mode(0x0048);
    write_reload(9);
    cpu_context.cycles = 400000;
    uint8_t counter = video_regs.anim_counter;
    video_vblank();
    EXPECT_EQ(timer_event_cycle, 400000 + 20);
    EXPECT_EQ(video_regs.anim_counter, counter);
}

TEST_F(video_registers, vblank_steps_auto_animation)
{
    // Speed n steps the counter once every n + 1 vertical blanks, beginning with the first. Speed
    // 3 steps at blanks 1, 5 and 9, which makes 3 after 12. Speed 0xFF steps at 1 and 257. The
    // counter is 8 bits wide and wraps, so 300 steps leave 44.
    const struct {
        uint16_t mode;
        int vblanks;
        uint8_t counter;
    } cases[] = {
        {0x0000, 10, 10},  // every vertical blank
        {0x0008, 10, 0},   // disabled
        {0x0300, 12, 3},   // every 4th: the first step is at once (countdown 0)
        {0xFF00, 256, 1}, {0xFF00, 257, 2}, {0x0000, 300, 300 & 0xFF},
    };
    for (auto c : cases) {
        video_reset();
        write_mode(c.mode);
        for (int i = 0; i < c.vblanks; i++)
            video_vblank();
        EXPECT_EQ(video_regs.anim_counter, c.counter) << std::hex << c.mode << " " << c.vblanks;
    }
}

TEST_F(video_registers, acknowledge_clears_lines_and_tells_the_interpreter)
{
    // The bits run opposite to irq_pending: bit 0 clears line value 4, bit 1 clears 2 and bit 2
    // clears 1. 0x0005 therefore leaves 2. The higher bits have no effect.
    const struct {
        uint16_t value;
        uint8_t left;  // of all three lines pending
    } cases[] = {
        {0x0000, 7}, {0x0001, 3}, {0x0002, 5}, {0x0004, 6}, {0x0007, 0}, {0xFFF8, 7}, {0x0005, 2},
    };
    for (auto c : cases) {
        irq_pending = 7;
        int calls = update_interp_irq_calls;
        acknowledge(c.value);
        EXPECT_EQ(irq_pending, c.left) << c.value;
        // The interpreter is told once for each write, even when the value clears nothing.
        EXPECT_EQ(update_interp_irq_calls, calls + 1);
    }
}

}  // namespace
