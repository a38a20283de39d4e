// tile_formats.h - the video chip's planar tile formats and its shrink table, as the demo
// ROM set writes them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tool/art.h"

// Sprite tile t: 128 bytes at 128 t of the sprite region (the interleaved image of a file pair:
// first file at even offsets, second at odd). The right half (columns 8-15) comes first, then
// the left half; each half has four bytes a row, one bit plane each, bit k = column k of the
// half: the bytes hold value bits 0, 2, 1, 3 in that order.
void put_sprite_tile(std::vector<uint8_t>& region, uint32_t t, const sprite_tile& pixels);

// Fix tile t: 32 bytes at 32 t; row y is the bytes 16 + y (pixels 0, 1), 24 + y (2, 3),
// y (4, 5) and 8 + y (6, 7), the left pixel of each pair in the low nibble.
void put_fix_tile(std::vector<uint8_t>& rom, uint32_t t, const fix_tile& pixels);

// The 64 KB shrink table: entry V x 256 + i for vertical shrink V and line i.
std::vector<uint8_t> shrink_table();
