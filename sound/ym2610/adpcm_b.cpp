#include "sound/ym2610/adpcm_b.h"

namespace opnb {

namespace {

// Step size multiplier (/64) by the nibble's magnitude.
constexpr int32_t step_scale[8] = {57, 57, 57, 57, 77, 102, 128, 153};

// Nibble addresses: 24 bits of byte address and the nibble.
constexpr uint32_t address_mask = 0x1FFFFFF;

}  // namespace

adpcm_b_engine::adpcm_b_engine(ymfm_interface& intf_) : intf(intf_)
{
    reset();
}

void adpcm_b_engine::reset()
{
    for (auto& r : regs)
        r = 0;
    playing = started = false;
    address = position = 0;
    accumulator = previous = value = 0;
    step = 127;
}

void adpcm_b_engine::write(uint32_t reg, uint8_t data)
{
    uint32_t i = reg - 0x10;
    if (i >= sizeof regs)
        return;
    regs[i] = data;
    if (i != 0x00)
        return;
    // Control: bit 0 resets (stops and silences), bit 7 starts from the start address;
    // clearing bit 7 stops too, but the output holds its last value.
    if (reset_bit()) {
        playing = false;
        value = 0;
    } else if (start_bit()) {
        restart();
        previous = value = 0;
        position = 0;
        playing = true;
        started = true;
    } else {
        playing = false;
    }
}

void adpcm_b_engine::restart()
{
    address = start() << 9;
    accumulator = 0;
    step = 127;
}

uint32_t adpcm_b_engine::clock()
{
    if (!playing)
        return 0;
    uint32_t events = started ? clock_started : 0;
    started = false;
    position += delta_n();
    if (position >= 0x10000) {
        position -= 0x10000;
        // Addresses count in 256-byte units, the end address naming the last 256 bytes. The
        // last nibble is not played: without repeat the sample ends there; with repeat it is
        // fetched, the decoder starts over from the start address, and that nibble is the
        // first it decodes.
        bool last = address == (end() << 9 | 0x1FF);
        if (last && !repeat()) {
            playing = false;
            value = 0;
            return events | clock_ended;
        }
        uint8_t byte = intf.ymfm_external_read(access_adpcm_b, address >> 1);
        int32_t nibble = address & 1 ? byte & 15 : byte >> 4;
        address = (address + 1) & address_mask;
        if (last) {
            restart();
            position = 0;
        }
        int32_t delta = ((2 * (nibble & 7) + 1) * step) >> 3;
        int32_t acc = accumulator + (nibble & 8 ? -delta : delta);
        previous = accumulator;
        accumulator = acc < -32768 ? -32768 : acc > 32767 ? 32767 : acc;
        int32_t s = (step * step_scale[nibble & 7]) >> 6;
        step = s < 127 ? 127 : s > 24576 ? 24576 : s;
    }
    // Linear interpolation from the previous to the current decoded sample.
    value = previous + int32_t((int64_t(accumulator - previous) * position) >> 16);
    return events;
}

}  // namespace opnb
