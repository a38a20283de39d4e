#include "video/tiles.h"

#include <cstdlib>
#include <cstring>

#include "core/out_of_memory.h"
#include "video/palette.h"

uint8_t* sprite_tiles;
uint32_t sprite_tile_count;
uint32_t sprite_tile_mask;
uint8_t* game_fix_tiles;
uint64_t game_fix_count;
uint8_t* board_fix_tiles;
uint8_t shrink_table[shrink_table_size];
int32_t fix_source = 1;

namespace {

uint8_t* allocate(uint64_t bytes)
{
    // One byte more than needed so that an empty set is still a valid pointer.
    auto* p = static_cast<uint8_t*>(std::malloc(bytes + 1));
    if (!p)
        out_of_memory();
    return p;
}

// A sprite tile is two 8-pixel halves, right half first; each row of a half is four bytes,
// one bit plane each (planes 0, 2, 1, 3 in byte order), bit k being column k.
void decode_sprite_tile(const uint8_t* src, uint8_t* dst)
{
    for (int half = 0; half < 2; half++) {
        const uint8_t* plane = src + (half ? 0 : 64);
        for (int y = 0; y < 16; y++, plane += 4) {
            uint8_t* out = dst + 16 * y + 8 * half;
            for (int k = 0; k < 8; k++)
                out[k] = static_cast<uint8_t>(((plane[0] >> k) & 1) | ((plane[2] >> k) & 1) << 1 |
                                              ((plane[1] >> k) & 1) << 2 | ((plane[3] >> k) & 1) << 3);
        }
    }
}

}  // namespace

uint8_t* decode_fix_tiles(const uint8_t* rom, uint64_t size)
{
    // Row y of a fix tile takes one byte from each of four 8-byte columns, two pixels a byte,
    // low nibble left.
    static constexpr int column_offset[4] = {16, 24, 0, 8};
    uint64_t count = size / fix_tile_bytes;
    uint8_t* tiles = allocate(count * fix_tile_pixels);
    for (uint64_t t = 0; t < count; t++) {
        const uint8_t* src = rom + fix_tile_bytes * t;
        uint8_t* dst = tiles + fix_tile_pixels * t;
        for (int y = 0; y < 8; y++)
            for (int pair = 0; pair < 4; pair++) {
                uint8_t b = src[column_offset[pair] + y];
                dst[8 * y + 2 * pair] = b & 0xF;
                dst[8 * y + 2 * pair + 1] = b >> 4;
            }
    }
    return tiles;
}

void video_init(const uint8_t* sprite_region, uint64_t sprite_region_size, const uint8_t* game_fix_rom,
                uint64_t game_fix_rom_size, const uint8_t* board_fix_rom, const uint8_t* shrink_rom)
{
    sprite_tile_count = static_cast<uint32_t>(sprite_region_size / sprite_tile_bytes);
    sprite_tiles = allocate(uint64_t{sprite_tile_count} * sprite_tile_pixels);
    for (uint32_t t = 0; t < sprite_tile_count; t++)
        decode_sprite_tile(sprite_region + uint64_t{sprite_tile_bytes} * t,
                           sprite_tiles + uint64_t{sprite_tile_pixels} * t);
    uint32_t size = 1;
    while (size < sprite_tile_count)
        size *= 2;
    sprite_tile_mask = size - 1;

    game_fix_tiles = decode_fix_tiles(game_fix_rom, game_fix_rom_size);
    game_fix_count = game_fix_rom_size / fix_tile_bytes;
    board_fix_tiles = decode_fix_tiles(board_fix_rom, board_fix_rom_size);

    std::memcpy(shrink_table, shrink_rom, shrink_table_size);

    uint32_t black = palette_convert(0);
    for (auto& bank : palette_argb)
        for (uint32_t& c : bank)
            c = black;
}

void fix_select(int32_t value)
{
    fix_source = value;
}

void video_free()
{
    std::free(sprite_tiles);
    std::free(game_fix_tiles);
    std::free(board_fix_tiles);
    sprite_tiles = nullptr;
    game_fix_tiles = nullptr;
    board_fix_tiles = nullptr;
}
