/* romset_tiles.h - tile numbers shared by romset_tool (which draws the tiles) and the demo game
 * (which shows them). Plain #defines so that C, C++ and the assembler can all include it.
 */
#ifndef ROMSET_TILES_H
#define ROMSET_TILES_H

/* Sprite tiles. Each of the four sprite ROM file pairs holds its own copy of the art, so tile
   number TILE_SET(p) + T_x is tile T_x from pair p (0-3: "731-c1"/"731-c2" .. "731-c7"/"731-c8"). */
#define TILE_SET(pair) ((pair)*0x10000)
#define T_BLANK        0
#define T_ARROW        1 /* asymmetric arrow, shows every flip */
#define T_BRICK        2
#define T_BALL         3
#define T_STRIPES      4  /* eight colour bands, two lines each */
#define T_SHIP         5  /* the player's ship */
#define T_SPIN         8  /* 8 animation frames of a spinning bar: T_SPIN .. T_SPIN + 7 */
#define T_RING         16 /* 64 x 64 ring: tile T_RING + 4 x column + row, 16 tiles */
#define ART_TILES      32 /* tiles in one copy of the art */

/* Sprite palettes the art is drawn for (colour numbers 1-15 within them). */
#define PAL_ARROW   16
#define PAL_BRICK   17
#define PAL_RING    18
#define PAL_BALL    19
#define PAL_SPIN    20
#define PAL_SHIP    21
#define PAL_STRIPES 22

/* Fix tiles, in both the board's and the game's fix ROM: the character code is the tile number
   (0x20-0x5F; 0x60-0x7F draw the upper-case letters), tile 0 is blank, and FIX_BLOCK + c is a
   tile filled with colour c. */
#define FIX_BLOCK 0x80

#endif
