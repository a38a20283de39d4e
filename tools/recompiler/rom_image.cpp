/*
 * Holds the ROM set as two byte vectors and serves it in two forms: lookups by 68000 address, and
 * a flat copy on the image bus. Lookups go through region_of, which decides whether an address is
 * translatable, and byte_at then checks it against the data loaded. load_rom_image fills both
 * vectors before making the bus copy, so a later change to a vector reaches the bus only through
 * another place_on_image_bus.
 */
#include "tools/recompiler/rom_image.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/code_checksum.h"
#include "core/rom_loader.h"
#include "m68k/image_bus.h"

namespace recompiler {

void place_on_image_bus(const rom_image& image)
{
    // The regions as byte_at sees them, the two ROMs copied whole (a fuzz run places an image
    // for every input, and a byte at a time was most of its time).
    image_bus::reset(0xFF);
    const size_t size = image.program.size();
    std::memcpy(&image_bus::memory[program_rom_base], image.program.data(),
                std::min<size_t>(size, program_rom_window));
    // Two bytes a slot, each mapped through bank 0; an empty program skips the loop, having no
    // byte to index.
    for (u32 offset = 0; size && offset < 2 * banked_window_slots; offset++)
        image_bus::memory[banked_window_base + offset] = image.program[banked_window_offset(size, 0, offset)];
    std::memcpy(&image_bus::memory[system_rom_base], image.system.data(),
                std::min<size_t>(image.system.size(), system_rom_size));
}

code_region region_of(u32 address)
{
    // Only addresses a routine can be entered at: no top byte, the system ROM's first 128 KB.
    if (address > address_mask)
        return code_region::none;
    const code_region region = code_slot_of(address).region;
    // The subtraction can't wrap, since the slot lookup has already put the address in the system
    // ROM's region.
    if (region == code_region::system_rom && address - system_rom_base >= system_rom_size)
        return code_region::none;
    return region;
}

const u8* rom_image::byte_at(u32 address) const
{
    const u32 size = u32(program.size());
    switch (region_of(address)) {
    case code_region::program_rom:
        return address < size ? &program[address] : nullptr;
    case code_region::banked_window: {
        // Bank 0 of the window, as the memory map shows it.
        return size ? &program[banked_window_offset(size, 0, address - banked_window_base)] : nullptr;
    }
    case code_region::system_rom:
        return address - system_rom_base < system.size() ? &system[address - system_rom_base] : nullptr;
    case code_region::none:
        break;
    }
    return nullptr;
}

bool rom_image::read16(u32 address, u16& value) const
{
    // Both bytes must exist in one region, so a word straddling a region's end fails and leaves
    // `value` untouched. Bytes 4E 75 read as 0x4E75.
    const u8* high = byte_at(address);
    const u8* low = byte_at(address + 1);
    if (!high || !low || region_of(address) != region_of(address + 1))
        return false;
    value = u16(*high << 8 | *low);
    return true;
}

u32 region_base(code_region region)
{
    // code_region::none also falls through to program_rom_base, so callers rule it out first.
    return region == code_region::banked_window ? banked_window_base
           : region == code_region::system_rom  ? system_rom_base
                                                : program_rom_base;
}

std::uint64_t region_checksum(const rom_image& image, code_region region)
{
    return code_region_checksum(region, image.program.data(), image.program.size(), image.system.data());
}

bool load_rom_image(const std::string& rom_dir, const std::string& bios_dir, const std::string& bios_file,
                    rom_image& image)
{
    uint8_t* program = rom_load_program(rom_dir.c_str(), &game_layout);
    if (!program) {
        std::fprintf(stderr, "error: cannot load the program ROM from %s\n", rom_dir.c_str());
        return false;
    }
    // The vector takes its own copy, so the loader's buffer is freed at once. A failure further
    // down leaves the new program in `image` beside the old system ROM.
    image.program.assign(program, program + game_layout.program_size);
    std::free(program);

    uint64_t size = 0;
    uint8_t* system = rom_read_file(bios_dir.c_str(), bios_file.c_str(), &size);
    if (!system)
        return false;
    // Has to succeed before the copy below, which takes system_rom_size bytes whatever `size` was.
    if (!rom_prepare_system(system, size, bios_file.c_str())) {
        std::free(system);
        return false;
    }
    image.system.assign(system, system + system_rom_size);
    std::free(system);
    place_on_image_bus(image);
    return true;
}

}  // namespace recompiler
