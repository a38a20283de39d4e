// Lookup tables of the YM2610, built once at start-up.
#pragma once

#include <cstdint>

namespace opnb {

struct chip_tables {
    chip_tables();

    // FM operator: quarter sine wave as -log2(sin) in 1/256 units (256 = 6 dB), and the
    // matching 2^-x table that turns an attenuation back into a 13-bit amplitude.
    uint16_t logsin[256];
    uint16_t exp[256];
    // The same two, unfolded for the operator's inner loop: the whole wave by 10-bit phase, and
    // the signed amplitude by wave value plus attenuation. The attenuation runs to the largest an
    // operator can reach: the wave's largest value (below 0x900) plus the largest envelope, total
    // level and AM (0x3FF + 0x3F8 + 126, x 4); from exp_silent on the amplitude is 0, so no
    // limit is needed. The negative half of the wave is offset by exp_size, into the second half
    // of the amplitudes, which holds them negated.
    static constexpr uint32_t exp_silent = 14 << 8;
    static constexpr uint32_t exp_size = 0x900 + ((0x3FF + 0x3F8 + 126) << 2) + 1;
    uint16_t wave[1024];
    int16_t exp_signed[2 * exp_size];

    // Envelope generator, per effective rate 0-63: the counter shift (the rate updates when the
    // low `eg_shift` bits of the counter are zero) and the eight-step increment pattern.
    uint8_t eg_shift[64];
    uint8_t eg_inc[64][8];

    // Detune in phase-step units, by detune magnitude (0-3) and key code (0-31).
    uint8_t detune[4][32];

    // LFO frequency modulation: the offset added to the 12-bit F-number (F-number x 2) by PMS
    // (0-7), the top seven F-number bits (bits 4-10 as a value 0-127) and the wave's
    // quarter-cycle step (0-7). The negative half of the wave uses the same values negated.
    int16_t pm_offset[8][128][8];

    // SSG: the 32 levels of its logarithmic DAC, 0 silent, on a scale of 16,382 (the output
    // takes two thirds of the three channels' sum).
    uint16_t ssg_level[32];

    // ADPCM-A: signed difference by step index (0-48) and nibble (0-15).
    int16_t adpcm_a_delta[49][16];
};

extern const chip_tables tables;

}  // namespace opnb
