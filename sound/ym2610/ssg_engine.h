// The SSG of the OPNB: three square-wave tones, one noise generator, one envelope generator
// with sixteen shapes, a mixer and a 32-level logarithmic DAC. It steps once every 16 input
// clocks (500 kHz at 8 MHz), nine times per FM sample. Like the chip's analog output it is
// unipolar: 0 is silence, and a channel adds its level while its gate is open.
#pragma once

#include <cstdint>

#include "sound/ym2610/host_interface.h"

namespace opnb {

class ssg_engine {
public:
    explicit ssg_engine(ymfm_interface& intf);

    void reset();
    void write(uint32_t reg, uint8_t data);  // registers 0x00-0x0F
    uint8_t read(uint32_t reg);              // registers 0x00-0x0F

    // Advances `steps` steps and returns the sum of the three channels, averaged over them.
    int32_t clock_average(uint32_t steps);
    // Advances `steps` steps and returns the sum of the three channels after the last one.
    int32_t clock_point(uint32_t steps);

    // Named fields of the register file.
    uint32_t tone_period(uint32_t ch) const { return (regs[2 * ch + 1] & 15) << 8 | regs[2 * ch]; }
    uint32_t noise_period() const { return regs[6] & 0x1F; }
    uint32_t tone_off(uint32_t ch) const { return regs[7] >> ch & 1; }
    uint32_t noise_off(uint32_t ch) const { return regs[7] >> (3 + ch) & 1; }
    uint32_t io_output(uint32_t port) const { return regs[7] >> (6 + port) & 1; }
    uint32_t envelope_mode(uint32_t ch) const { return regs[8 + ch] >> 4 & 1; }
    uint32_t fixed_level(uint32_t ch) const { return regs[8 + ch] & 15; }
    uint32_t envelope_period() const { return regs[12] << 8 | regs[11]; }
    uint32_t envelope_shape() const { return regs[13] & 15; }

private:
    // One step; returns the level heard during it, then acts on the writes that waited for its
    // end (`pending`). With skipping, the counters in `unheard` (bits 0-2 tones,
    // skip_noise the noise) are left alone.
    static constexpr uint32_t skip_noise = 8;
    template <bool skipping>
    int32_t step();
    template <bool skipping>
    int32_t average(uint32_t steps);  // clock_average's spans: the sum of the levels heard
    // Whether the next step begins a 32-clock tick. Every counter fires only at the start of a
    // tick, so the envelope prescaler's count is odd exactly there.
    bool at_tick() const { return env_count & 1; }
    void apply(uint32_t reg);  // acts on a register written
    void apply_pending();
    void update_unheard();  // unheard, from the levels and the mixer
    void advance_unheard(uint32_t steps);
    void restart_envelope();
    int32_t level_sum() const;
    void update_dac();  // dac[] from the level registers and the envelope

    ymfm_interface& intf;
    uint8_t regs[16] = {};
    // Step counts at which each counter fires, from the period registers (0 counts as 1).
    uint32_t tone_limit[3] = {2, 2, 2};
    uint32_t noise_limit = 4;
    uint32_t env_limit = 2;
    uint32_t tone_count[3] = {};
    uint32_t tone_out = 0;  // bit n: tone n's output
    uint32_t noise_count = 0;
    uint32_t noise_lfsr = 1;  // 17-bit shift register; bit 0 is the noise output
    uint32_t env_count = 0;
    uint32_t env_pos = 0;  // 0-31 within the current ramp
    bool env_rising = false;
    bool env_holding = false;
    uint32_t pending = 0;    // bit n: register n written in the middle of a tick, not yet acted on
    uint32_t env_level = 0;  // 0-31
    int32_t level = 0;       // the sum of the three channels now
    // Kept from the registers for the step loop: each channel's DAC output while its gates are
    // open, and its mixer bits (1 = that gate is held open).
    int32_t dac[3] = {};
    int32_t dac_sum[8] = {};                 // the channels' DAC outputs added, by open gates (bit n = n)
    uint32_t tone_open = 0, noise_open = 0;  // bit n: channel n's gate held open
    uint32_t env_channels = 0;               // channels whose level follows the envelope
    uint32_t unheard = 0;                    // counters that cannot change the output (see step)
};

}  // namespace opnb
