// The scanline renderer: backdrop, up to 96 sprites and the fix layer of one visible line.
#pragma once

#include <cstdint>

#include "core/machine.h"

inline constexpr int screen_width = 320;
inline constexpr int screen_height = visible_lines;

// The finished picture: 0xAARRGGBB, rows top to bottom, row n at frame_buffer + 320 n.
extern uint32_t frame_buffer[screen_width * screen_height];

// Draws visible line `line` (0-223, scanline line + first_visible_line) into `row` (320 pixels).
void render_line(int32_t line, uint32_t* row);

// The renderer keeps what it derives from VRAM and the shrink table from line to line: each
// sprite's resolved column state (chain, position, height, shrink), each tile slot decoded, the
// slot and row of every line for each vertical shrink, and the fix layer's cells as palette
// indices (also rebuilt when the fix set changes). VRAM writes through the register port
// report the word they changed; video_reset and code that changes `vram` or `shrink_table`
// directly (tests) drop everything.
void render_vram_written(uint32_t index);
void render_cache_invalidate();
