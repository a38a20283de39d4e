// Device decode for the pages without a host pointer. The video registers are tested before
// the I/O area that surrounds them; everything unmapped reads all ones and ignores writes.
#include "core/bus.h"

#include "core/hooks.h"
#include "core/io_ports.h"
#include "core/machine.h"
#include "video/palette.h"
#include "video/video_regs.h"

namespace {

bool is_video(uint32_t address)
{
    return (address & 0xFE0000) == video_regs_base;
}
bool is_palette(uint32_t address)
{
    return (address & 0xFFC00000) == palette_base;
}
bool is_window(uint32_t address)
{
    return (address & 0xFFF00000) == banked_window_base;
}
bool is_io(uint32_t address)
{
    return (address & 0xFFF00000) == io_base;
}

// The byte of a word device's word: high byte at the even address.
uint8_t lane(uint16_t word, uint32_t address)
{
    return static_cast<uint8_t>((address & 1) ? word : word >> 8);
}

// The word decode of the slow path: word devices directly, the I/O area as two byte reads (even
// address first), all ones elsewhere.
uint16_t region_read16(uint32_t address)
{
    if (is_video(address))
        return video_reg_read(address);
    if (is_palette(address))
        return palette_read(address);
    if (is_io(address)) {
        const uint8_t high = io_read_byte(address);
        const uint8_t low = io_read_byte(address | 1);
        return static_cast<uint16_t>(high << 8 | low);
    }
    return 0xFFFF;
}

}  // namespace

uint8_t region_read8(uint32_t address)
{
    if (is_video(address))
        return lane(video_reg_read(address & ~1u), address);
    if (is_palette(address))
        return lane(palette_read(address & ~1u), address);
    if (is_io(address))
        return io_read_byte(address);
    return 0xFF;
}

void region_write8(uint32_t address, uint8_t value)
{
    if (is_video(address)) {
        video_reg_write(address & ~1u, static_cast<uint16_t>(value * 0x0101));
    } else if (is_palette(address)) {
        const uint16_t old = palette_read(address & ~1u);
        const uint16_t word = (address & 1) ? static_cast<uint16_t>((old & 0xFF00) | value)
                                            : static_cast<uint16_t>(value << 8 | (old & 0x00FF));
        palette_write(address & ~1u, word);
    } else if (is_window(address)) {
        bank_register_write(address, value);
    } else if (is_io(address)) {
        io_write_byte(address, value);
    }
}

void region_write16(uint32_t address, uint16_t value)
{
    if (is_video(address)) {
        video_reg_write(address, value);
    } else if (is_palette(address)) {
        palette_write(address, value);
    } else if (is_window(address)) {
        bank_register_write(address, value);
    } else if (is_io(address)) {
        io_write_byte(address, static_cast<uint8_t>(value >> 8));
        io_write_byte(address | 1, static_cast<uint8_t>(value));
    }
}

// While a bus tap is attached the live tables are empty and every access arrives here: it is
// served from the saved tables where they map the address, else decoded, and handed to the tap
// (a read after it is served, with the value obtained; a write before).

uint8_t bus_read8(uint32_t address)
{
    if (!bus_tap)
        return region_read8(address);
    const uint8_t* page = saved_read_pages[(address >> 16) & 0xFF];
    const uint8_t value = page ? page_read8(page, address) : region_read8(address);
    bus_tap(0, 1, address, value);
    return value;
}

uint16_t bus_read16(uint32_t address)
{
    if (!bus_tap)
        return region_read16(address);
    const uint8_t* page = saved_read_pages[(address >> 16) & 0xFF];
    const uint16_t value = page ? page_read16(page, address) : region_read16(address);
    bus_tap(0, 2, address, value);
    return value;
}

void bus_write8(uint32_t address, uint8_t value)
{
    if (!bus_tap)
        return region_write8(address, value);
    bus_tap(1, 1, address, value);
    if (uint8_t* page = saved_write_pages[(address >> 16) & 0xFF])
        page_write8(page, address, value);
    else
        region_write8(address, value);
}

void bus_write16(uint32_t address, uint16_t value)
{
    if (!bus_tap)
        return region_write16(address, value);
    bus_tap(1, 2, address, value);
    if (uint8_t* page = saved_write_pages[(address >> 16) & 0xFF])
        page_write16(page, address, value);
    else
        region_write16(address, value);
}
