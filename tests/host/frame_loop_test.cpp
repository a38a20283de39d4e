// run_to_cycle and the two resets on a tiny machine: a system ROM whose reset vector leads
// to a branch-to-self loop, run by the interpreter.
#include <gtest/gtest.h>

#include <vector>

#include "core/cpu_context.h"
#include "core/memory_map.h"
#include "host/runtime.h"
#include "video/video_regs.h"

namespace {

class frame_loop : public testing::Test {
protected:
    static void SetUpTestSuite() {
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
        memory_map_config config = {program.data(), program.size(), system.data(), 1};
        memory_map_init(&config);
        init_entry_tables(nullptr, 0, 1);
    }

    void SetUp() override {
        machine_reset();
        ASSERT_EQ(cpu_context.pc, 0xC00400u);
    }

    // Arms the raster timer to fire at cycle, with the interrupt enabled; repeating every
    // 2 x (reload + 1) clocks when repeat is set.
    static void arm_timer(int64_t cycle, bool repeat, uint32_t reload = 0) {
        video_regs.raster_timer_control = timer_irq_enable | (repeat ? timer_repeat : 0);
        video_regs.raster_timer_reload = reload;
        timer_event_cycle = cycle;
        irq_pending = 0;
    }
};

TEST_F(frame_loop, machine_reset_starts_at_cycle_zero) {
    run_to_cycle(5000);
    machine_reset();
    EXPECT_EQ(cpu_context.cycles, 0);
    EXPECT_EQ(frame_start_cycle, 0);
    EXPECT_EQ(irq_pending, 4);
    EXPECT_EQ(timer_next_event(), timer_none);
}

TEST_F(frame_loop, watchdog_reset_keeps_time_running) {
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

TEST_F(frame_loop, run_to_cycle_reaches_the_target) {
    run_to_cycle(10000);
    EXPECT_GE(cpu_context.cycles, 10000);
    EXPECT_LT(cpu_context.cycles, 10010);  // one branch at most beyond it
}

TEST_F(frame_loop, events_on_the_way_fire_in_turn) {
    arm_timer(5000, true, 999);  // 5,000, then every 2,000 clocks
    run_to_cycle(10000);
    EXPECT_TRUE(irq_pending & 2);
    EXPECT_EQ(timer_next_event(), 11000);  // 5,000, 7,000 and 9,000 have fired
}

TEST_F(frame_loop, a_reached_target_runs_and_fires_nothing) {
    run_to_cycle(3000);
    int64_t now = cpu_context.cycles;
    arm_timer(now - 10, false);
    run_to_cycle(now);
    run_to_cycle(now - 100);
    EXPECT_EQ(cpu_context.cycles, now);
    EXPECT_EQ(irq_pending, 0);
    EXPECT_EQ(timer_next_event(), now - 10);
}

TEST_F(frame_loop, a_due_event_fires_before_the_run) {
    run_to_cycle(3000);
    int64_t now = cpu_context.cycles;
    arm_timer(now - 10, false);
    run_to_cycle(now + 1);
    EXPECT_TRUE(irq_pending & 2);
    EXPECT_EQ(timer_next_event(), timer_none);
    EXPECT_GE(cpu_context.cycles, now + 1);
}

}  // namespace
