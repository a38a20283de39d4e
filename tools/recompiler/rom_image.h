// The 68000 code the translator reads: the program ROM region built from game_layout and the
// byte-swapped system ROM, as the machine loads them, seen through the three translatable
// regions (program ROM first megabyte, banked window with bank 0, system ROM first 128 KB).
// The disassembler reads the same image through the image bus (m68k/image_bus.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/machine.h"

namespace recompiler {

using u8 = std::uint8_t;
using u16 = std::uint16_t;
using u32 = std::uint32_t;

struct rom_image {
    std::vector<u8> program;  // 68000 byte order
    std::vector<u8> system;   // 68000 byte order, 128 KB

    // Host byte of a translatable address, or null when the address is in no region or past
    // the data behind it.
    const u8* byte_at(u32 address) const;
    bool read16(u32 address, u16& value) const;
};

// The translatable region of an address (all 32 bits considered: a non-zero top byte is none;
// in the system ROM's megabyte only its first 128 KB, not the mirrors).
code_region region_of(u32 address);

// Puts the image on the image bus as the disassembler reads it: each translatable byte, all
// ones elsewhere (load_rom_image does it for the image it loads).
void place_on_image_bus(const rom_image& image);

// The first address of a region, and the checksum of its bytes as a native program compares
// them at start-up (core/code_checksum.h).
u32 region_base(code_region region);
std::uint64_t region_checksum(const rom_image& image, code_region region);

// Loads the ROM set as the machine does and puts it on the image bus for the disassembler
// (the three regions as read16 reads them, all ones elsewhere); prints an error line and
// returns false on failure.
bool load_rom_image(const std::string& rom_dir, const std::string& bios_dir, const std::string& bios_file,
                    rom_image& image);

}  // namespace recompiler
