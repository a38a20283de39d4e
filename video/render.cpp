#include "video/render.h"

#include <array>
#include <cstring>

// On x86-64 the sprites, fix layer and palette lookup are drawn with AVX2 where the processor
// has it; QX_PORTABLE_RENDER keeps the portable build alone (the tests use it to check that
// build on any machine).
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

// Drawing order: a row keeps its positions k with F >= threshold[k], so a sprite with shrink F
// draws its source pixels kept_pixel[F][0..F] (before a horizontal flip) from its x onwards.
struct kept_pixels {
    uint8_t source[16];
};

std::array<kept_pixels, 16> make_kept_pixels()
{
    std::array<kept_pixels, 16> table{};
    for (int f = 0; f < 16; f++) {
        int j = 0;
        for (int k = 0; k < 16; k++)
            if (f >= shrink_thresholds[k])
                table[f].source[j++] = static_cast<uint8_t>(k);
    }
    return table;
}

const std::array<kept_pixels, 16> kept_pixel = make_kept_pixels();

// --- Vertical: the tile slot and row of each line of a sprite ---------------------------------

// For a vertical shrink V, and for heights of 33 and more apart: the slot (bits 8-4) and row
// (bits 3-0) of each line offset d (0-511) of the sprite, with the flips of offsets 256-511 and
// of the folded pattern of tall sprites applied. Built from the shrink table when a V is first
// used.
uint16_t line_tables[2][256][512];
bool line_table_built[2][256];

const uint16_t* line_table(bool tall, uint32_t v)
{
    uint16_t* table = line_tables[tall][v];
    if (line_table_built[tall][v])
        return table;
    for (uint32_t d = 0; d < 512; d++) {
        uint32_t flip = d >> 8;
        uint32_t i = flip ? 255 - (d & 0xFF) : d & 0xFF;
        if (tall) {
            // V + 1 lines forwards, then the same lines mirrored.
            i %= 2 * v + 2;
            if (i > v) {
                i = 2 * v + 1 - i;
                flip ^= 1;
            }
        }
        uint32_t b = shrink_table[v << 8 | i];
        // A flip takes slot 31 - slot and row 15 - row.
        table[d] = static_cast<uint16_t>(flip ? b ^ 0x1FF : b);
    }
    line_table_built[tall][v] = true;
    return table;
}

// --- Horizontal: where a row's pixels land ------------------------------------------------------

// The line is built as palette indices (16 x palette + colour) in blocks of 16 columns and
// turned into pixels at the end. Block 0 takes columns -16..-1 (the part of a sprite that wraps
// past 511 without reaching column 0), blocks 1-20 the screen, block 21 columns 320-335.
constexpr int line_blocks = 22;
struct alignas(32) line_indices {
    uint16_t index[16 * line_blocks];
};

constexpr uint32_t flip_stride = 16 * 16;  // spread patterns from one flip to the other

// --- Per sprite, per frame: the chain rules resolved -------------------------------------------

// Each sprite's column state; rebuilt when a sprite control word changes, so that a line only
// tests each sprite's range.
struct sprite_column {
    uint16_t top;           // first scanline, mod 512
    uint16_t span;          // scanlines covered: min(H, 32) x 16, 0 when H is 0
    const uint16_t* lines;  // its line table
    uint64_t place;         // draw_entry::place without flip and palette; 0 for x 320-496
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
        // Columns 497-511 are -15..-1: the sprite wraps into column 0.
        if (x >= screen_width && x <= 496) {
            c.place = 0;
        } else {
            uint64_t column = (x > 496 ? x - 512 : x) + 16;
            c.place = column << 32 | (16 * f + (column & 15));
        }
        c.lines = h ? line_table(h >= 33, v) : nullptr;
    }
    columns_valid = true;
}

// --- Per tile slot: the tile map decoded ----------------------------------------------------------

// A slot's tile word and attribute decoded: kept until the slot is written, the caches are
// dropped or the sprite tile set changes, and when it is animated until the animation counter
// steps.
struct slot_entry {
    uint32_t tile;   // 256 x tile number | row flip (0 or 0xF0), slot_not_drawn or slot_stale
    uint32_t place;  // what it adds to draw_entry::place: flip and palette
};
constexpr uint32_t slot_not_drawn = 0xFFFFFFFE;  // the tile failed the count check
constexpr uint32_t slot_stale = 0xFFFFFFFF;      // to be decoded on its next use

