// The board's serial calendar chip: 4-bit commands, a 48-bit time register shifted out one bit
// at a time, and the TP pulse, all timed from `cycles`.
#pragma once

#include <cstdint>
#include <ctime>

struct calendar_state {
    uint32_t data_in;         // data bit of the last port write
    uint32_t prev_clk;        // clock bit of the last port write
    uint32_t prev_stb;        // strobe bit of the last port write
    uint8_t command_shift;    // 4-bit command shift register
    uint8_t current_command;  // command latched by the last strobe
    uint64_t time_shift;      // 48-bit time register, bit 0 shifted out first
    int64_t tp_half_period;   // half the TP period in 68000 clocks
};

extern calendar_state calendar;

void calendar_init();
void calendar_load_host_time();
void calendar_write_port(uint8_t value);
int calendar_tp();
int calendar_data_out();

// The 48-bit time register for a broken-down local time (BCD seconds to year).
uint64_t calendar_time_bits(const std::tm& local);
