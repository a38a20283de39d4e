// Palette RAM: two banks of 4,096 colour words, one visible at a time, with every colour also
// kept converted to a 0xAARRGGBB pixel so that drawing is a single table lookup.
#pragma once

#include <cstdint>

inline constexpr int palette_entries = 4096;  // a bank: 256 palettes of 16 colours
inline constexpr int backdrop_entry = palette_entries - 1;

extern uint16_t palette_ram[2][palette_entries];   // raw words, host byte order
extern uint32_t palette_argb[2][palette_entries];  // converted copy, entry for entry
extern uint32_t palette_bank;                      // the visible bank, 0 or 1

// The colour word as a 0xAARRGGBB pixel (alpha always 0xFF).
uint32_t palette_convert(uint16_t word);

// Word accesses from the 68000 (0x400000-0x7FFFFF); address bits 12-1 pick the entry.
uint16_t palette_read(uint32_t address);
void palette_write(uint32_t address, uint16_t word);

// The system latch and the resets: bank = value & 1.
void palette_select_bank(uint32_t value);
