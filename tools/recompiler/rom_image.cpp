#include "tools/recompiler/rom_image.h"

#include <cstdio>
#include <cstdlib>

#include "core/code_checksum.h"
#include "core/machine.h"
#include "core/rom_loader.h"

namespace recompiler {

namespace {

constexpr u32 first_megabyte = program_rom_window;

}  // namespace

region_id region_of(u32 address)
{
    // Only addresses a routine can be entered at: no top byte, the system ROM's first 128 KB.
    if (address > address_mask)
        return region_none;
    switch (code_slot_of(address).region) {
    case code_region::program_rom:
        return region_prom;
    case code_region::banked_window:
        return region_p2;
    case code_region::system_rom:
        return address - system_rom_base < system_rom_size ? region_sysrom : region_none;
    default:
        return region_none;
    }
}

const u8* rom_image::byte_at(u32 address) const
{
    const u32 size = u32(program.size());
    switch (region_of(address)) {
    case region_prom:
        return address < size ? &program[address] : nullptr;
    case region_p2: {
        // Bank 0 of the window: the ROM beyond its first megabyte, or the first megabyte
        // repeated when the ROM is no larger.
        const u32 offset = address - 0x200000;
        if (size > first_megabyte)
            return &program[first_megabyte + offset % (size - first_megabyte)];
        return size ? &program[offset % size] : nullptr;
    }
    case region_sysrom:
        return address - 0xC00000 < system.size() ? &system[address - 0xC00000] : nullptr;
    default:
        return nullptr;
    }
}

bool rom_image::read16(u32 address, u16& value) const
{
    const u8* high = byte_at(address);
    const u8* low = byte_at(address + 1);
    if (!high || !low || region_of(address) != region_of(address + 1))
        return false;
    value = u16(*high << 8 | *low);
    return true;
}

u32 region_base(region_id region)
{
    return region == region_p2       ? banked_window_base
           : region == region_sysrom ? system_rom_base
                                     : program_rom_base;
}

std::uint64_t region_checksum(const rom_image& image, region_id region)
{
    return code_region_checksum(code_slot_of(region_base(region)).region, image.program.data(),
                                image.program.size(), image.system.data());
}

bool load_rom_image(const std::string& rom_dir, const std::string& bios_dir, const std::string& bios_file,
                    rom_image& image)
{
    uint8_t* program = rom_load_program(rom_dir.c_str(), &game_layout);
    if (!program) {
        std::fprintf(stderr, "error: cannot load the program ROM from %s\n", rom_dir.c_str());
        return false;
    }
    image.program.assign(program, program + game_layout.program_size);
    std::free(program);

    uint64_t size = 0;
    uint8_t* system = rom_read_file(bios_dir.c_str(), bios_file.c_str(), &size);
    if (!system)
        return false;
    if (size < system_rom_size) {
        std::fprintf(stderr, "error: %s is not a 128 KB system ROM\n", bios_file.c_str());
        std::free(system);
        return false;
    }
    swap16(system, system_rom_size);
    image.system.assign(system, system + system_rom_size);
    std::free(system);
    return true;
}

}  // namespace recompiler
