// run_to_cycle, the frame's scanlines and the two resets on a tiny machine: a system ROM
// whose reset vector leads to a branch-to-self loop, run by the interpreter, with blank tiles
// and a silent sound ROM.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/cpu_context.h"
#include "core/memory_map.h"
#include "host/runtime.h"
#include "sound/sound.h"
#include "video/render.h"
#include "video/tiles.h"
#include "video/video_regs.h"

namespace {

class frame_loop : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static std::vector<uint8_t> program(0x100000);
        static std::vector<uint8_t> system(0x20000);
        auto put16 = [](uint8_t* p, uint16_t v) {
            p[0] = static_cast<uint8_t>(v >> 8);
            p[1] = static_cast<uint8_t>(v);
        };
        put16(&system[0], 0x0010);  // SSP 0x10F000
        put16(&system[2], 0xF000);
        put16(&system[4], 0x00C0);  // PC 0xC00400
        put16(&system[6], 0x0400);
        put16(&system[0x400], 0x60FE);  // bra.s *
        // At 0xC00500: the raster line counter read over and over into a trail in work RAM.
        const uint16_t trail[] = {0x41F9, 0x0010, 0x0000,  // lea $100000,a0
                                  0x30F9, 0x003C, 0x0006,  // move.w $3C0006,(a0)+
                                  0x60F8};                 // bra.s to the move
        for (size_t i = 0; i < std::size(trail); i++)
            put16(&system[0x500 + 2 * i], trail[i]);
        memory_map_config config = {program.data(), program.size(), system.data(), 1};
        memory_map_init(&config);
        static std::vector<uint8_t> blank(0x20000);
        video_init(blank.data(), 16 * sprite_tile_bytes, blank.data(), 16 * fix_tile_bytes, blank.data(),
                   blank.data());
        sound_init(blank.data(), blank.size(), blank.data(), nullptr, nullptr, 0);
        init_entry_tables(nullptr, 0, 1);
    }
    static void TearDownTestSuite() { video_free(); }

    void SetUp() override
    {
        machine_reset();
        ASSERT_EQ(cpu_context.pc, 0xC00400u);
    }

    // Arms the raster timer to fire at cycle, with the interrupt enabled; repeating every
    // 2 x (reload + 1) clocks when repeat is set.
    static void arm_timer(int64_t cycle, bool repeat, uint32_t reload = 0)
    {
        video_regs.raster_timer_control = timer_irq_enable | (repeat ? timer_repeat : 0);
        video_regs.raster_timer_reload = reload;
        timer_event_cycle = cycle;
        irq_pending = 0;
    }

    // The rows of frame_buffer that render_line has written (alpha 0xFF) since it was cleared.
    static int drawn_rows()
    {
        int rows = 0;
        for (int row = 0; row < screen_height; row++)
            rows += (frame_buffer[row * screen_width] >> 24) == 0xFF;
        return rows;
    }
};

TEST_F(frame_loop, machine_reset_starts_at_cycle_zero)
{
    run_to_cycle(5000);
    machine_reset();
    EXPECT_EQ(cpu_context.cycles, 0);
    EXPECT_EQ(frame_start_cycle, 0);
    EXPECT_EQ(irq_pending, 4);
    EXPECT_EQ(timer_next_event(), timer_none);
}

TEST_F(frame_loop, watchdog_reset_keeps_time_running)
{
    run_to_cycle(5000);
    int64_t now = cpu_context.cycles;
    cpu_context.pc = 0x123456;
    irq_pending = 3;
    watchdog_reset();
    EXPECT_EQ(cpu_context.cycles, now);
    EXPECT_EQ(frame_start_cycle, now);
    EXPECT_EQ(irq_pending, 4);
    EXPECT_EQ(cpu_context.pc, 0xC00400u);
    EXPECT_FALSE(watchdog_expired());
}

TEST_F(frame_loop, run_to_cycle_reaches_the_target)
{
    run_to_cycle(10000);
    EXPECT_GE(cpu_context.cycles, 10000);
    EXPECT_LT(cpu_context.cycles, 10010);  // one branch at most beyond it
}

TEST_F(frame_loop, events_on_the_way_fire_in_turn)
{
    arm_timer(5000, true, 999);  // 5,000, then every 2,000 clocks
    run_to_cycle(10000);
    EXPECT_TRUE(irq_pending & 2);
    EXPECT_EQ(timer_next_event(), 11000);  // 5,000, 7,000 and 9,000 have fired
}

