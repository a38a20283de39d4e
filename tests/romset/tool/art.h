// art.h - the demo ROM set's pictures: sprite tiles and the 8 x 8 font, as colour numbers.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

using sprite_tile = std::array<std::array<uint8_t, 16>, 16>;  // [y][x], colours 0-15
using fix_tile = std::array<std::array<uint8_t, 8>, 8>;       // [y][x]

// One copy of the sprite art, ART_TILES tiles in the order of romset_tiles.h.
std::vector<sprite_tile> sprite_art();

// Fix tile `code` (0-4095) of the board's font (plain) or the game's (with a shadow).
fix_tile font_tile(unsigned code, bool shadow);
