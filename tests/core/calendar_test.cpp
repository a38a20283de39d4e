// The calendar chip: time layout, command shifting and latching, the time read-out and the
// TP and one-second waves.
#include <gtest/gtest.h>

#include "core/calendar.h"
#include "core/cpu_context.h"

namespace {

constexpr uint8_t data_bit = 1, clk_bit = 2, stb_bit = 4;

// One bit clocked in: written with the clock low, then high.
void clock_bit(int bit)
{
    calendar_write_port(static_cast<uint8_t>(bit));
    calendar_write_port(static_cast<uint8_t>(bit | clk_bit));
}

// A 4-bit command, least significant bit first, then a strobe pulse.
void send_command(int command)
{
    for (int i = 0; i < 4; i++)
        clock_bit((command >> i) & 1);
    calendar_write_port(0);
    calendar_write_port(stb_bit);
    calendar_write_port(0);
}

std::tm sunday_afternoon()
{
    std::tm t{};
    t.tm_year = 125;  // 2025
    t.tm_mon = 2;     // March
    t.tm_mday = 9;
    t.tm_hour = 14;
    t.tm_min = 5;
    t.tm_sec = 37;
    t.tm_wday = 0;
    return t;
}

class calendar_test : public ::testing::Test {
protected:
    void SetUp() override
    {
        cpu_context.cycles = 0;
        calendar_init();
        calendar.time_shift = calendar_time_bits(sunday_afternoon());
    }
};

TEST_F(calendar_test, time_layout)
{
    EXPECT_EQ(calendar_time_bits(sunday_afternoon()), 0x253009140537u);
    std::tm t{};
    t.tm_year = 199;  // 2099-12-31 23:59:59, a Thursday
    t.tm_mon = 11;
    t.tm_mday = 31;
    t.tm_hour = 23;
    t.tm_min = 59;
    t.tm_sec = 59;
    t.tm_wday = 4;
    EXPECT_EQ(calendar_time_bits(t), 0x99C431235959u);
}

TEST_F(calendar_test, host_time_is_loaded_at_init)
{
    calendar_init();
    const uint64_t bits = calendar.time_shift;
    EXPECT_EQ(bits >> 48, 0u);
    EXPECT_LE(bits & 0xFF, 0x59u);
    const uint64_t month = (bits >> 36) & 0xF;
    EXPECT_GE(month, 1u);
    EXPECT_LE(month, 12u);
}

TEST_F(calendar_test, command_one_shifts_time_out_least_significant_first)
{
    send_command(1);
    EXPECT_EQ(calendar.current_command, 1);
    uint64_t read = 0;
    for (int i = 0; i < 48; i++) {
        read |= static_cast<uint64_t>(calendar_data_out()) << i;
        clock_bit(i % 3 == 0);  // shift in a pattern at the top
    }
    EXPECT_EQ(read, 0x253009140537u);
    uint64_t pattern = 0;
    for (int i = 0; i < 48; i++)
        pattern |= static_cast<uint64_t>(i % 3 == 0) << i;
    EXPECT_EQ(calendar.time_shift, pattern);

    send_command(3);  // reload the host time, discarding what was shifted in
    EXPECT_EQ(calendar.current_command, 3);
    EXPECT_NE(calendar.time_shift, pattern);
}

TEST_F(calendar_test, only_rising_edges_count)
{
    calendar_write_port(clk_bit | data_bit);
    calendar_write_port(clk_bit);  // clock still high: no shift
    calendar_write_port(clk_bit | data_bit);
    EXPECT_EQ(calendar.command_shift, 0x8);
    calendar_write_port(stb_bit);
    EXPECT_EQ(calendar.current_command, 8);
    calendar.command_shift = 4;
    calendar_write_port(stb_bit);  // strobe still high: nothing latched
    EXPECT_EQ(calendar.current_command, 8);
}

TEST_F(calendar_test, clock_edge_is_handled_before_strobe_edge_in_one_write)
{
    clock_bit(0);
    clock_bit(0);
    clock_bit(0);
    calendar_write_port(0);
    calendar_write_port(data_bit | clk_bit | stb_bit);  // the fourth bit and the strobe at once
    EXPECT_EQ(calendar.current_command, 8);
    EXPECT_EQ(calendar.tp_half_period, 6000000);
}

TEST_F(calendar_test, time_shifts_only_under_the_command_latched_before)
{
    // Latch 1 and clock in the same write: the time register does not move on that edge,
    // because command 1 was not current before it.
    clock_bit(1);
    clock_bit(0);
    clock_bit(0);
    calendar_write_port(0);
    const uint64_t before = calendar.time_shift;
    calendar_write_port(clk_bit | stb_bit);
    EXPECT_EQ(calendar.current_command, 1);
    EXPECT_EQ(calendar.time_shift, before);
}

TEST_F(calendar_test, tp_periods)
{
    struct tp_case {
        int command;
        int64_t half_period;
    };
    const tp_case cases[] = {
        {4, 93750},   {5, 23437},    {6, 2929},       {7, 1464},
        {8, 6000000}, {9, 60000000}, {10, 180000000}, {11, 360000000},
    };
    for (const tp_case& c : cases) {
        calendar_init();
        send_command(c.command);
        EXPECT_EQ(calendar.tp_half_period, c.half_period) << c.command;
        cpu_context.cycles = c.half_period - 1;
        EXPECT_EQ(calendar_tp(), 0) << c.command;
        cpu_context.cycles = c.half_period;
        EXPECT_EQ(calendar_tp(), 1) << c.command;
        cpu_context.cycles = 2 * c.half_period;
        EXPECT_EQ(calendar_tp(), 0) << c.command;
    }
}

TEST_F(calendar_test, start_up_tp_and_one_second_data_wave)
{
    EXPECT_EQ(calendar.tp_half_period, 93750);
    cpu_context.cycles = 93750;
    EXPECT_EQ(calendar_tp(), 1);
    cpu_context.cycles = 5999999;
    EXPECT_EQ(calendar_data_out(), 0);
    cpu_context.cycles = 6000000;
    EXPECT_EQ(calendar_data_out(), 1);
    cpu_context.cycles = 11999999;
    EXPECT_EQ(calendar_data_out(), 1);
    cpu_context.cycles = 12000000;
    EXPECT_EQ(calendar_data_out(), 0);
}

TEST_F(calendar_test, inert_commands_only_latch)
{
    for (int command : {0, 2, 12, 13, 14, 15}) {
        calendar_init();
        calendar.time_shift = 0x123456789ABCu;
        send_command(command);
        EXPECT_EQ(calendar.current_command, command);
        EXPECT_EQ(calendar.time_shift, 0x123456789ABCu) << command;
        EXPECT_EQ(calendar.tp_half_period, 93750) << command;
    }
}

}  // namespace
