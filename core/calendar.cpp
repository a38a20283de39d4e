// The serial calendar chip. Commands arrive least significant bit first on clock edges and are
// latched on strobe edges; command 1 shifts the time register out through the data output.
#include "core/calendar.h"

#include "core/cpu_context.h"

// Emulates a serial clock chip from one global state. Port writes shift bits in and latch
// commands; the outputs are computed when read, from that state and the CPU's cycle count, so
// nothing needs ticking. calendar_init must come first, because calendar_tp divides by a half
// period that is zero until then.
calendar_state calendar;

namespace {

constexpr int64_t clock_hz = 12000000;

// TP frequencies in Hz for commands 4-7, TP periods in seconds for commands 8-11.
constexpr uint32_t tp_setting[16] = {0, 0, 0, 0, 64, 256, 2048, 4096, 1, 10, 30, 60, 0, 0, 0, 0};

uint64_t bcd(int value)
{
    return static_cast<uint64_t>(value / 10 << 4 | value % 10);
}

}  // namespace

uint64_t calendar_time_bits(const std::tm& t)
{
    // The month stays binary, so December is 0xC, while year 2024 (tm_year 124) packs as 0x24.
    return bcd(t.tm_sec) | bcd(t.tm_min) << 8 | bcd(t.tm_hour) << 16 | bcd(t.tm_mday) << 24 |
           static_cast<uint64_t>(t.tm_wday) << 32 | static_cast<uint64_t>(t.tm_mon + 1) << 36 |
           bcd(t.tm_year % 100) << 40;
}

void calendar_load_host_time()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    calendar.time_shift = calendar_time_bits(local);
}

void calendar_init()
{
    calendar = calendar_state{};
    calendar.tp_half_period = clock_hz / 64 / 2;
    calendar_load_host_time();
}

void calendar_write_port(uint8_t value)
{
    calendar.data_in = value & 1;
    const uint32_t clk = (value >> 1) & 1;
    const uint32_t stb = (value >> 2) & 1;

    if (clk && !calendar.prev_clk) {
        // Each bit enters at bit 3 and moves down, so after four clocks the first one sent is bit
        // 0.
        calendar.command_shift = static_cast<uint8_t>(calendar.data_in << 3 | calendar.command_shift >> 1);
        if (calendar.current_command == 1)
            calendar.time_shift = static_cast<uint64_t>(calendar.data_in) << 47 | calendar.time_shift >> 1;
    }

    // Tested after the clock edge, so a write raising both lines shifts its bit in before the
    // command is latched.
    if (stb && !calendar.prev_stb) {
        const uint8_t command = calendar.command_shift & 0xF;
        // Commands outside 4-11 leave the pulse rate alone; command 4 gives 12000000 / 64 / 2 =
        // 93750 clocks.
        calendar.current_command = command;
        if (command == 3)
            calendar_load_host_time();
        else if (command >= 4 && command <= 7)
            calendar.tp_half_period = clock_hz / tp_setting[command] / 2;
        else if (command >= 8 && command <= 11)
            calendar.tp_half_period = static_cast<int64_t>(tp_setting[command]) * (clock_hz / 2);
    }

    calendar.prev_clk = clk;
    calendar.prev_stb = stb;
}

int calendar_tp()
{
    return static_cast<int>((cpu_context.cycles / calendar.tp_half_period) & 1);
}

int calendar_data_out()
{
    if (calendar.current_command == 1)
        return static_cast<int>(calendar.time_shift & 1);
    // Otherwise a 1 Hz square wave, changing level every 6000000 clocks.
    return static_cast<int>((cpu_context.cycles / (clock_hz / 2)) & 1);
}
