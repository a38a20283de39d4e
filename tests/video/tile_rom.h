// Builds planar tile ROM images from pixels, the inverse of the decoders, for tests.
#pragma once

#include <cstdint>
#include <vector>

// pixels: 256 values (x + 16 y) per tile.
inline std::vector<uint8_t> encode_sprite_tiles(const std::vector<uint8_t>& pixels)
{
    std::vector<uint8_t> rom(pixels.size() / 2);
    static constexpr int plane_byte[4] = {0, 2, 1, 3};  // value bit b lives in byte plane_byte[b]
    for (size_t t = 0; t < pixels.size() / 256; t++)
        for (int y = 0; y < 16; y++)
            for (int x = 0; x < 16; x++) {
                uint8_t v = pixels[256 * t + 16 * y + x];
                size_t o = 128 * t + (x < 8 ? 64 : 0) + 4 * y;
                for (int b = 0; b < 4; b++)
                    if (v >> b & 1)
                        rom[o + plane_byte[b]] |= static_cast<uint8_t>(1 << (x & 7));
            }
    return rom;
}

// pixels: 64 values (x + 8 y) per tile.
inline std::vector<uint8_t> encode_fix_tiles(const std::vector<uint8_t>& pixels)
{
    std::vector<uint8_t> rom(pixels.size() / 2);
    static constexpr int column[4] = {16, 24, 0, 8};
    for (size_t t = 0; t < pixels.size() / 64; t++)
        for (int y = 0; y < 8; y++)
            for (int x = 0; x < 8; x++)
                rom[32 * t + column[x / 2] + y] |=
                    static_cast<uint8_t>(pixels[64 * t + 8 * y + x] << (x & 1 ? 4 : 0));
    return rom;
}
