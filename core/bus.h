// The slow-path bus: every 68000 access whose page has no host pointer. Addresses are 24-bit,
// word addresses even; words carry the even byte in bits 8-15.
#pragma once

#include <cstdint>

#include "core/memory_map.h"

uint8_t bus_read8(uint32_t address);
uint16_t bus_read16(uint32_t address);
void bus_write8(uint32_t address, uint8_t value);
void bus_write16(uint32_t address, uint16_t value);

// The device decode alone (video registers, palette, bank register, I/O area, all ones).
uint8_t region_read8(uint32_t address);
void region_write8(uint32_t address, uint8_t value);
void region_write16(uint32_t address, uint16_t value);

// Word access through the page tables first and the bus second, as the interpreter's callbacks
// and the CPU functions do it.
inline uint16_t mem_read16(uint32_t address)
{
    const uint8_t* page = read_pages[(address >> 16) & 0xFF];
    return page ? page_read16(page, address) : bus_read16(address & 0xFFFFFE);
}

inline void mem_write16(uint32_t address, uint16_t value)
{
    uint8_t* page = write_pages[(address >> 16) & 0xFF];
    if (page)
        page_write16(page, address, value);
    else
        bus_write16(address & 0xFFFFFE, value);
}

// A long as two word accesses, high word first, each with its own page look-up.
inline uint32_t mem_read32(uint32_t address)
{
    const uint32_t high = mem_read16(address);
    return high << 16 | mem_read16(address + 2);
}

inline void mem_write32(uint32_t address, uint32_t value)
{
    mem_write16(address, static_cast<uint16_t>(value >> 16));
    mem_write16(address + 2, static_cast<uint16_t>(value));
}

inline uint8_t mem_read8(uint32_t address)
{
    const uint8_t* page = read_pages[(address >> 16) & 0xFF];
    return page ? page_read8(page, address) : bus_read8(address & 0xFFFFFF);
}

inline void mem_write8(uint32_t address, uint8_t value)
{
    uint8_t* page = write_pages[(address >> 16) & 0xFF];
    if (page)
        page_write8(page, address, value);
    else
        bus_write8(address & 0xFFFFFF, value);
}

// The CPU functions' bus for the exception and interrupt rules (m68k/cpu_rules.h): the page
// tables first, the slow-path bus second.
struct cpu_context_bus {
    static uint32_t read32(uint32_t address) { return mem_read32(address); }
    static void write16(uint32_t address, uint16_t value) { mem_write16(address, value); }
    static void write32(uint32_t address, uint32_t value) { mem_write32(address, value); }
};