slot_entry slots[sprite_count][32];
uint32_t animated_slots[sprite_count];  // bit k: slot k was decoded as animated
uint32_t slot_anim;                     // animation counter & 7 the slots were decoded with
const uint8_t* slot_tiles;              // the tile set they were decoded against
uint32_t slot_tile_count;
bool slots_started;  // false until the first line expires them all

void expire_all_slots()
{
    for (auto& sprite : slots)
        for (slot_entry& e : sprite)
            e.tile = slot_stale;
    std::memset(animated_slots, 0, sizeof animated_slots);
}

void expire_animated_slots()
{
    for (int n = 0; n < sprite_count; n++) {
        for (uint32_t bits = animated_slots[n]; bits; bits &= bits - 1)
            slots[n][__builtin_ctz(bits)].tile = slot_stale;
        animated_slots[n] = 0;
    }
}

// Tile-number bits that auto-animation replaces, by attribute bits 3-2.
constexpr uint32_t anim_masks[4] = {0, 3, 7, 7};

// Out of line: it runs once per slot change, not once per line.
__attribute__((noinline)) void decode_slot(slot_entry& e, int n, uint32_t slot)
{
    const uint16_t* map = vram + 64 * n + 2 * slot;
    uint32_t attr = map[1];
    uint32_t tile = (attr >> 4 & 0xF) << 16 | map[0];
    uint32_t anim_mask = anim_masks[(attr >> 2) & 3];
    tile = ((tile & ~anim_mask) | (slot_anim & anim_mask)) & sprite_tile_mask;
    e.tile = tile < sprite_tile_count ? tile << 8 | ((attr & 2) ? 0xF0 : 0) : slot_not_drawn;
    e.place = (attr & 1) * flip_stride | (attr >> 8) << 20;
    if (anim_mask)
        animated_slots[n] |= 1u << slot;
}

// --- The line ---------------------------------------------------------------------------------

// The fix layer as palette indices, one row of 320 per scanline (0: transparent), built a map
// cell at a time when a cell is first shown after its map word is written or the fix set
// changes.
struct alignas(32) fix_line {
    uint16_t index[screen_width];
};
fix_line fix_lines[256];
uint64_t fix_stale[32];         // by map row: bit c, column c to be rebuilt
const uint8_t* fix_tiles_used;  // the set the rows were built from
uint64_t fix_count_used;
bool fix_started;  // false: every cell to be rebuilt

void build_fix_cells(uint32_t map_row, uint64_t cells, const uint8_t* tiles, uint64_t count)
{
    for (; cells; cells &= cells - 1) {
        int c = __builtin_ctzll(cells);
        uint32_t w = vram[vram_fix_map + 32 * c + map_row];
        uint32_t tile = w & 0xFFF;
        uint16_t base = static_cast<uint16_t>((w >> 12) << 4);
        for (uint32_t y = 0; y < 8; y++) {
            uint16_t* dst = fix_lines[8 * map_row + y].index + 8 * c;
            const uint8_t* p = tiles + 64 * tile + 8 * y;
            for (int x = 0; x < 8; x++)
                dst[x] = tile < count && p[x] ? static_cast<uint16_t>(base | p[x]) : 0;
        }
    }
}

// The fix layer's row for scanline s, up to date.
const uint16_t* fix_row(uint32_t s)
{
    const uint8_t* tiles = fix_source ? board_fix_tiles : game_fix_tiles;
    uint64_t count = fix_source ? 4096 : game_fix_count;
    if (tiles != fix_tiles_used || count != fix_count_used || !fix_started) {
        fix_started = true;
        fix_tiles_used = tiles;
        fix_count_used = count;
        for (uint64_t& stale : fix_stale)
            stale = (uint64_t{1} << 40) - 1;
    }
    uint32_t map_row = s >> 3;
    if (fix_stale[map_row]) {
        build_fix_cells(map_row, fix_stale[map_row], tiles, count);
        fix_stale[map_row] = 0;
    }
    return fix_lines[s].index;
}

