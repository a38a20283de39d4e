// The interpreter's memory callbacks: the page tables first, the slow-path bus for pages without
// a host pointer, so that interpreted and recompiled code see the same machine. A long is two
// word accesses, high word first, each with its own page look-up.
#include "core/bus.h"
#include "m68k/m68k.h"

unsigned m68k_read_memory_8(unsigned address)
{
    return mem_read8(address);
}

unsigned m68k_read_memory_16(unsigned address)
{
    return mem_read16(address);
}

unsigned m68k_read_memory_32(unsigned address)
{
    return mem_read32(address);
}

void m68k_write_memory_8(unsigned address, unsigned value)
{
    mem_write8(address, static_cast<uint8_t>(value));
}

void m68k_write_memory_16(unsigned address, unsigned value)
{
    mem_write16(address, static_cast<uint16_t>(value));
}

void m68k_write_memory_32(unsigned address, unsigned value)
{
    mem_write32(address, value);
}

unsigned m68k_read_immediate_16(unsigned address)
{
    return mem_read16(address);
}

unsigned m68k_read_immediate_32(unsigned address)
{
    return mem_read32(address);
}

unsigned m68k_read_pcrelative_32(unsigned address)
{
    return mem_read32(address);
}

unsigned m68k_read_disassembler_16(unsigned address)
{
    return mem_read16(address);
}

unsigned m68k_read_disassembler_32(unsigned address)
{
    return mem_read32(address);
}
