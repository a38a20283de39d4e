// A small machine for the core's tests: a program ROM with a marker word on every 64 KB page,
// a 128 KB system ROM with its own vectors, fresh RAM, CPU state and device stand-ins.
#pragma once

#include <cstdint>
#include <vector>

inline void put16(std::vector<uint8_t>& rom, uint32_t offset, uint16_t value)
{
    rom[offset] = static_cast<uint8_t>(value >> 8);
    rom[offset + 1] = static_cast<uint8_t>(value);
}

inline void put32(std::vector<uint8_t>& rom, uint32_t offset, uint32_t value)
{
    put16(rom, offset, static_cast<uint16_t>(value >> 16));
    put16(rom, offset + 2, static_cast<uint16_t>(value));
}

// Words placed one after another from `offset`.
void put_code(std::vector<uint8_t>& rom, uint32_t offset, std::initializer_list<uint16_t> words);

// The marker word at offset 0x100 of each 64 KB page of the program ROM: 0x1000 + page.
constexpr uint32_t marker_offset = 0x100;
constexpr uint32_t system_ssp = 0x10F000;  // system ROM reset stack pointer
constexpr uint32_t system_pc = 0xC00400;   // system ROM reset program counter

struct test_machine {
    std::vector<uint8_t> program;
    std::vector<uint8_t> system;

    // Builds the ROMs, clears RAM, the CPU and the device logs, and maps memory (not yet
    // initialised: call map() after editing the ROMs, since the vector page is copied then).
    explicit test_machine(uint32_t program_size = 0x100000, bool with_backup_ram = true);
    void map();

    bool has_backup_ram;
};