// One sprite row to draw.
struct draw_entry {
    const uint8_t* source;  // its 16 pixels in sprite_tiles
    // Bits 15-0 the spread pattern (flip x flip_stride + 16 F + (first column & 15)), 31-16
    // 16 x palette, 47-32 the first drawn column + 16.
    uint64_t place;
};

inline uint32_t entry_pattern(uint64_t place)
{
    return place & 0xFFFF;
}
inline uint16_t entry_base(uint64_t place)
{
    return static_cast<uint16_t>(place >> 16);
}
inline uint32_t entry_column(uint64_t place)
{
    return static_cast<uint32_t>(place >> 32);
}

// The sprites drawn on scanline s, in order. Returns their number.
int build_draw_list(uint32_t s, draw_entry* list)
{
    const uint8_t* tiles = sprite_tiles;
    int on_line = 0, entries = 0;
    for (int n = 0; n < sprite_count; n++) {
        const sprite_column& c = columns[n];
        uint32_t d = (s - c.top) & 0x1FF;
        if (d >= c.span)
            continue;
        if (on_line == max_sprites_per_line)
            break;
        on_line++;
        if (c.place == 0)
            continue;
        uint32_t slot_row = c.lines[d];
        slot_entry& e = slots[n][slot_row >> 4];
        if (e.tile >= slot_not_drawn) [[unlikely]] {
            if (e.tile == slot_not_drawn)
                continue;
            decode_slot(e, n, slot_row >> 4);
            if (e.tile == slot_not_drawn)
                continue;
        }
        uint32_t tile = e.tile;
        draw_entry& out = list[entries++];
        out.source = tiles + ((tile & ~0xFFu) | (((slot_row << 4) ^ tile) & 0xF0));
        out.place = c.place + e.place;
    }
    return entries;
}

// The finished line of palette indices to pixels. Inlined so that the AVX2 line gets it
// compiled for AVX2, where it beats both the gather instruction and a plain scalar loop.
[[gnu::always_inline]] inline void convert_line(const uint16_t* __restrict index,
                                                const uint32_t* __restrict colours, uint32_t* __restrict row)
{
    for (int x = 0; x < screen_width; x++)
        row[x] = colours[index[x]];
}

void draw_line_portable(uint32_t s, const draw_entry* list, int entries, uint32_t* row)
{
    line_indices line;
    for (uint16_t& i : line.index)
        i = backdrop_entry;
    for (int k = 0; k < entries; k++) {
        const draw_entry& e = list[k];
        uint32_t pattern = entry_pattern(e.place);
        uint32_t flip = pattern >= flip_stride ? 15 : 0;
        uint32_t f = (pattern >> 4) & 15;
        uint16_t* dst = line.index + entry_column(e.place);
        for (uint32_t j = 0; j <= f; j++)
            if (uint8_t q = e.source[kept_pixel[f].source[j] ^ flip])
                dst[j] = static_cast<uint16_t>(entry_base(e.place) | q);
    }
    const uint16_t* fix = fix_row(s);
    for (int x = 0; x < screen_width; x++)
        if (fix[x])
            line.index[16 + x] = fix[x];
    convert_line(line.index + 16, palette_argb[palette_bank], row);
}

#if QX_RENDER_X86

// For each flip, shrink F and shift (first column & 15): the byte shuffle from a tile row (in
// both halves of a register) to the two blocks that a sprite covers, laid out for the unpacking
// that follows: the low half holds the first block's columns 0-7 then the second block's 0-7,
// the high half the columns 8-15 of each. 0x80 reads as 0, transparent.
struct alignas(32) spread_pattern {
    uint8_t index[32];
};
struct spread_table {
    spread_pattern pattern[2][16][16];
};

const spread_table spread_patterns = [] {
    spread_table t{};
    for (int flip = 0; flip < 2; flip++)
        for (int f = 0; f < 16; f++)
            for (int shift = 0; shift < 16; shift++)
                for (int half = 0; half < 2; half++)
                    for (int block = 0; block < 2; block++)
                        for (int j = 0; j < 8; j++) {
                            int position = 16 * block + 8 * half + j - shift;
                            uint8_t source = 0x80;
                            if (position >= 0 && position <= f) {
                                source = kept_pixel[f].source[position];
                                source = static_cast<uint8_t>(flip ? 15 - source : source);
                            }
                            t.pattern[flip][f][shift].index[16 * half + 8 * block + j] = source;
                        }
    return t;
}();

