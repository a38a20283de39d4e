// Tile caches: the planar sprite and fix ROMs decoded once at start-up to one byte per pixel
// (0-15, row-major), the copy of the shrink table and the fix tile source switch.
#pragma once

#include <cstdint>

#include "core/machine.h"

inline constexpr uint32_t sprite_tile_bytes = 128;   // planar, in the ROM
inline constexpr uint32_t sprite_tile_pixels = 256;  // 16 x 16, decoded
inline constexpr uint32_t fix_tile_bytes = 32;
inline constexpr uint32_t fix_tile_pixels = 64;       // 8 x 8
inline constexpr uint32_t shrink_table_size = 65536;  // the shrink ROM ("kzt.kzt"), copied whole

extern uint8_t* sprite_tiles;  // pixel (x, y) of tile t at 256 t + 16 y + x
extern uint32_t sprite_tile_count;
extern uint32_t sprite_tile_mask;  // next power of two at or above the count, minus 1
extern uint8_t* game_fix_tiles;    // pixel (x, y) of tile t at 64 t + 8 y + x
extern uint64_t game_fix_count;
extern uint8_t* board_fix_tiles;                 // 4,096 tiles
extern uint8_t shrink_table[shrink_table_size];  // vertical shrink x 256 + line
extern int32_t fix_source;                       // non-zero: board set, 0: the game's set

// Decodes everything from the ROM images (keeping no pointer to them) and sets both palette
// banks' converted colours to the conversion of 0x0000.
void video_init(const uint8_t* sprite_region, uint64_t sprite_region_size, const uint8_t* game_fix_rom,
                uint64_t game_fix_rom_size, const uint8_t* board_fix_rom, const uint8_t* shrink_rom);

// Allocates (size / 32) x 64 bytes and decodes size / 32 fix tiles into it.
uint8_t* decode_fix_tiles(const uint8_t* rom, uint64_t size);

void fix_select(int32_t value);  // 1: board set, 0: the game's set
void video_free();               // releases the three caches
