#include "sound/ym2610/tables.h"

#include <cmath>
#include <numbers>

namespace opnb {

namespace {

// Detune of the OPN family in phase-step units for key codes 0-31 (magnitudes 1-3; 0 is none).
constexpr uint8_t detune_rows[3][32] = {
    {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 6, 6, 7, 8, 8, 8, 8},
    {1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 6, 6, 7, 8, 8, 9, 10, 11, 12, 13, 14, 16, 16, 16, 16},
    {2, 2, 2, 2,  2,  3,  3,  3,  4,  4,  4,  5,  5,  6,  6,  7,
     8, 8, 9, 10, 11, 12, 13, 14, 16, 17, 19, 20, 22, 22, 22, 22},
};

// Envelope increment patterns over eight counter steps. Rates below 48 add 0 or 1 with a density
// of 4/8 to 7/8 by rate & 3; from 48 on every step adds, doubling every four rates up to 8.
constexpr uint8_t eg_patterns[17][8] = {
    {0, 1, 0, 1, 0, 1, 0, 1}, {0, 1, 0, 1, 1, 1, 0, 1}, {0, 1, 1, 1, 0, 1, 1, 1}, {0, 1, 1, 1, 1, 1, 1, 1},
    {1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 2, 1, 1, 1, 2}, {1, 2, 1, 2, 1, 2, 1, 2}, {1, 2, 2, 2, 1, 2, 2, 2},
    {2, 2, 2, 2, 2, 2, 2, 2}, {2, 2, 2, 4, 2, 2, 2, 4}, {2, 4, 2, 4, 2, 4, 2, 4}, {2, 4, 4, 4, 2, 4, 4, 4},
    {4, 4, 4, 4, 4, 4, 4, 4}, {4, 4, 4, 8, 4, 4, 4, 8}, {4, 8, 4, 8, 4, 8, 4, 8}, {4, 8, 8, 8, 4, 8, 8, 8},
    {8, 8, 8, 8, 8, 8, 8, 8},
};

// LFO frequency modulation, by PMS 0-5 and quarter-cycle step: the offset in sixteenths of the
// top seven F-number bits (bits 4-10, as a value f of 0-127). PMS 6 and 7 double and quadruple
// PMS 5. The steps are uneven (steps 0 and 1 add nothing, 4 and 5 the same), which gives the chip
// its peak deviations of about 3.4, 6.7, 10, 14, 20, 40 and 80 cents.
constexpr uint8_t pm_sixteenths[6][8] = {
    {0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 1, 1, 1, 1}, {0, 0, 0, 1, 1, 1, 2, 2},
    {0, 0, 1, 1, 2, 2, 3, 3}, {0, 0, 1, 2, 2, 2, 3, 4}, {0, 0, 2, 3, 4, 4, 5, 6},
};

// The chip builds the offset from shifted copies of f: each sixteenths value is a sum of at
// most two of f (4), f / 2 (2) and f / 4 (1), each copy truncated on its own; the sum is scaled
// by PMS 6 and 7, then divided by 4, truncated once more.
int32_t pm_offset_of(int32_t f, uint32_t pms, uint32_t step)
{
    uint32_t scale = pms > 5 ? pms - 5 : 0;
    uint32_t k = pm_sixteenths[pms - scale][step];
    int32_t sum = 0;
    for (uint32_t shift = 0; shift < 3; shift++)
        if (k & (4u >> shift))
            sum += f >> shift;
    return (sum << scale) >> 2;
}

// The SSG's 32 DAC levels on a scale of 16,382. The curve is not an even 1.5 dB a step: the
// steps run from about 2 dB at the bottom to 1.3 dB at the top.
constexpr uint16_t ssg_dac[32] = {
    0,    32,   78,   141,  178,  222,  262,  306,  369,  441,  509,  585,  701,  836,   965,   1112,
    1334, 1595, 1853, 2146, 2576, 3081, 3576, 4135, 5000, 6006, 7023, 8155, 9963, 11976, 14132, 16382,
};

// ADPCM-A step sizes (49 steps of about 1.1x).
constexpr int16_t adpcm_a_steps[49] = {
    16,  17,  19,  21,  23,  25,  28,  31,  34,  37,  41,   45,   50,   55,   60,   66,  73,
    80,  88,  97,  107, 118, 130, 143, 157, 173, 190, 209,  230,  253,  279,  307,  337, 371,
    408, 449, 494, 544, 598, 658, 724, 796, 876, 963, 1060, 1166, 1282, 1411, 1552,
};

}  // namespace

chip_tables::chip_tables()
{
    for (int i = 0; i < 256; i++) {
        // Sample points sit in the middle of each step of the quarter wave.
        double s = std::sin((2 * i + 1) * std::numbers::pi / 1024.0);
        logsin[i] = uint16_t(std::lround(-std::log2(s) * 256.0));
        // 11-bit mantissa 1024-2047 of 2^(-i/256), shifted to 13 bits.
        exp[i] = uint16_t(std::lround(std::exp2((255 - i) / 256.0) * 1024.0) << 2);
    }
    for (uint32_t i = 0; i < 1024; i++) {
        uint32_t q = i & 0xFF;
        if (i & 0x100)
            q ^= 0xFF;
        wave[i] = uint16_t(logsin[q] + (i & 0x200 ? exp_size : 0));
    }
    for (uint32_t t = 0; t < exp_size; t++) {
        int32_t v = t < exp_silent ? exp[t & 0xFF] >> (t >> 8) : 0;
        exp_signed[t] = int16_t(v);
        exp_signed[exp_size + t] = int16_t(-v);
    }

    for (int rate = 0; rate < 64; rate++) {
        int row;
        if (rate < 48) {
            eg_shift[rate] = uint8_t(rate < 44 ? 11 - rate / 4 : 0);
            row = rate < 4 ? 0 : rate & 3;
            if (rate == 5 || rate == 7)
                row = rate == 5 ? 0 : 2;  // the two low rates that step like rates 4 and 6
        } else {
            eg_shift[rate] = 0;
            row = rate < 60 ? 4 + (rate - 48) : 16;
        }
        for (int i = 0; i < 8; i++)
            eg_inc[rate][i] = rate < 2 ? 0 : eg_patterns[row][i];
    }

    for (int k = 0; k < 32; k++) {
        detune[0][k] = 0;
        for (int d = 1; d < 4; d++)
            detune[d][k] = detune_rows[d - 1][k];
    }

    for (int p = 0; p < 8; p++) {
        for (int f = 0; f < 128; f++) {
            for (int step = 0; step < 8; step++) {
                pm_offset[p][f][step] = int16_t(pm_offset_of(f, uint32_t(p), uint32_t(step)));
            }
        }
    }

    for (int i = 0; i < 32; i++)
        ssg_level[i] = ssg_dac[i];

    for (int s = 0; s < 49; s++) {
        for (int n = 0; n < 16; n++) {
            int d = (2 * (n & 7) + 1) * adpcm_a_steps[s] / 8;
            adpcm_a_delta[s][n] = int16_t(n & 8 ? -d : d);
        }
    }
}

const chip_tables tables;

}  // namespace opnb
