#include "video/render.h"

#include <array>
#include <cstring>

// On x86-64 the line is drawn by one of three builds of the same code (baseline, with byte
// shuffles, with AVX2), chosen once by the processor; QX_PORTABLE_RENDER keeps the baseline
// alone (the tests use it to check that build on any machine).
#if defined(__x86_64__) && !defined(QX_PORTABLE_RENDER)
#include <immintrin.h>
#define QX_RENDER_X86 1
#endif

#include "video/palette.h"
#include "video/tiles.h"
#include "video/video_regs.h"

uint32_t frame_buffer[screen_width * screen_height];

namespace {

constexpr int max_sprites_per_line = 96;

// A sprite row keeps its pixel positions k (in drawing order) with F >= threshold[k].
constexpr uint8_t shrink_thresholds[16] = {7, 13, 3, 9, 1, 15, 5, 11, 0, 8, 6, 14, 2, 12, 4, 10};

// For each horizontal shrink F and flip: the source pixel of each drawn column, in order,
// padded to 16 entries; and a lane mask that keeps the first F + 1 columns.
using v16u8 = uint8_t __attribute__((vector_size(16)));
using v8u16 = uint16_t __attribute__((vector_size(16)));

struct shrink_pattern {
    v16u8 source[2];   // [horizontal flip]
    v16u8 keep;
};

std::array<shrink_pattern, 16> make_shrink_patterns()
{
    std::array<shrink_pattern, 16> table{};
    for (int f = 0; f < 16; f++) {
        int j = 0;
        for (int k = 0; k < 16; k++) {
            if (f < shrink_thresholds[k])
                continue;
            table[f].source[0][j] = static_cast<uint8_t>(k);
            table[f].source[1][j] = static_cast<uint8_t>(15 - k);
            table[f].keep[j] = 0xFF;
            j++;
        }
    }
    return table;
}

const std::array<shrink_pattern, 16> shrink_patterns = make_shrink_patterns();

// Each sprite's column state as the chain rules resolve it; rebuilt when a sprite control word
// changes.
struct sprite_column {
    uint16_t top;     // first scanline, mod 512
    uint16_t span;    // scanlines covered: min(H, 32) x 16, 0 when H is 0
    uint16_t x;       // 0-511
    uint8_t f;        // horizontal shrink
    uint8_t v;        // vertical shrink
    uint8_t tall;     // H >= 33: the mirrored repeating pattern
    uint16_t period;  // tall sprites: 2 V + 2 lines, and its reciprocal for i / period
    uint16_t reciprocal;
};

sprite_column columns[sprite_count];
bool columns_valid;

void resolve_columns()
{
    uint32_t x = 0, prev_f = 0, top = 0, h = 0, v = 0;
    for (int n = 0; n < sprite_count; n++) {
        uint32_t p = vram[vram_position + n];
        uint32_t s = vram[vram_shrink + n];
        if (p & 0x40) {
            x = (x + prev_f + 1) & 0x1FF;
        } else {
            top = 512 - (p >> 7);
            x = vram[vram_xpos + n] >> 7;
            v = s & 0xFF;
            h = p & 0x3F;
        }
        uint32_t f = (s >> 8) & 0xF;
        prev_f = f;
        sprite_column& c = columns[n];
        c.top = static_cast<uint16_t>(top & 0x1FF);
        c.span = static_cast<uint16_t>((h < 32 ? h : 32) * 16);
        c.x = static_cast<uint16_t>(x);
        c.f = static_cast<uint8_t>(f);
        c.v = static_cast<uint8_t>(v);
        c.tall = h >= 33;
        // (i x (65536 / P + 1)) >> 16 is i / P for every i below 256 and even P up to 512.
        c.period = static_cast<uint16_t>(2 * v + 2);
        c.reciprocal = static_cast<uint16_t>(65536 / c.period + 1);
    }
    columns_valid = true;
}

// The line is built as palette indices (16 x palette + colour) and converted to pixels at the
// end. Columns -16..-1 take the part of a sprite that wraps past 511 without reaching column 0,
// columns 320..335 what a sprite draws beyond the right edge.
constexpr int line_margin = 16;
struct line_indices {
    alignas(16) uint16_t index[line_margin + screen_width + line_margin];
};

inline v8u16 load8(const uint16_t* p)
{
    v8u16 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

inline void store8(uint16_t* p, v8u16 v)
{
    std::memcpy(p, &v, sizeof v);
}

// Draws up to 16 pixels of colour `q` (0 = transparent) with palette base `base` at `dst`.
inline void draw16(uint16_t* dst, v16u8 q, uint16_t base)
{
    v8u16 lo = {q[0], q[1], q[2], q[3], q[4], q[5], q[6], q[7]};
    v8u16 hi = {q[8], q[9], q[10], q[11], q[12], q[13], q[14], q[15]};
    v8u16 old_lo = load8(dst), old_hi = load8(dst + 8);
    store8(dst, lo != 0 ? (lo | base) : old_lo);
    store8(dst + 8, hi != 0 ? (hi | base) : old_hi);
}

inline void draw_sprites(int s, uint16_t* line)
{
    int on_line = 0;
    for (int n = 0; n < sprite_count; n++) {
        const sprite_column& c = columns[n];
        uint32_t d = (static_cast<uint32_t>(s) - c.top) & 0x1FF;
        if (d >= c.span)
            continue;
        if (on_line == max_sprites_per_line)
            break;
        on_line++;
        if (c.x >= screen_width && c.x <= 496)
            continue;

        // Line within the sprite, through the vertical shrink table.
        uint32_t flip = d >> 8;
        uint32_t i = (d & 0xFF) ^ (flip ? 0xFF : 0);
        if (c.tall) {
            i -= c.period * ((i * c.reciprocal) >> 16);
            if (i > c.v) {
                i = c.period - 1u - i;
                flip ^= 1;
            }
        }
        uint32_t b = shrink_table[uint32_t{c.v} << 8 | i];
        uint32_t slot = b >> 4, row = b & 0xF;
        if (flip) {
            slot ^= 31;
            row ^= 15;
        }

        const uint16_t* map = vram + 64 * n + 2 * slot;
        uint32_t attr = map[1];
        uint32_t tile = (attr >> 4 & 0xF) << 16 | map[0];
        if (attr & 8)
            tile = (tile & ~7u) | (video_regs.anim_counter & 7);
        else if (attr & 4)
            tile = (tile & ~3u) | (video_regs.anim_counter & 3);
        tile &= sprite_tile_mask;
        if (tile >= sprite_tile_count)
            continue;
        if (attr & 2)
            row ^= 15;

        const uint8_t* source = sprite_tiles + 256 * tile + 16 * row;
        // The sprite's next lines usually take the next rows of the same tile: ask for them
        // now, in either direction (vertical flips run upwards).
        __builtin_prefetch(source + 64);
        __builtin_prefetch(source - 64);
        v16u8 pixels;
        std::memcpy(&pixels, source, sizeof pixels);
        const shrink_pattern& pattern = shrink_patterns[c.f];
        v16u8 q = __builtin_shuffle(pixels, pattern.source[attr & 1]) & pattern.keep;
        int column = c.x > 496 ? c.x - 512 : c.x;
        draw16(line + line_margin + column, q, static_cast<uint16_t>((attr >> 8) << 4));
    }
}

inline void draw_fix(int s, uint16_t* line)
{
    const uint8_t* tiles = fix_source ? board_fix_tiles : game_fix_tiles;
    uint64_t count = fix_source ? 4096 : game_fix_count;
    const uint16_t* map = vram + vram_fix_map + (s >> 3);
    uint32_t tile_row = 8 * (s & 7);
    for (int c = 0; c < 40; c++, map += 32) {
        uint32_t w = *map;
        uint32_t tile = w & 0xFFF;
        if (tile >= count)
            continue;
        const uint8_t* p = tiles + 64 * tile + tile_row;
        v8u16 q = {p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]};
        uint16_t* dst = line + line_margin + 8 * c;
        store8(dst, q != 0 ? (q | static_cast<uint16_t>((w >> 12) << 4)) : load8(dst));
    }
}

// The finished line of palette indices to pixels.
void convert_line(const uint16_t* index, const uint32_t* colours, uint32_t* row)
{
    for (int x = 0; x < screen_width; x++)
        row[x] = colours[index[x]];
}

#if QX_RENDER_X86
__attribute__((target("avx2"))) void convert_line_avx2(const uint16_t* index,
                                                        const uint32_t* colours, uint32_t* row)
{
    for (int x = 0; x < screen_width; x += 8) {
        __m128i i16 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(index + x));
        __m256i i = _mm256_cvtepu16_epi32(i16);
        __m256i c = _mm256_i32gather_epi32(reinterpret_cast<const int*>(colours), i, 4);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + x), c);
    }
}
const bool has_avx2 = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
}();
#endif

// Backdrop, sprites, fix layer, then the palette lookup of the whole line.
#if QX_RENDER_X86
__attribute__((target_clones("default", "ssse3", "avx2")))
#endif
void draw_line(int s, uint32_t* row)
{
    line_indices line;
    for (uint16_t& i : line.index)
        i = backdrop_entry;
    draw_sprites(s, line.index);
    draw_fix(s, line.index);
    const uint32_t* colours = palette_argb[palette_bank];
#if QX_RENDER_X86
    if (has_avx2) {
        convert_line_avx2(line.index + line_margin, colours, row);
        return;
    }
#endif
    convert_line(line.index + line_margin, colours, row);
}

}  // namespace

void render_cache_invalidate()
{
    columns_valid = false;
}

void render_line(int32_t line, uint32_t* row)
{
    if (!columns_valid)
        resolve_columns();
    draw_line(line + first_visible_scanline, row);
}
