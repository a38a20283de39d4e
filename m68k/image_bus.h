// The interpreter's eleven memory callbacks over one flat image of the 68000's 24-bit address
// space, for the programs that run the interpreter or its disassembler without the machine: the
// translator, the interpreter's benchmark and its tests. The image is read as it was filled;
// writes leave it alone unless it is made writable; watchers, when set, see the accesses.
//
// Every address is taken to 24 bits. A long is two word accesses, high word first; its low word
// is at the high word's address + 2, to 24 bits.
#pragma once

#include <cstdint>

namespace image_bus {

inline constexpr uint32_t image_size = 1u << 24;

// High byte at the even address.
extern uint8_t memory[image_size];

// Stores writes in `memory` when true; false (a read-only image) after reset.
extern bool writable;

enum class access : char {
    read = 'r',    // data read (m68k_read_memory_*, m68k_read_pcrelative_32)
    write = 'w',   // data write
    fetch = 'f',   // m68k_read_immediate_*
    disasm = 'd',  // m68k_read_disassembler_*
};

// One byte or word on the bus. `address` is the one the callback received (bits above 24 left
// in) for a byte, a word and a long's high word, and the bus's own 24-bit address for a long's
// low word; `value` is the one read or written.
struct transfer {
    access kind;
    uint8_t size;  // 1 or 2
    bool of_long;  // one of the two words of a long
    uint32_t address;
    uint32_t value;
};
using watcher = void (*)(const transfer&);

// Called after each write, and after each read (data, fetch and disassembler) in the watched
// build (the library qx_image_bus_watched, the interpreter's tests); null after reset.
extern watcher on_write;
extern watcher on_read;

// Fills the image with `fill`, makes it read-only and removes the watchers.
void reset(uint8_t fill);

inline uint16_t word(uint32_t address)
{
    const uint32_t a = address & (image_size - 2);
    return static_cast<uint16_t>(memory[a] << 8 | memory[a + 1]);
}

inline void put_word(uint32_t address, uint16_t value)
{
    const uint32_t a = address & (image_size - 2);
    memory[a] = static_cast<uint8_t>(value >> 8);
    memory[a + 1] = static_cast<uint8_t>(value);
}

}  // namespace image_bus
