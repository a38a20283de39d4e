// The game's ROM set description and the loading of ROM files into memory.
#pragma once

#include <cstdint>

struct program_rom_entry {
    const char* file;        // in the game directory; null ends the list
    uint32_t file_offset;    // first byte taken from the file
    uint32_t region_offset;  // where it goes in the program ROM region
    uint32_t length;         // bytes copied
    uint32_t swap;           // non-zero: byte-swap the copied range
};

struct sprite_rom_pair {
    const char* first;   // bytes to the even offsets; null ends the list
    const char* second;  // bytes to the odd offsets
};

// The constant description of the game's own ROM set (the system files are not in it).
// The type and the one constant share the name `game_layout`: where the constant is visible,
// spell the type `struct game_layout`.
struct game_layout {
    const char* set_name;
    const char* title;
    uint32_t program_size;
    program_rom_entry program[8];
    uint32_t sprite_size;
    sprite_rom_pair sprite_pairs[8];
    const char* fix_rom;
    const char* sound_rom;
    const char* sample_roms[8];
};

extern const struct game_layout game_layout;

// Reads "dir/name" whole into a new malloc'd buffer (free with free()) and stores its size.
// Prints "error: cannot open %s\n" and returns null when the file cannot be opened (or is too
// large to hold); returns null silently on a short read. An empty file gives a non-null buffer.
uint8_t* rom_read_file(const char* dir, const char* name, uint64_t* size);

// As rom_read_file, but the buffer holds at least `min_size` bytes: bytes beyond the file's end
// are zero. `*size` is the file's own size.
uint8_t* rom_read_file_padded(const char* dir, const char* name, uint64_t min_size, uint64_t* size);

// Swaps the two bytes of every complete 16-bit word in place.
void swap16(uint8_t* buffer, uint64_t length);

// Builds the program ROM region (`program_size` bytes, 68000 byte order), or null.
uint8_t* rom_load_program(const char* dir, const struct game_layout* layout);

// Builds the interleaved sprite ROM region (`sprite_size` bytes), or null.
uint8_t* rom_load_sprites(const char* dir, const struct game_layout* layout);