__attribute__((target("avx2"))) inline void draw_sprite_avx2(__m256i* blocks, const spread_pattern* patterns,
                                                             const draw_entry& e)
{
    const __m256i zero = _mm256_setzero_si256();
    __m256i pixels = _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(e.source)));
    __m256i spread = _mm256_shuffle_epi8(
        pixels, _mm256_load_si256(reinterpret_cast<const __m256i*>(patterns[entry_pattern(e.place)].index)));
    __m256i first = _mm256_unpacklo_epi8(spread, zero);
    __m256i second = _mm256_unpackhi_epi8(spread, zero);
    __m256i base = _mm256_set1_epi16(static_cast<int16_t>(entry_base(e.place)));
    __m256i* dst = blocks + (entry_column(e.place) >> 4);
    _mm256_store_si256(dst, _mm256_blendv_epi8(_mm256_or_si256(first, base), _mm256_load_si256(dst),
                                               _mm256_cmpeq_epi16(first, zero)));
    _mm256_store_si256(dst + 1, _mm256_blendv_epi8(_mm256_or_si256(second, base), _mm256_load_si256(dst + 1),
                                                   _mm256_cmpeq_epi16(second, zero)));
}

__attribute__((target("avx2"))) void draw_line_avx2(uint32_t s, const draw_entry* list, int entries,
                                                    uint32_t* __restrict row)
{
    line_indices line;
    auto* blocks = reinterpret_cast<__m256i*>(line.index);
    const __m256i backdrop = _mm256_set1_epi16(backdrop_entry);
    for (int b = 0; b < line_blocks; b++)
        _mm256_store_si256(blocks + b, backdrop);
    const spread_pattern* patterns = &spread_patterns.pattern[0][0][0];
    for (int k = 0; k < entries; k++)
        draw_sprite_avx2(blocks, patterns, list[k]);

    // The fix layer over the sprites.
    const __m256i zero = _mm256_setzero_si256();
    const auto* fix = reinterpret_cast<const __m256i*>(fix_row(s));
    for (int b = 0; b < screen_width / 16; b++) {
        __m256i f = _mm256_load_si256(fix + b);
        __m256i index = _mm256_load_si256(blocks + 1 + b);
        _mm256_store_si256(blocks + 1 + b, _mm256_blendv_epi8(f, index, _mm256_cmpeq_epi16(f, zero)));
    }

    convert_line(line.index + 16, palette_argb[palette_bank], row);
}

const bool has_avx2 = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
}();

#endif

}  // namespace

void render_cache_invalidate()
{
    columns_valid = false;
    fix_started = false;
    std::memset(line_table_built, 0, sizeof line_table_built);
    expire_all_slots();
}

void render_vram_written(uint32_t index)
{
    if (index >= vram_shrink)
        columns_valid = false;
    else if (index < 64u * sprite_count)
        slots[index >> 6][(index >> 1) & 31].tile = slot_stale;
    else if (index >= vram_fix_map && index < vram_fix_map + 32 * 40)
        fix_stale[index & 31] |= uint64_t{1} << ((index - vram_fix_map) >> 5);
}

void render_line(int32_t line, uint32_t* row)
{
    uint32_t anim = video_regs.anim_counter & 7;
    if (sprite_tiles != slot_tiles || sprite_tile_count != slot_tile_count || !slots_started) {
        slots_started = true;
        slot_tiles = sprite_tiles;
        slot_tile_count = sprite_tile_count;
        slot_anim = anim;
        expire_all_slots();
    }
    if (anim != slot_anim) {
        slot_anim = anim;
        expire_animated_slots();
    }
    if (!columns_valid)
        resolve_columns();
    uint32_t s = static_cast<uint32_t>(line + first_visible_line);
    draw_entry list[max_sprites_per_line];
    int entries = build_draw_list(s, list);
#if QX_RENDER_X86
    if (has_avx2) {
        draw_line_avx2(s, list, entries, row);
        return;
    }
#endif
    draw_line_portable(s, list, entries, row);
}
