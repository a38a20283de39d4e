// The byte-wide I/O area at 0x300000-0x3BFFFF: inputs, sound latches, watchdog kick, calendar
// port and the system latches.
#pragma once

#include <cstdint>

// Filled once a frame by the host. Button bits: 0 up, 1 down, 2 left, 3 right, 4-7 A-D (set =
// held); the other bytes are 0 = released, non-zero = held.
struct input_state {
    uint8_t p1_buttons;
    uint8_t p2_buttons;
    uint8_t p1_start;
    uint8_t p2_start;
    uint8_t p1_select;
    uint8_t p2_select;
    uint8_t coin1;
    uint8_t coin2;
    uint8_t service;
    uint8_t test;
};

extern input_state input_latch;
extern uint32_t arcade_board;

void io_init(uint32_t board);
void io_set_inputs(const input_state* inputs);
uint8_t io_read_byte(uint32_t address);
void io_write_byte(uint32_t address, uint8_t value);
