// The interpreter's memory callbacks: the page tables first, the slow-path bus for pages without
// a host pointer, so that interpreted and recompiled code see the same machine. A long is two
// word accesses, high word first, each with its own page look-up.
//
// While a verify replay runs, data accesses go to the replay (which answers reads from the
// routine's record and compares writes with it) and instruction fetches read the real map
// without side effects; the disassembler always reads real memory.
#include "core/bus.h"
#include "diagnostics/verify.h"
#include "m68k/m68k.h"

namespace {

uint32_t replay_read32(uint32_t address)
{
    const uint32_t high = replay_read(address, 2);
    return high << 16 | replay_read(address + 2, 2);
}

uint32_t fetch32_unrecorded(uint32_t address)
{
    const uint32_t high = fetch16_unrecorded(address);
    return high << 16 | fetch16_unrecorded(address + 2);
}

}  // namespace

unsigned m68k_read_memory_8(unsigned address)
{
    if (replay.replaying) [[unlikely]]
        return replay_read(address, 1);
    return mem_read8(address);
}

unsigned m68k_read_memory_16(unsigned address)
{
    if (replay.replaying) [[unlikely]]
        return replay_read(address, 2);
    return mem_read16(address);
}

unsigned m68k_read_memory_32(unsigned address)
{
    if (replay.replaying) [[unlikely]]
        return replay_read32(address);
    return mem_read32(address);
}

void m68k_write_memory_8(unsigned address, unsigned value)
{
    if (replay.replaying) [[unlikely]]
        return replay_write(address, 1, value & 0xFF);
    mem_write8(address, static_cast<uint8_t>(value));
}

void m68k_write_memory_16(unsigned address, unsigned value)
{
    if (replay.replaying) [[unlikely]]
        return replay_write(address, 2, value & 0xFFFF);
    mem_write16(address, static_cast<uint16_t>(value));
}

void m68k_write_memory_32(unsigned address, unsigned value)
{
    if (replay.replaying) [[unlikely]] {
        replay_write(address, 2, value >> 16);
        replay_write(address + 2, 2, value & 0xFFFF);
        return;
    }
    mem_write32(address, value);
}

unsigned m68k_read_immediate_16(unsigned address)
{
    if (replay.replaying) [[unlikely]]
        return fetch16_unrecorded(address);
    return mem_read16(address);
}

unsigned m68k_read_immediate_32(unsigned address)
{
    if (replay.replaying) [[unlikely]]
        return fetch32_unrecorded(address);
    return mem_read32(address);
}

unsigned m68k_read_pcrelative_32(unsigned address)
{
    return m68k_read_memory_32(address);
}

unsigned m68k_read_disassembler_16(unsigned address)
{
    return mem_read16(address);
}

unsigned m68k_read_disassembler_32(unsigned address)
{
    return mem_read32(address);
}
