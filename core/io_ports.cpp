// The I/O area: six 128 KB regions of byte ports, mirrored through each region. Inputs are
// active low; writes go straight to the device that owns the port.
#include "core/io_ports.h"

#include "core/calendar.h"
#include "core/memory_map.h"
#include "sound/sound.h"
#include "video/palette.h"
#include "video/tiles.h"

input_state input_latch;
uint32_t arcade_board;

namespace {

// 128 KB region of an I/O address: 0 for 0x300000, 1 for 0x320000, ... (unsigned wrap above).
uint32_t region_of(uint32_t address)
{
    // 0x380051 masks to 0x380000, and 0x80000 >> 17 gives 4. An address below 0x300000 wraps to a
    // large number and falls to the default cases.
    return ((address & 0xFE0000) - 0x300000) >> 17;
}

uint8_t held_low(uint8_t switch_byte, int bit)
{
    // The bit is set while the switch is released: bit 2 gives 4 when released and 0 when held.
    return switch_byte ? 0 : static_cast<uint8_t>(1 << bit);
}

uint8_t status_a()
{
    // Bits 3-5 are fixed at 1, so with nothing held the low six bits read 0x3F.
    return static_cast<uint8_t>(held_low(input_latch.coin1, 0) | held_low(input_latch.coin2, 1) |
                                held_low(input_latch.service, 2) | 0x38 | calendar_tp() << 6 |
                                calendar_data_out() << 7);
}

uint8_t status_b()
{
    return static_cast<uint8_t>(held_low(input_latch.p1_start, 0) | held_low(input_latch.p1_select, 1) |
                                held_low(input_latch.p2_start, 2) | held_low(input_latch.p2_select, 3) |
                                0x70 | (arcade_board ? 0x80 : 0));
}

void system_latch(uint32_t address)
{
    // The written byte plays no part: address bits 1-3 pick the latch and bit 4, inverted, is its
    // value. 0x3A0003 gives latch 1 with value 1, the system vectors; 0x3A0013 gives the same
    // latch with 0, the game's own.
    const int value = (address & 0x10) ? 0 : 1;
    switch ((address >> 1) & 7) {
    case 1:
        select_vector_table(value);
        break;
    case 5:
        fix_select(value);
        sound_select_rom(value);
        break;
    case 6:
        set_backup_ram_lock(value);
        break;
    case 7:
        palette_select_bank(static_cast<uint32_t>(value));
        break;
    default:
        break;
    }
}

}  // namespace

void io_init(uint32_t board)
{
    arcade_board = board;
    input_latch = input_state{};
    calendar_init();
}

void io_set_inputs(const input_state* inputs)
{
    input_latch = *inputs;
}

uint8_t io_read_byte(uint32_t address)
{
    const bool odd = address & 1;
    switch (region_of(address)) {
    case 0:
        if (!odd)
            return static_cast<uint8_t>(~input_latch.p1_buttons);
        // Bit 6 reads 0 either way; a held test switch pulls bit 7 low as well.
        if (address & 0x80)
            return input_latch.test ? 0x3F : 0xBF;
        return 0xFF;
    case 1:
        return odd ? status_a() : sound_read_reply();
    case 2:
        return odd ? 0xFF : static_cast<uint8_t>(~input_latch.p2_buttons);
    case 4:
        return odd ? 0xFF : status_b();
    default:
        return 0xFF;
    }
}

void io_write_byte(uint32_t address, uint8_t value)
{
    const bool odd = address & 1;
    switch (region_of(address)) {
    case 0:
        if (odd)
            watchdog_kick();
        break;
    case 1:
        if (!odd)
            sound_write_command(value);
        break;
    case 4:
        // Only the low seven address bits are compared, so 0x380051 and 0x3800D1 both reach the
        // calendar.
        if (odd && (address & 0x7F) == 0x51)
            calendar_write_port(value);
        break;
    case 5:
        if (odd)
            system_latch(address);
        break;
    default:
        break;
    }
}
