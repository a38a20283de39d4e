/*
 * Checks that video_init() turns planar ROM images into one byte per pixel, with the right counts,
 * mask, shrink table and palette. Most tests fill the images in roms, call its init() and read the
 * resulting globals, which TearDown() releases. The fix decoder is also called directly, and there
 * the test owns the returned buffer.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "tests/video/tile_rom.h"
#include "video/palette.h"
#include "video/tiles.h"

namespace {

struct rom_images {
    // The board set and the shrink table are passed without a size, so they must always have their
    // full length: 4,096 tiles of 32 bytes, and 256 rows of 256 entries.
    std::vector<uint8_t> sprites, game_fix, board_fix = std::vector<uint8_t>(131072),
                                            shrink = std::vector<uint8_t>(65536);
    void init() const
    {
        // Frees the previous result first, so a test can change the images and call init() again.
        video_free();
        video_init(sprites.data(), sprites.size(), game_fix.data(), game_fix.size(), board_fix.data(),
                   shrink.data());
    }
};

class tile_decoding : public testing::Test {
protected:
    void TearDown() override { video_free(); }
    rom_images roms;
};

TEST_F(tile_decoding, sprite_worked_example)
{
    roms.sprites.assign(128, 0);
    // The left half of a tile is in its second 64 bytes. Bit 0 is the leftmost pixel and bit 7 is
    // pixel 7.
    roms.sprites[64] = 0x01;
    roms.sprites[67] = 0x80;
    roms.init();
    for (int i = 0; i < 256; i++)
        EXPECT_EQ(sprite_tiles[i], i == 0 ? 1 : i == 7 ? 8 : 0) << i;
}

TEST_F(tile_decoding, sprite_planes_and_halves)
{
    // One bit at a time: byte o, bit k of tile 1 -> one pixel with one value bit.
    const struct {
        // Tile 1 starts at byte 128. The two middle planes are swapped: byte 2 carries value 2 and
        // byte 1 carries value 4.
        int byte, bit, x, y, value;
    } cases[] = {
        {128 + 0, 0, 8, 0, 1},
        {128 + 2, 0, 8, 0, 2},
        {128 + 1, 0, 8, 0, 4},
        {128 + 3, 7, 15, 0, 8},
        {128 + 64 + 4 * 15, 3, 3, 15, 1},
        {128 + 63, 7, 15, 15, 8},
    };
    for (auto c : cases) {
        roms.sprites.assign(256, 0);
        roms.sprites[c.byte] = static_cast<uint8_t>(1 << c.bit);
        roms.init();
        for (int i = 0; i < 256; i++)
            EXPECT_EQ(sprite_tiles[256 + i], i == 16 * c.y + c.x ? c.value : 0) << c.byte;
    }
}

TEST_F(tile_decoding, sprite_round_trip)
{
    std::mt19937 rng(5);
    std::vector<uint8_t> pixels(256 * 9);
    for (uint8_t& p : pixels)
        p = rng() & 15;
    roms.sprites = encode_sprite_tiles(pixels);
    roms.init();
    EXPECT_EQ(sprite_tile_count, 9u);
    EXPECT_EQ(std::memcmp(sprite_tiles, pixels.data(), pixels.size()), 0);
}

TEST_F(tile_decoding, sprite_count_and_mask)
{
    // A partial tile at the end is dropped, so 740 bytes give 5 tiles. The mask is the next power
    // of two minus one, 7 for 5 tiles.
    const struct {
        size_t bytes;
        uint32_t count, mask;
    } cases[] = {
        {0, 0, 0},       {127, 0, 0},      {128, 1, 0},
        {256, 2, 1},     {128 * 5, 5, 7},  {128 * 5 + 100, 5, 7},
        {128 * 8, 8, 7}, {128 * 9, 9, 15}, {128 * 4096, 4096, 4095},
    };
    for (auto c : cases) {
        roms.sprites.assign(c.bytes, 0xFF);
        roms.init();
        EXPECT_EQ(sprite_tile_count, c.count) << c.bytes;
        EXPECT_EQ(sprite_tile_mask, c.mask) << c.bytes;
    }
}

TEST_F(tile_decoding, fix_worked_example_and_round_trip)
{
    std::vector<uint8_t> rom(32);
    // The low nibble is the left pixel of the pair.
    rom[16] = 0x21;
    uint8_t* tiles = decode_fix_tiles(rom.data(), rom.size());
    EXPECT_EQ(tiles[0], 1);
    EXPECT_EQ(tiles[1], 2);
    for (int i = 2; i < 64; i++)
        EXPECT_EQ(tiles[i], 0);
    std::free(tiles);

    std::mt19937 rng(6);
    std::vector<uint8_t> pixels(64 * 20);
    for (uint8_t& p : pixels)
        p = rng() & 15;
    rom = encode_fix_tiles(pixels);
    tiles = decode_fix_tiles(rom.data(), rom.size());
    EXPECT_EQ(std::memcmp(tiles, pixels.data(), pixels.size()), 0);
    std::free(tiles);
}

TEST_F(tile_decoding, fix_counts)
{
    roms.sprites.assign(128, 0);
    for (auto [bytes, count] : {std::pair<size_t, uint64_t>{131072, 4096}, {40, 1}, {31, 0}, {0, 0}}) {
        // Every pixel is 1, so the last one shows that the final tile was decoded.
        roms.game_fix.assign(bytes, 0x11);
        roms.init();
        EXPECT_EQ(game_fix_count, count) << bytes;
        if (count) {
            EXPECT_EQ(game_fix_tiles[64 * count - 1], 1);
        }
    }
}

TEST_F(tile_decoding, board_set_is_always_4096_tiles_and_shrink_table_is_copied)
{
    roms.sprites.assign(128, 0);
    roms.board_fix[32 * 4095 + 15] = 0xF0;  // last tile, pixel (7, 7): high nibble of byte 8 + 7
    for (size_t i = 0; i < roms.shrink.size(); i++)
        roms.shrink[i] = static_cast<uint8_t>(i * 7);
    roms.init();
    EXPECT_EQ(board_fix_tiles[64 * 4095 + 8 * 7 + 7], 15);
    EXPECT_EQ(std::memcmp(shrink_table, roms.shrink.data(), 65536), 0);
}

TEST_F(tile_decoding, init_sets_converted_palette_and_keeps_fix_source)
{
    // Cleared so that the expected value below can only come from video_init().
    palette_argb[1][77] = 0;
    fix_select(0);
    roms.sprites.assign(128, 0);
    roms.init();
    EXPECT_EQ(palette_argb[1][77], 0xFF040404u);
    EXPECT_EQ(palette_argb[0][4095], 0xFF040404u);
    EXPECT_EQ(fix_source, 0);
    fix_select(2);
    EXPECT_EQ(fix_source, 2);
    fix_select(1);
}

TEST_F(tile_decoding, free_clears_the_pointers)
{
    roms.sprites.assign(128, 0);
    roms.init();
    // TearDown() calls video_free() once more, so it has to accept pointers that are already
    // cleared.
    video_free();
    EXPECT_EQ(sprite_tiles, nullptr);
    EXPECT_EQ(game_fix_tiles, nullptr);
    EXPECT_EQ(board_fix_tiles, nullptr);
}

}  // namespace
