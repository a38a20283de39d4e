#include "sound/ym2610/adpcm_a.h"

#include "sound/ym2610/tables.h"

namespace opnb {

namespace {

// Step index change by the nibble's magnitude.
constexpr int8_t step_adjust[8] = {-1, -1, -1, -1, 2, 5, 7, 9};

// The address counts on across 1 MB boundaries, but the end is compared on its low 20 bits of
// byte address (21 of nibbles) only.
constexpr uint32_t compare_mask = 0x1FFFFF;

constexpr uint32_t silent_attenuation = 63;

}  // namespace

adpcm_a_engine::adpcm_a_engine(ymfm_interface& intf_) : intf(intf_)
{
    reset();
}

void adpcm_a_engine::reset()
{
    for (auto& r : regs)
        r = 0;
    for (auto& c : channels)
        c = adpcm_a_channel{};
    for (uint32_t ch = 0; ch < 6; ch++)
        regs[0x08 + ch] = 0xDF;  // both outputs, full level
    mixed_left = mixed_right = 0;
}

void adpcm_a_engine::write(uint32_t reg, uint8_t data)
{
    if (reg >= 0x30)
        return;
    regs[reg] = data;
    if (reg != 0x00) {
        if (reg == 0x01 || (reg >= 0x08 && reg < 0x0E))
            mix();
        return;
    }
    // Register 0: bits 0-5 select channels; bit 7 clear keys them on, set keys them off.
    for (uint32_t ch = 0; ch < 6; ch++) {
        if (!(data >> ch & 1))
            continue;
        if (data & 0x80)
            channels[ch].stopping = channels[ch].playing;  // its current output plays out
        else
            key_on(ch);
    }
    mix();
}

void adpcm_a_engine::key_on(uint32_t ch)
{
    adpcm_a_channel& c = channels[ch];
    // Addresses count in 256-byte units: the sample runs from start x 256 up to and including
    // the byte end x 256 + 255, that is until the address reaches (end + 1) x 256; two nibbles
    // a byte, the high one first. An end just below the start ends the sample at once.
    c.address = ch_start(ch) << 9;
    c.end = ((ch_end(ch) + 1) << 9) & compare_mask;
    c.stopping = false;
    c.accumulator = 0;
    c.step_index = 0;
    c.playing = true;
}

uint32_t adpcm_a_engine::clock()
{
    uint32_t ended = 0;
    for (uint32_t ch = 0; ch < 6; ch++) {
        adpcm_a_channel& c = channels[ch];
        if (!c.playing)
            continue;
        if (c.stopping) {
            c.playing = c.stopping = false;
            continue;
        }
        if ((c.address & compare_mask) == c.end) {
            c.playing = false;
            c.accumulator = 0;
            ended |= 1u << ch;
            continue;
        }
        if (!(c.address & 1))
            c.data = intf.ymfm_external_read(access_adpcm_a, c.address >> 1);
        uint32_t nibble = c.address & 1 ? c.data & 15 : c.data >> 4;
        c.address++;
        // The accumulator is 12 bits wide and wraps.
        int32_t acc = (c.accumulator + tables.adpcm_a_delta[c.step_index][nibble]) & 0xFFF;
        c.accumulator = (acc ^ 0x800) - 0x800;
        int32_t s = c.step_index + step_adjust[nibble & 7];
        c.step_index = s < 0 ? 0 : s > 48 ? 48 : s;
    }
    mix();
    return ended;
}

void adpcm_a_engine::mix()
{
    int32_t left = 0, right = 0;
    // Channel level (from 31) and total level (from 63) add up to one attenuation in steps of
    // an eighth of 6 dB: within each 6 dB the sample is scaled by 15/16, 14/16 ... 8/16 of the
    // level above (a linear, not exponential, staircase), and the two lowest bits of the result
    // are dropped. 63 steps and more are silence. Full scale is the 12-bit sample x 7.5.
    uint32_t total = 63 - total_level();
    for (uint32_t ch = 0; ch < 6; ch++) {
        const adpcm_a_channel& c = channels[ch];
        if (!c.playing)
            continue;
        uint32_t att = total + 31 - ch_level(ch);
        if (att >= silent_attenuation)
            continue;
        int32_t v = ((c.accumulator * int32_t(15 - (att & 7))) >> (1 + (att >> 3))) & ~3;
        if (ch_left(ch))
            left += v;
        if (ch_right(ch))
            right += v;
    }
    mixed_left = left;
    mixed_right = right;
}

}  // namespace opnb
