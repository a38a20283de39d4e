// tile_formats.cpp - the video chip's planar tile formats and the demo's shrink table.
#include "tool/tile_formats.h"

void put_sprite_tile(std::vector<uint8_t>& region, uint32_t t, const sprite_tile& pixels)
{
    static const int plane_byte[4] = {0, 2, 1, 3};  // byte offset holding value bit 0..3
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++) {
            size_t o = size_t(128) * t + (x < 8 ? 64 : 0) + 4 * y;
            int k = x & 7;
            for (int bit = 0; bit < 4; bit++)
                if ((pixels[y][x] >> bit) & 1)
                    region[o + plane_byte[bit]] |= uint8_t(1 << k);
        }
}

void put_fix_tile(std::vector<uint8_t>& rom, uint32_t t, const fix_tile& pixels)
{
    static const int column_byte[4] = {16, 24, 0, 8};  // for pixels 0-1, 2-3, 4-5, 6-7
    for (int y = 0; y < 8; y++)
        for (int x = 0; x < 8; x++) {
            uint8_t& b = rom[size_t(32) * t + column_byte[x / 2] + y];
            b |= uint8_t((pixels[y][x] & 15) << (x & 1 ? 4 : 0));
        }
}

// Vertical shrink V shows a full 16-tile column in V + 1 lines: line i <= V takes source line
// s = i x 256 / (V + 1), stored as slot (s >> 4) and row (s & 15); the lines beyond V point at
// slot 15 row 15, which the demo keeps blank. V = 255 is the identity.
std::vector<uint8_t> shrink_table()
{
    std::vector<uint8_t> table(65536);
    for (unsigned v = 0; v < 256; v++)
        for (unsigned i = 0; i < 256; i++)
            table[v * 256 + i] = i <= v ? uint8_t(i * 256 / (v + 1)) : 0xFF;
    return table;
}
