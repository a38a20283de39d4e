#include "core/code_checksum.h"

namespace {

constexpr uint32_t page_size = 0x10000;

// One step of the checksum over a run of bytes, eight at a time (little-endian words, so the
// value does not depend on the host).
uint64_t mix(uint64_t hash, const uint8_t* bytes, uint64_t size)
{
    for (uint64_t i = 0; i < size; i += 8) {
        uint64_t word = 0;
        for (uint64_t k = 0; k < 8 && i + k < size; k++)
            word |= uint64_t(bytes[i + k]) << (8 * k);
        hash = (hash ^ word) * 0x9E3779B97F4A7C15ull;
        hash ^= hash >> 29;
    }
    return hash;
}

}  // namespace

uint64_t code_region_checksum(code_region region, const uint8_t* program, uint64_t program_size,
                              const uint8_t* system)
{
    const uint64_t seed = 0xCBF29CE484222325ull ^ static_cast<uint64_t>(region);
    switch (region) {
    case code_region::program_rom:
        return mix(seed, program, program_size < program_rom_window ? program_size : program_rom_window);
    case code_region::banked_window: {
        uint64_t hash = seed;
        for (uint32_t k = 0; k < 16; k++)
            hash = mix(hash, program + banked_window_offset(program_size, 0, k * page_size), page_size);
        return hash;
    }
    case code_region::system_rom:
        return mix(seed, system, system_rom_size);
    case code_region::none:
        break;
    }
    return seed;
}
