/*
 * Checks render_line() in two ways: against reference_line(), a slow model that works out one
 * pixel at a time, and against pixels worked out by hand. SetUp() builds a known scene: tiles
 * encoded to ROM form and loaded through video_init(), colours that name their own palette entry,
 * and an empty sprite list. Tests then change video memory through the register port with
 * set_sprite(), set_slot() and vram_write(), and draw() renders a line with both renderers,
 * compares them and returns the row. Video state is global, so tests that loop over independent
 * cases call SetUp() again for each one.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "tests/video/fake_machine.h"
#include "tests/video/tile_rom.h"
#include "video/palette.h"
#include "video/render.h"
#include "video/tiles.h"
#include "video/video_regs.h"

namespace {

// Sprite tiles of the fixture.
constexpr uint32_t tile_ramp = 1;       // pixel (x, y) = x: column 0 transparent
constexpr uint32_t tile_ramp_down = 2;  // pixel (x, y) = 15 - x: column 15 transparent
constexpr uint32_t tile_rows = 3;       // pixel (x, y) = y + 1 for y < 15, row 15 transparent
constexpr uint32_t tile_blank = 4;      // all transparent
// Not a power of two, so numbers 40-63 pass the mask unchanged and must still be dropped by the
// count check.
constexpr uint32_t tile_count = 40;     // mask 63

// Tiles other than 1-4 have no transparent pixel, because the default formula gives 1-15. Tile 10
// at (0, 0) is 1 + 50 % 15 = 6. Tests that count drawn columns rely on this: a full-width row of
// such a tile is exactly 16 columns.
uint8_t tile_pixel(uint32_t t, int x, int y)
{
    switch (t) {
    case tile_ramp:
        return static_cast<uint8_t>(x);
    case tile_ramp_down:
        return static_cast<uint8_t>(15 - x);
    case tile_rows:
        return static_cast<uint8_t>(y < 15 ? y + 1 : 0);
    case tile_blank:
        return 0;
    default:
        return static_cast<uint8_t>(1 + (x + 3 * y + 5 * t) % 15);
    }
}

// Fix tiles: game set of 10 tiles, board set of 4,096; pixel = (x + y + tile) & 15, so that
// colour 0 occurs.
constexpr uint64_t game_fix_tile_count = 10;
// The board offset of 7 gives the same tile number different pixels in the two sets, so drawing
// from the wrong set shows up: tile 3 at (0, 0) is 3 in the game set and 10 in the board set.
uint8_t fix_pixel(uint32_t t, int x, int y, bool board)
{
    return static_cast<uint8_t>((x + y + t + (board ? 7 : 0)) & 15);
}

// Converted colours that name their own index: bank << 20 | entry.
uint32_t colour(uint32_t bank, uint32_t entry)
{
    // The entry takes the low 12 bits and the bank starts at bit 20, so no two pairs collide: bank
    // 1, entry 4095 is 0xFF100FFF.
    return 0xFF000000u | bank << 20 | entry;
}

// Goes through the address and data registers instead of storing into vram, so the renderer's
// cache sees the change. The address is set again on each call, so the modulo that a data write
// adds to it does not matter here.
void vram_write(uint32_t address, uint16_t value)
{
    video_reg_write(0x3C0000, static_cast<uint16_t>(address));
    video_reg_write(0x3C0002, value);
}

struct sprite {
    int y = 0;  // 9-bit vertical position; top = 512 - y
    // Counted in tiles of 16 lines. 0 draws nothing, and 32 or more covers all 512 scanlines.
    int height = 1;
    bool chain = false;
    int x = 0;
    int f = 15;   // horizontal shrink
    int v = 255;  // vertical shrink
};

// Height fills bits 0-5 of the position word and is not masked, so a value above 63 would run into
// the chain bit 0x40. Y and X both start at bit 7: y 480 with height 1 gives 0xF001.
void set_sprite(int n, const sprite& s)
{
    vram_write(vram_shrink + n, static_cast<uint16_t>(s.f << 8 | s.v));
    vram_write(vram_position + n, static_cast<uint16_t>(s.y << 7 | (s.chain ? 0x40 : 0) | s.height));
    vram_write(vram_xpos + n, static_cast<uint16_t>(s.x << 7));
}

// Each sprite owns 64 words, two for each of its 32 slots: the low 16 bits of the tile number,
// then the attributes. Bits 16-19 of the tile number go into attribute bits 4-7, so tile 0x12368
// with palette 1 becomes 0x2368 and 0x0110. attr_low holds the flip bits 1 and 2 and the animation
// bits 4 and 8.
void set_slot(int n, int slot, uint32_t tile, uint16_t attr_low = 0, uint8_t palette = 1)
{
    vram_write(64 * n + 2 * slot, static_cast<uint16_t>(tile));
    vram_write(64 * n + 2 * slot + 1,
               static_cast<uint16_t>(palette << 8 | ((tile >> 16) & 0xF) << 4 | attr_low));
}

// Y for a sprite whose first line is visible line `line`.
int y_for_line(int line)
{
    return (512 - (line + 16)) & 0x1FF;
}

// The renderer's rules, one pixel at a time, as the reference for the fast renderer.
void reference_line(int line, uint32_t* row)
{
    // Drawing position k survives when the shrink value is at least thresholds[k]. The entries are
    // the numbers 0-15 in some order, so shrink value f keeps exactly f + 1 positions: 0 keeps
    // position 8, and 1 keeps positions 4 and 8.
    static constexpr uint8_t thresholds[16] = {7, 13, 3, 9, 1, 15, 5, 11, 0, 8, 6, 14, 2, 12, 4, 10};
    const uint32_t* pal = palette_argb[palette_bank];
    uint32_t s = static_cast<uint32_t>(line + 16);
    for (int c = 0; c < 320; c++)
        row[c] = pal[4095];
    // These live outside the loop because a chained sprite takes its top, height and vertical
    // shrink from the sprite that began the chain, and its x from the sprite just before it.
    uint32_t x = 0, prev_f = 0, top = 0, h = 0, v = 0;
    int counted = 0;
    // Ascending order matters twice: later sprites overwrite earlier ones, and the lowest numbers
    // take the places under the per-line limit.
    for (int n = 0; n < 381; n++) {
        uint32_t p = vram[0x8200 + n], sw = vram[0x8000 + n];
        if (!(p & 0x40)) {
            top = 512 - (p >> 7);
            x = vram[0x8400 + n] >> 7;
            v = sw & 0xFF;
            h = p & 0x3F;
        } else {
            // A chained sprite starts where the previous one ends, f + 1 columns to the right:
            // after x 10 with f 15 comes 26. The sum wraps at 512 like the position itself.
            x = (x + prev_f + 1) & 0x1FF;
        }
        uint32_t f = (sw >> 8) & 0xF;
        // Must be stored before the skips below, so that a chain still steps past members that
        // draw nothing on this line.
        prev_f = f;
        if (h == 0)
            continue;
        // Taken modulo 512, so a sprite can run off the bottom and come back at the top. With y
        // 112 the top is 400, and scanline 16 is offset (16 - 400) & 0x1FF = 128.
        uint32_t d = (s - top) & 0x1FF;
        if (d >= (h < 32 ? h : 32) * 16)
            continue;
        // Tested after the vertical check, so sprites that miss this line use up no place, and
        // before the increment, so exactly 96 get through and the next one ends the scan.
        if (counted == 96)
            break;
        counted++;
        // From x 496 the last position is column 511, still off the screen. From 497 position 15
        // reaches 512, which wraps to column 0.
        if (x >= 320 && x <= 496)
            continue;
        bool flip = d & 0x100;
        // The second 256 lines read the shrink table backwards. Offset 256 gives i = 255, which in
        // an unshrunk table is slot 15, row 15, and the mirroring below turns that into slot 16,
        // row 0.
        uint32_t i = flip ? 255 - (d & 0xFF) : d & 0xFF;
        // Heights of 33 and more repeat the shrunk image every 2 * (v + 1) lines, with the second
        // half of each period mirrored. With v 15 the period is 32: offset 20 becomes 31 - 20 = 11
        // and toggles flip. If the table maps 11 to slot 0, row 11, the result is slot 31, row 4.
        if (h >= 33) {
            i %= 2 * v + 2;
            if (i > v) {
                i = 2 * v + 1 - i;
                flip = !flip;
            }
        }
        // The entry packs the slot in its high four bits and the row in its low four. It can name
        // slots 0-15 only, so 16-31 are reached solely through the flip.
        uint32_t b = shrink_table[v * 256 + i];
        uint32_t slot = b >> 4, r = b & 0xF;
        if (flip) {
            slot = 31 - slot;
            r = 15 - r;
        }
        uint32_t w0 = vram[64 * n + 2 * slot], attr = vram[64 * n + 2 * slot + 1];
        uint32_t t = ((attr >> 4) & 0xF) << 16 | w0;
        // Animation replaces low bits before the mask and the count check, so the number that is
        // checked is the one that is shown. Bit 8 is tested first and wins when both bits are set.
        if (attr & 8)
            t = (t & ~7u) | (video_regs.anim_counter & 7);
        else if (attr & 4)
            t = (t & ~3u) | (video_regs.anim_counter & 3);
        t &= sprite_tile_mask;
        if (t >= sprite_tile_count)
            continue;
        // Comes on top of the mirroring already applied to r, so a mirrored line of a vertically
        // flipped tile reads the row the table named.
        if (attr & 2)
            r = 15 - r;
        const uint8_t* src = sprite_tiles + 256 * t + 16 * r;
        uint32_t c = x;
        for (int k = 0; k < 16; k++) {
            // A dropped position skips the increment of c as well, which closes the gap and makes
            // the sprite narrower.
            if (f < thresholds[k])
                continue;
            uint8_t q = (attr & 1) ? src[15 - k] : src[k];
            // Transparent pixels still advance c, unlike dropped ones. The highest entry, palette
            // 255 with colour 15, is 4095, the same entry as the backdrop.
            if (q != 0 && c <= 319)
                row[c] = pal[16 * (attr >> 8) + q];
            c = (c + 1) & 0x1FF;
        }
    }
    // Drawn after the sprites, so any non-zero fix pixel covers them.
    const uint8_t* fix = fix_source ? board_fix_tiles : game_fix_tiles;
    for (int c = 0; c < 40; c++) {
        uint32_t w = vram[0x7000 + 32 * c + (s >> 3)];
        uint32_t t = w & 0xFFF;
        // Only the game's set needs the check: a 12-bit number cannot go past the 4,096 board
        // tiles.
        if (!fix_source && t >= game_fix_count)
            continue;
        for (int px = 0; px < 8; px++) {
            uint8_t q = fix[64 * t + 8 * (s & 7) + px];
            if (q)
                row[8 * c + px] = pal[16 * (w >> 12) + q];
        }
    }
}

class renderer : public testing::Test {
protected:
    // Runs before each test and again inside tests that loop over cases, so it has to rebuild the
    // whole state from whatever the last case left. Colours go in after video_init(), which fills
    // palette_argb itself, and the fix map goes in after video_reset(), which clears video memory.
    void SetUp() override
    {
        reset_fake_machine();
        std::vector<uint8_t> pixels(256 * tile_count);
        for (uint32_t t = 0; t < tile_count; t++)
            for (int y = 0; y < 16; y++)
                for (int x = 0; x < 16; x++)
                    pixels[256 * t + 16 * y + x] = tile_pixel(t, x, y);
        std::vector<uint8_t> sprites = encode_sprite_tiles(pixels);
        std::vector<uint8_t> game_fix(64 * game_fix_tile_count), board_fix(64 * 4096);
        for (uint32_t t = 0; t < 4096; t++)
            for (int y = 0; y < 8; y++)
                for (int x = 0; x < 8; x++) {
                    if (t < game_fix_tile_count)
                        game_fix[64 * t + 8 * y + x] = fix_pixel(t, x, y, false);
                    board_fix[64 * t + 8 * y + x] = fix_pixel(t, x, y, true);
                }
        // Vertical shrink V keeps V + 1 of 256 lines: entry i = 16 x slot + row of the line
        // i x 256 / (V + 1) of the full sprite.
        std::vector<uint8_t> shrink(65536);
        // With V 127 entry 1 is 2 and entry 64 is 128, slot 8 row 0. Entries past V exceed 255 and
        // wrap in the cast, so entry 128 is 0 again. V 255 gives the identity.
        for (int v = 0; v < 256; v++)
            for (int i = 0; i < 256; i++)
                shrink[v * 256 + i] = static_cast<uint8_t>(i * 256 / (v + 1));
        video_free();
        // The encoded fix images are temporaries that die at the end of this statement, and the
        // other vectors die with SetUp(), so drawing later relies on video_init() keeping its own
        // copies. Two pixels share a byte, hence the halved size: 320 bytes for the 10 game tiles.
        video_init(sprites.data(), sprites.size(), encode_fix_tiles(game_fix).data(), game_fix.size() / 2,
                   encode_fix_tiles(board_fix).data(), shrink.data());
        for (uint32_t b = 0; b < 2; b++)
            for (uint32_t i = 0; i < 4096; i++)
                palette_argb[b][i] = colour(b, i);
        palette_select_bank(0);
        fix_select(0);
        // Leaves all sprite heights at zero, so only sprites a test sets up can appear.
        video_reset();
        // The fix layer of the game's set is all transparent where the map points past it.
        for (int i = 0; i < 32 * 40; i++)
            vram_write(vram_fix_map + i, 0x0FFF);
    }
    void TearDown() override
    {
        video_free();
        // The fix source is global and is not reset by video_init(), so it is left at 1, as the
        // tile tests leave it.
        fix_select(1);
    }

    // Compares with EXPECT, so a mismatch is reported and the row is still returned for the
    // caller's own checks.
    std::vector<uint32_t> draw(int line)
    {
        // Colours in this fixture have 0xFF in the top byte, so a column that render_line() leaves
        // unwritten keeps a value the reference never produces.
        std::vector<uint32_t> row(320, 0xDEADBEEF);
        render_line(line, row.data());
        std::vector<uint32_t> expected(320);
        reference_line(line, expected.data());
        EXPECT_EQ(row, expected) << "reference disagrees on line " << line;
        return row;
    }
    // Columns of `row` that are not backdrop.
    static std::vector<int> drawn(const std::vector<uint32_t>& row)
    {
        std::vector<int> cols;
        // A pixel drawn with entry 4095, palette 255 colour 15, would count as backdrop, so
        // callers must stay away from that combination.
        for (int c = 0; c < 320; c++)
            if (row[c] != colour(palette_bank, 4095))
                cols.push_back(c);
        return cols;
    }
    // Uses the bank selected at the time of the call, so select the bank before building expected
    // values.
    static uint32_t sprite_colour(uint32_t palette, uint32_t value)
    {
        return colour(palette_bank, 16 * palette + value);
    }
};

TEST_F(renderer, height_zero_everywhere_shows_the_backdrop)
{
    // The sprites do point at an opaque tile, so a renderer that ignored the height would show
    // something.
    for (int n = 0; n < 381; n++)
        set_slot(n, 0, 10);
    for (int line : {0, 100, 223})
        EXPECT_TRUE(drawn(draw(line)).empty());
    palette_select_bank(1);
    EXPECT_EQ(draw(5)[17], colour(1, 4095));
}

TEST_F(renderer, vertical_coverage_by_height_and_position)
{
    const struct {
        int y, height;
        std::vector<std::pair<int, bool>> lines;  // visible line, drawn
    } cases[] = {
        {0, 1, {{0, false}, {223, false}}},              // top 512: scanlines 0-15
        {511, 2, {{0, true}, {16, true}, {17, false}}},  // top 1: scanlines 1-32
        {y_for_line(0), 1, {{0, true}, {15, true}, {16, false}}},
        {y_for_line(184), 17, {{183, false}, {184, true}, {223, true}, {0, false}}},
        {y_for_line(100), 16, {{99, false}, {100, true}, {223, true}, {0, false}}},
        {112, 17, {{0, true}, {143, true}, {144, false}, {223, false}}},  // 400-671 wraps
        {y_for_line(100), 32, {{0, true}, {99, true}, {223, true}}},
        {y_for_line(100), 33, {{0, true}, {99, true}, {223, true}}},
        {y_for_line(100), 63, {{0, true}, {223, true}}},
    };
    for (auto& c : cases) {
        SetUp();
        set_sprite(0, {.y = c.y, .height = c.height, .x = 50});
        // All 32 slots get an opaque tile, so whatever slot a covered line picks, it draws 16
        // columns.
        for (int slot = 0; slot < 32; slot++)
            set_slot(0, slot, 10);
        for (auto [line, visible] : c.lines)
            EXPECT_EQ(drawn(draw(line)).size(), visible ? 16u : 0u)
                << "y " << c.y << " height " << c.height << " line " << line;
    }
}

TEST_F(renderer, lines_step_through_slots_and_rows)
{
    set_sprite(0, {.y = y_for_line(0), .height = 2, .x = 0});
    set_slot(0, 0, tile_rows);
    set_slot(0, 1, tile_rows, 0, 2);
    for (int line = 0; line < 32; line++) {
        auto row = draw(line);
        int r = line & 15;
        uint32_t palette = line < 16 ? 1 : 2;
        EXPECT_EQ(row[0], r < 15 ? sprite_colour(palette, r + 1) : colour(0, 4095)) << line;
    }
}

TEST_F(renderer, every_horizontal_shrink_keeps_its_positions)
{
    // Row f lists the f + 1 surviving positions from left to right. It is written out separately
    // from the thresholds in reference_line(), so a wrong threshold there fails here as well.
    const std::vector<int> kept[16] = {
        {8},
        {4, 8},
        {4, 8, 12},
        {2, 4, 8, 12},
        {2, 4, 8, 12, 14},
        {2, 4, 6, 8, 12, 14},
        {2, 4, 6, 8, 10, 12, 14},
        {0, 2, 4, 6, 8, 10, 12, 14},
        {0, 2, 4, 6, 8, 9, 10, 12, 14},
        {0, 2, 3, 4, 6, 8, 9, 10, 12, 14},
        {0, 2, 3, 4, 6, 8, 9, 10, 12, 14, 15},
        {0, 2, 3, 4, 6, 7, 8, 9, 10, 12, 14, 15},
        {0, 2, 3, 4, 6, 7, 8, 9, 10, 12, 13, 14, 15},
        {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 12, 13, 14, 15},
        {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
    };
    // Each ramp has one transparent column, and the other ramp is opaque in that column, so
    // between them all 16 positions are seen.
    for (int f = 0; f < 16; f++)
        for (bool hflip : {false, true})
            for (uint32_t tile : {tile_ramp, tile_ramp_down}) {
                SetUp();
                set_sprite(0, {.y = y_for_line(0), .x = 100, .f = f});
                set_slot(0, 0, tile, hflip ? 1 : 0);
                auto row = draw(3);
                for (int j = 0; j < 16; j++) {
                    uint32_t expected = colour(0, 4095);
                    // Past the last kept position the expected colour stays backdrop, which checks
                    // that the sprite really got narrower.
                    if (j < static_cast<int>(kept[f].size())) {
                        // The thresholds apply to drawing order: a flipped row drops the
                        // mirror images.
                        int k = kept[f][j];
                        // With F 1 positions 4 and 8 survive, and a flipped row reads source
                        // pixels 11 and 7 there, landing in columns 100 and 101.
                        int source = hflip ? 15 - k : k;
                        uint8_t value = tile_pixel(tile, source, 3);
                        if (value)
                            expected = sprite_colour(1, value);
                    }
                    EXPECT_EQ(row[100 + j], expected)
                        << "F " << f << " flip " << hflip << " tile " << tile << " column " << j;
                }
            }
}

TEST_F(renderer, shrink_zero_draws_pixel_8_or_7_flipped)
{
    // Only drawing position 8 survives F 0. The flipped sprite reads source pixel 15 - 8 = 7 at
    // that position.
    set_sprite(0, {.y = y_for_line(0), .x = 10, .f = 0});
    set_slot(0, 0, tile_ramp);
    set_sprite(1, {.y = y_for_line(0), .x = 20, .f = 0});
    set_slot(1, 0, tile_ramp, 1);
    auto row = draw(0);
    EXPECT_EQ(drawn(row), (std::vector<int>{10, 20}));
    EXPECT_EQ(row[10], sprite_colour(1, 8));
    EXPECT_EQ(row[20], sprite_colour(1, 7));
}

TEST_F(renderer, vertical_flip_mirrors_the_row)
{
    set_sprite(0, {.y = y_for_line(0), .x = 0});
    set_slot(0, 0, tile_rows, 2);
    EXPECT_EQ(draw(0)[0], colour(0, 4095));       // row 15: transparent
    EXPECT_EQ(draw(1)[0], sprite_colour(1, 15));  // row 14
    EXPECT_EQ(draw(15)[0], sprite_colour(1, 1));  // row 0
}

TEST_F(renderer, chains_continue_to_the_right_and_share_the_first_position)
{
    set_sprite(0, {.y = y_for_line(10), .height = 1, .x = 10, .f = 15});
    set_sprite(1, {.y = 0, .height = 0, .chain = true, .x = 300, .f = 15});  // own y, h, x ignored
    set_sprite(2, {.chain = true, .f = 0});
    set_sprite(3, {.chain = true, .f = 15});
    // A palette per sprite shows which chain member drew a column. The x positions come out as 10,
    // 26, 42 and 43.
    for (int n = 0; n < 4; n++)
        set_slot(n, 0, tile_ramp_down, 0, static_cast<uint8_t>(n + 1));
    auto row = draw(10);
    EXPECT_EQ(row[10], sprite_colour(1, 15));
    EXPECT_EQ(row[26], sprite_colour(2, 15));  // F 15: 16 to the right
    EXPECT_EQ(row[42], sprite_colour(3, 7));   // F 0 draws position 8 only
    EXPECT_EQ(row[43], sprite_colour(4, 15));  // 1 to the right of an F 0 sprite
    // Column 15 of the tile is transparent, so a full-width member shows 15 columns, and the F 0
    // member shows one.
    EXPECT_EQ(drawn(row).size(), 15u + 15 + 1 + 15);
    EXPECT_TRUE(drawn(draw(9)).empty());
    EXPECT_TRUE(drawn(draw(26)).empty());
}

TEST_F(renderer, a_chain_after_height_zero_draws_nothing)
{
    set_sprite(0, {.y = y_for_line(0), .height = 0, .x = 10});
    // The members' own height of 5 must be ignored in favour of the first sprite's zero.
    for (int n = 1; n < 20; n++)
        set_sprite(n, {.y = y_for_line(0), .height = 5, .chain = true});
    for (int n = 0; n < 20; n++)
        set_slot(n, 0, 10);
    EXPECT_TRUE(drawn(draw(0)).empty());
}

TEST_F(renderer, the_97th_sprite_on_a_line_is_not_drawn)
{
    // Offscreen x and failed tile checks still count toward the 96.
    for (bool offscreen : {true, false}) {
        SetUp();
        for (int n = 0; n < 96; n++) {
            set_sprite(n, {.y = y_for_line(0), .x = offscreen ? 320 + n : 0});
            set_slot(n, 0, offscreen ? 10 : 50);  // 50 & 63 = 50 >= 40 tiles
        }
        set_sprite(96, {.y = y_for_line(0), .x = 200});
        set_slot(96, 0, 10);
        set_sprite(97, {.y = y_for_line(16), .x = 220});
        set_slot(97, 0, 10);
        EXPECT_TRUE(drawn(draw(0)).empty()) << offscreen;
        EXPECT_EQ(drawn(draw(16)).size(), 16u);  // other lines have room
        set_sprite(95, {.y = y_for_line(100), .x = 0});
        EXPECT_EQ(drawn(draw(0)).size(), 16u) << offscreen;  // now it is the 96th
    }
}

TEST_F(renderer, horizontal_wrap_and_right_edge)
{
    // Positions 0-11 fall in columns 500-511, and positions 12-15 wrap to columns 0-3, so column 0
    // shows colour 12.
    set_sprite(0, {.y = y_for_line(0), .x = 500, .f = 15});
    set_slot(0, 0, tile_ramp);
    auto row = draw(0);
    EXPECT_EQ(drawn(row), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(row[0], sprite_colour(1, 12));

    set_sprite(0, {.y = y_for_line(0), .x = 319, .f = 15});
    set_slot(0, 0, tile_ramp_down);
    row = draw(0);
    EXPECT_EQ(drawn(row), (std::vector<int>{319}));
    EXPECT_EQ(row[319], sprite_colour(1, 15));

    for (int x : {320, 400, 496}) {
        set_sprite(0, {.y = y_for_line(0), .x = x, .f = 15});
        EXPECT_TRUE(drawn(draw(0)).empty()) << x;
    }
    // Back to the rising ramp: at x 497 only position 15 is visible, and that column is
    // transparent in the falling one.
    set_slot(0, 0, tile_ramp);
    set_sprite(0, {.y = y_for_line(0), .x = 497, .f = 15});
    row = draw(0);
    EXPECT_EQ(drawn(row), (std::vector<int>{0}));  // position 15 lands in column 0
    EXPECT_EQ(row[0], sprite_colour(1, 15));
    // A shrunk sprite advances only over kept positions: F 7 at 505 keeps 0, 2, ... 14, and
    // position 14 lands in column 0.
    set_sprite(0, {.y = y_for_line(0), .x = 505, .f = 7});
    row = draw(0);
    EXPECT_EQ(drawn(row), (std::vector<int>{0}));
    EXPECT_EQ(row[0], sprite_colour(1, 14));
}

TEST_F(renderer, tall_sprites_mirror_through_the_shrink_table)
{
    // Height 17, V 255: offsets 256-271 take slot 31 - 15 = 16, rows mirrored back to 0-15.
    set_sprite(0, {.y = (y_for_line(0) - 256) & 0x1FF, .height = 17, .x = 0, .v = 255});
    set_slot(0, 16, tile_rows);
    // Slot 15 is a decoy. Its column 0 is transparent, so reading it without mirroring the slot
    // would show backdrop.
    set_slot(0, 15, tile_ramp);
    for (int d = 256; d < 272; d++) {
        int r = d - 256;
        EXPECT_EQ(draw(d - 256)[0], r < 15 ? sprite_colour(1, r + 1) : colour(0, 4095)) << d;
    }

    // Height 33, V 15 with a table that maps i 0-15 to slot 0 rows 0-15: offsets 0-15 are
    // slot 0 rows 0-15, 16-31 slot 31 rows 0-15, repeating every 32 offsets.
    SetUp();
    // The table from SetUp() holds 16 * i for V 15, which is row 0 of each slot, so it is replaced
    // to make the rows step one by one.
    for (int i = 0; i < 16; i++)
        shrink_table[15 * 256 + i] = static_cast<uint8_t>(i);
    set_sprite(0, {.y = y_for_line(0), .height = 33, .x = 0, .v = 15});
    set_slot(0, 0, tile_rows, 0, 3);
    set_slot(0, 31, tile_rows, 0, 4);
    for (int d = 0; d < 224; d++) {
        int r = d & 15;
        uint32_t palette = (d & 16) ? 4 : 3;
        EXPECT_EQ(draw(d)[0], r < 15 ? sprite_colour(palette, r + 1) : colour(0, 4095)) << d;
    }
}

TEST_F(renderer, auto_animation_replaces_the_low_tile_bits)
{
    // Bit 8 takes three bits from the counter and bit 4 takes two: counter 0xFE has 2 in its low
    // two bits, which turns tile 20 into 22.
    const struct {
        uint32_t tile;
        uint16_t attr;
        uint8_t counter;
        uint32_t shown;
    } cases[] = {
        {16, 0x8, 5, 21}, {16, 0x4, 7, 19}, {16, 0xC, 6, 22},  // bit 3 wins
        {23, 0x8, 0, 16}, {23, 0x0, 3, 23}, {20, 0x4, 0xFE, 22},
    };
    for (auto c : cases) {
        SetUp();
        // Set after SetUp(), whose video_reset() puts the counter back to 0.
        video_regs.anim_counter = c.counter;
        set_sprite(0, {.y = y_for_line(0), .x = 0});
        set_slot(0, 0, c.tile, c.attr);
        EXPECT_EQ(draw(0)[1], sprite_colour(1, tile_pixel(c.shown, 1, 0))) << c.tile << " " << c.attr;
    }
}

TEST_F(renderer, drawn_tiles_follow_counter_steps_and_slot_rewrites_between_lines)
{
    // draw() checks every line against the reference; nothing is reset between the lines.
    set_sprite(0, {.y = y_for_line(0), .x = 0});
    set_sprite(1, {.y = y_for_line(0), .x = 16});
    set_slot(0, 0, 16, 0x8);
    set_slot(1, 0, 23);
    // The animated tile goes through 16, 17, 21, 21 and 18, so the counter steps up, stands still
    // and steps down.
    for (uint8_t counter : {0, 1, 5, 5, 2}) {
        video_regs.anim_counter = counter;
        draw(0);
    }
    set_slot(0, 0, 20);  // no longer animated
    video_regs.anim_counter = 3;
    draw(0);
    set_slot(1, 0, 16, 0x4);  // now animated
    draw(0);
    video_regs.anim_counter = 6;
    EXPECT_EQ(draw(0)[17], sprite_colour(1, tile_pixel(18, 1, 0)));
}

TEST_F(renderer, tile_numbers_are_masked_then_checked)
{
    // The mask is 63: 0xFFFC5 becomes 5 and is drawn, while 0x12368 becomes 40, one past the last
    // tile.
    const struct {
        uint32_t tile;
        bool drawn;
    } cases[] = {
        {39, true}, {40, false}, {63, false}, {64 + 7, true}, {0xFFFC5, true}, {0x12368, false},
    };
    for (auto c : cases) {
        SetUp();
        set_sprite(0, {.y = y_for_line(0), .x = 0});
        set_slot(0, 0, c.tile);
        auto row = draw(0);
        EXPECT_EQ(!drawn(row).empty(), c.drawn) << std::hex << c.tile;
        if (c.drawn) {
            EXPECT_EQ(row[0], sprite_colour(1, tile_pixel(c.tile & 63, 0, 0)));
        }
    }
}

TEST_F(renderer, later_sprites_cover_earlier_ones_and_colour_0_is_transparent)
{
    set_sprite(0, {.y = y_for_line(0), .x = 0});
    set_slot(0, 0, 10, 0, 5);
    set_sprite(1, {.y = y_for_line(0), .x = 0});
    set_slot(1, 0, tile_ramp, 0, 0);  // palette 0: column 0 transparent
    auto row = draw(0);
    EXPECT_EQ(row[0], sprite_colour(5, tile_pixel(10, 0, 0)));
    EXPECT_EQ(row[1], sprite_colour(0, 1));
}

TEST_F(renderer, fix_layer_sets_palettes_and_tile_checks)
{
    // Column 3, visible line 37: scanline 53, map row 6, tile row 5.
    set_sprite(0, {.y = y_for_line(30), .x = 24});
    set_slot(0, 0, 10, 0, 9);
    vram_write(vram_fix_map + 32 * 3 + 6, 0xA000 | 4);
    vram_write(vram_fix_map + 32 * 4 + 6, 0xB000 | 10);  // beyond the game's 10 tiles
    auto row = draw(37);
    // Fix tile 4 is transparent at x 7, since (7 + 5 + 4) & 15 = 0, so the sprite shows through in
    // column 31.
    for (int x = 0; x < 8; x++) {
        uint8_t q = fix_pixel(4, x, 5, false);
        uint32_t under = sprite_colour(9, tile_pixel(10, x, 7));
        EXPECT_EQ(row[24 + x], q ? sprite_colour(0xA, q) : under) << x;
        EXPECT_EQ(row[32 + x], x < 8 ? sprite_colour(9, tile_pixel(10, x + 8, 7)) : 0u);
    }

    // The board set has every tile; any non-zero source selects it.
    fix_select(2);
    vram_write(vram_fix_map + 32 * 39 + 29, 0x3000 | 4000);
    row = draw(223);  // scanline 239: map row 29, tile row 7
    for (int x = 0; x < 8; x++) {
        uint8_t q = fix_pixel(4000, x, 7, true);
        EXPECT_EQ(row[312 + x], q ? sprite_colour(3, q) : colour(0, 4095)) << x;
    }
    // The map word that was skipped at column 4 is now drawn, because tile 10 exists in the board
    // set.
    row = draw(37);
    EXPECT_EQ(row[32], sprite_colour(0xB, fix_pixel(10, 0, 5, true)));
}

TEST_F(renderer, fix_layer_follows_map_writes_and_set_switches_between_lines)
{
    // draw() checks every line against the reference; nothing is reset between the lines.
    // Visible lines 0-7 are map row 2, 8-15 map row 3.
    vram_write(vram_fix_map + 32 * 5 + 2, 0x2000 | 3);
    draw(0);
    draw(9);
    vram_write(vram_fix_map + 32 * 5 + 2, 0x7000 | 6);   // the row being shown
    vram_write(vram_fix_map + 32 * 39 + 3, 0x4000 | 2);  // the next row
    draw(1);
    draw(8);
    fix_select(1);
    draw(2);
    vram_write(vram_fix_map + 32 * 5 + 2, 0x1000 | 3000);
    draw(3);
    fix_select(0);
    auto row = draw(4);
    EXPECT_EQ(row[40 + 1], colour(palette_bank, 4095));  // tile 3000 is past the game's set
}

TEST_F(renderer, palette_bank_applies_to_every_layer)
{
    palette_select_bank(1);
    set_sprite(0, {.y = y_for_line(0), .x = 0});
    set_slot(0, 0, 10, 0, 2);
    vram_write(vram_fix_map + 32 * 10 + 2, 0x1000 | 1);
    auto row = draw(0);
    EXPECT_EQ(row[0], colour(1, 32 + tile_pixel(10, 0, 0)));
    EXPECT_EQ(row[81], colour(1, 16 + fix_pixel(1, 1, 0, false)));
    EXPECT_EQ(row[200], colour(1, 4095));
}

TEST_F(renderer, cache_follows_writes_through_the_port)
{
    set_sprite(0, {.y = y_for_line(0), .x = 0});
    set_slot(0, 0, 10);
    EXPECT_EQ(drawn(draw(0)).front(), 0);
    vram_write(vram_xpos, 40 << 7);
    EXPECT_EQ(drawn(draw(0)).front(), 40);
    vram_write(vram_shrink, 0x0FFF & 0x00FF);  // F 0
    EXPECT_EQ(drawn(draw(0)), (std::vector<int>{40}));
    video_reset();
    // The reset also clears the fix map, and word 0 is tile 0 of the game's set, which has visible
    // pixels.
    for (int c = 0; c < 40; c++)
        vram_write(vram_fix_map + 32 * c + 2, 0x0FFF);  // map row 2 past the game's set
    EXPECT_TRUE(drawn(draw(0)).empty());
}

TEST_F(renderer, random_scenes_match_the_reference)
{
    // The fixed seed makes a failing scene repeatable. Adding or removing an rng() call changes
    // all the values after it.
    std::mt19937 rng(1234);
    for (int scene = 0; scene < 40; scene++) {
        SetUp();
        for (int n = 0; n < 381; n++) {
            uint16_t p = static_cast<uint16_t>(rng());
            // A third of the sprites are forced to start a chain, which leaves about one in three
            // chained.
            if (rng() % 3 == 0)
                p &= ~0x40;
            vram_write(vram_position + n, p);
            vram_write(vram_shrink + n, static_cast<uint16_t>(rng()));
            vram_write(vram_xpos + n, static_cast<uint16_t>(rng()));
            // Three words in four are kept below 64, so many tile numbers are in or near the range
            // of the 40 tiles, while the rest use all 16 bits.
            for (int w = 0; w < 64; w++)
                vram_write(64 * n + w, static_cast<uint16_t>(rng() % 4 ? rng() & 0x3F : rng()));
        }
        // Half of the words keep only tile numbers 0-15, which fall on both sides of the game
        // set's limit of 10.
        for (int i = 0; i < 32 * 40; i++)
            vram_write(vram_fix_map + i, static_cast<uint16_t>(rng() & (rng() % 2 ? 0xF00F : 0xFFFF)));
        for (int i = 0; i < 65536; i++)
            shrink_table[i] = static_cast<uint8_t>(rng());
        // The shrink table was written directly and not through the port, so the renderer has to
        // be told to drop what it has cached.
        render_cache_invalidate();
        video_regs.anim_counter = static_cast<uint8_t>(rng());
        palette_select_bank(rng());
        fix_select(static_cast<int32_t>(rng() % 2));
        for (int line = 0; line < 224; line++) {
            std::vector<uint32_t> row(320), expected(320);
            render_line(line, row.data());
            reference_line(line, expected.data());
            // ASSERT ends the test at the first differing line, so one fault does not print
            // thousands of rows.
            ASSERT_EQ(row, expected) << "scene " << scene << " line " << line;
        }
    }
}

}  // namespace
