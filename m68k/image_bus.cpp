// The flat image's callbacks, built twice: qx_image_bus reads without looking for a watcher
// (the translator and the benchmark, whose figure is the interpreter's with the least a bus can
// cost), qx_image_bus_watched (QX_IMAGE_BUS_WATCH_READS=1) hands every read to on_read too.
#include "m68k/image_bus.h"

#include <cstring>

#include "m68k/m68k.h"

#ifndef QX_IMAGE_BUS_WATCH_READS
#define QX_IMAGE_BUS_WATCH_READS 0
#endif

namespace image_bus {

// All zero until reset() fills it; reset() writes single bytes, so a fill of 0x4E makes every word
// 0x4E4E.
uint8_t memory[image_size];
bool writable;
watcher on_write;
#if QX_IMAGE_BUS_WATCH_READS
watcher on_read;  // left undefined in the plain build: setting it there fails to link
#endif

void reset(uint8_t fill)
{
    std::memset(memory, fill, sizeof memory);
    writable = false;
    on_write = nullptr;
#if QX_IMAGE_BUS_WATCH_READS
    on_read = nullptr;
#endif
}

}  // namespace image_bus

namespace {

using namespace image_bus;

// The size is a power of two, so this is 0xFFFFFF and address 0x01000010 lands on 0x000010.
constexpr uint32_t address_mask = image_size - 1;

void watch_read(access kind, uint8_t size, bool of_long, uint32_t address, uint32_t value)
{
#if QX_IMAGE_BUS_WATCH_READS
    if (on_read)
        on_read({kind, size, of_long, address, value});
#endif
}

uint32_t read_word(access kind, uint32_t address, bool of_long = false)
{
    // word() drops bit 0 and the bits above 24, but the watcher gets the address as it came: a
    // read at 0x01000003 takes bytes 2 and 3 and reports 0x01000003.
    const uint32_t value = word(address);
    watch_read(kind, 2, of_long, address, value);
    return value;
}

uint32_t read_long(access kind, uint32_t address)
{
    // The high word has a statement of its own because two calls joined by | could run in either
    // order, and a watcher has to see the high word first.
    const uint32_t high = read_word(kind, address, true);
    return high << 16 | read_word(kind, (address + 2) & address_mask, true);
}

void write_word(uint32_t address, uint32_t value, bool of_long = false)
{
    // The watcher runs after the store, and also when the image is read-only, so it sees writes
    // that memory does not keep.
    if (writable)
        put_word(address, static_cast<uint16_t>(value));
    if (on_write) [[unlikely]]
        on_write({access::write, 2, of_long, address, value & 0xFFFF});
}

}  // namespace

unsigned m68k_read_memory_8(unsigned address)
{
    const uint32_t value = memory[address & address_mask];
    watch_read(access::read, 1, false, address, value);
    return value;
}
unsigned m68k_read_memory_16(unsigned address)
{
    return read_word(access::read, address);
}
unsigned m68k_read_memory_32(unsigned address)
{
    return read_long(access::read, address);
}
void m68k_write_memory_8(unsigned address, unsigned value)
{
    if (writable)
        memory[address & address_mask] = static_cast<uint8_t>(value);
    if (on_write) [[unlikely]]
        on_write({access::write, 1, false, address, value & 0xFF});
}
void m68k_write_memory_16(unsigned address, unsigned value)
{
    write_word(address, value);
}
void m68k_write_memory_32(unsigned address, unsigned value)
{
    write_word(address, value >> 16, true);
    // The whole long is passed on: the cast and the mask in write_word cut it to the low word, so
    // 0x12345678 stores and reports 0x5678. At 0xFFFFFE this word wraps to address 0.
    write_word((address + 2) & address_mask, value, true);
}
unsigned m68k_read_immediate_16(unsigned address)
{
    return read_word(access::fetch, address);
}
unsigned m68k_read_immediate_32(unsigned address)
{
    return read_long(access::fetch, address);
}
unsigned m68k_read_pcrelative_32(unsigned address)
{
    return read_long(access::read, address);
}
unsigned m68k_read_disassembler_16(unsigned address)
{
    return read_word(access::disasm, address);
}
unsigned m68k_read_disassembler_32(unsigned address)
{
    return read_long(access::disasm, address);
}
