// The game's ROM set description and the loading of ROM files into memory.
#pragma once

#include <cstdint>
#include <span>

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

// The fixed files of the system directory besides the system ROM (whose name the command line
// gives): the board's fix ROM, the sound CPU's system ROM and the sprite shrink table.
inline constexpr const char* board_fix_file = "kfx.kfx";
inline constexpr const char* system_sound_file = "kz1.kz1";
inline constexpr const char* shrink_table_file = "kzt.kzt";

// The entries of each list of a layout up to its first null name: the files read are these,
// the rest of the list is not looked at.
std::span<const program_rom_entry> listed_program_entries(const struct game_layout* layout);
std::span<const sprite_rom_pair> listed_sprite_pairs(const struct game_layout* layout);
std::span<const char* const> listed_sample_roms(const struct game_layout* layout);

// The largest file that rom_read_file takes: the YM2610's whole sample address space, more
// than any single ROM file of the set can use.
constexpr uint64_t rom_file_limit = 16u << 20;

// Reads "dir/name" whole into a new malloc'd buffer (free with free()) and stores its size.
// Only a regular file is read, and it is opened without blocking, so a FIFO or a device in
// its place is refused at once. Prints "error: cannot open %s\n" when the file cannot be
// opened or is not a regular file, "error: %s is too large: ... bytes, at most ... can be
// used\n" (before reading anything) when it holds more than rom_file_limit bytes, and
// "error: out of memory reading %s\n" when no buffer can be had; each returns null. Returns
// null silently on a short read. An empty file gives a non-null buffer.
uint8_t* rom_read_file(const char* dir, const char* name, uint64_t* size);

// The first `used_size` bytes of "dir/name" in a buffer of exactly that size: bytes beyond the
// file's end are zero and the file's bytes beyond `used_size` are not read. `*size` is the
// file's own size. Fails as rom_read_file does (a larger file is not refused).
uint8_t* rom_read_file_padded(const char* dir, const char* name, uint64_t used_size, uint64_t* size);

// Swaps the two bytes of every complete 16-bit word in place.
void swap16(uint8_t* buffer, uint64_t length);

// Checks that the system ROM just read (`size` bytes, named `name` in the message) holds at
// least system_rom_size bytes and swaps those into 68000 byte order. False, after "error: NAME
// is not a 128 KB system ROM\n", when it is shorter.
bool rom_prepare_system(uint8_t* rom, uint64_t size, const char* name);

// Builds the program ROM region (`program_size` bytes, 68000 byte order), or null. Of each
// file only the bytes its entry copies are read; a longer file is accepted.
uint8_t* rom_load_program(const char* dir, const struct game_layout* layout);

// Builds the interleaved sprite ROM region (`sprite_size` bytes), or null. Both files of a
// pair are sized before either is read: a file larger than its pair's share of the room left
// (that room split evenly between it and the pairs after it) prints the "too large" line; a
// pair of unequal sizes fails silently.
uint8_t* rom_load_sprites(const char* dir, const struct game_layout* layout);