TEST_F(frame_loop, a_reached_target_runs_and_fires_nothing)
{
    run_to_cycle(3000);
    int64_t now = cpu_context.cycles;
    arm_timer(now - 10, false);
    run_to_cycle(now);
    run_to_cycle(now - 100);
    EXPECT_EQ(cpu_context.cycles, now);
    EXPECT_EQ(irq_pending, 0);
    EXPECT_EQ(timer_next_event(), now - 10);
}

TEST_F(frame_loop, a_due_event_fires_before_the_run)
{
    run_to_cycle(3000);
    int64_t now = cpu_context.cycles;
    arm_timer(now - 10, false);
    run_to_cycle(now + 1);
    EXPECT_TRUE(irq_pending & 2);
    EXPECT_EQ(timer_next_event(), timer_none);
    EXPECT_GE(cpu_context.cycles, now + 1);
}

TEST_F(frame_loop, a_frame_keeps_to_the_grid_of_its_start)
{
    std::fill(std::begin(frame_buffer), std::end(frame_buffer), 0u);
    for (int64_t frame = 1; frame <= 3; frame++) {
        run_frame_lines();
        // The run to the frame's end stops at the next frame's start, whatever the runs
        // before it overshot.
        EXPECT_EQ(frame_start_cycle, frame * clocks_per_frame);
        EXPECT_GE(cpu_context.cycles, frame * clocks_per_frame);
        EXPECT_LT(cpu_context.cycles, frame * clocks_per_frame + 10);
    }
    EXPECT_EQ(drawn_rows(), screen_height);
    EXPECT_EQ(irq_pending, 4 | 1);  // the vertical blank, held while the mask is 7
}

TEST_F(frame_loop, the_last_scanline_counts_from_the_next_frame)
{
    cpu_context.pc = 0xC00500;
    run_frame_lines();
    // Scanline 262 reads as 0x0FE; scanline 263 already reads as the next frame's line 0
    // (0x100), never as 0x0FF, except at most at its very first clock.
    std::vector<uint32_t> lines;
    for (uint32_t at = 0; at < cpu_context.a[0] - 0x100000; at += 2)
        lines.push_back((read_pages[0x10][at] << 8 | read_pages[0x10][at + 1]) >> 7);
    ASSERT_GT(lines.size(), 5000u);
    EXPECT_EQ(lines.front(), 0x100u);
    EXPECT_GT(std::count(lines.begin(), lines.end(), 0x0FEu), 10);
    EXPECT_LE(std::count(lines.begin(), lines.end(), 0x0FFu), 1);
}

// A watchdog found expired at a scanline's start resets the machine there: the frame's later
// lines are neither run nor drawn, and the next frame counts from the reset.
TEST_F(frame_loop, a_watchdog_reset_ends_the_frame_at_its_line)
{
    struct row {
        int64_t deadline;
        int line;  // where it is found; 264: by the test after the frame's end
        int rows;  // rows drawn before it
    } rows[] = {
        {clocks_per_line * 16, 16, 0},
        {clocks_per_line * 16 + 10, 17, 1},
        {clocks_per_line * 100 + 10, 101, 85},
        {clocks_per_line * 263 + 10, 264, 224},
    };
    for (const row& r : rows) {
        machine_reset();
        std::fill(std::begin(frame_buffer), std::end(frame_buffer), 0u);
        watchdog_deadline = r.deadline;
        run_frame_lines();
        int64_t found = clocks_per_line * r.line;
        EXPECT_EQ(watchdog_deadline, INT64_MAX) << r.line;  // disarmed by the reset
        EXPECT_GE(cpu_context.cycles, found) << r.line;
        EXPECT_LT(cpu_context.cycles, found + 10) << r.line;
        EXPECT_EQ(frame_start_cycle, cpu_context.cycles) << r.line;
        EXPECT_EQ(irq_pending, 4) << r.line;
        EXPECT_EQ(drawn_rows(), r.rows) << r.line;
        int64_t reset_at = cpu_context.cycles;
        run_frame_lines();
        EXPECT_EQ(frame_start_cycle, reset_at + clocks_per_frame) << r.line;
    }
}

}  // namespace
