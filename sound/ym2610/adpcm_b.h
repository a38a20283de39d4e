// ADPCM-B of the OPNB: one channel of Yamaha's delta-T ADPCM, read from sample memory through
// the host (access_adpcm_b), played at delta-N / 65536 of the FM sample rate with linear
// interpolation between decoded samples.
#pragma once

#include <cstdint>

#include "sound/ym2610/host_interface.h"

namespace opnb {

class adpcm_b_engine {
public:
    explicit adpcm_b_engine(ymfm_interface& intf);

    void reset();
    void write(uint32_t reg, uint8_t data);  // bank 0 registers 0x10-0x1B
    // What clock() reports: the first sample after a start, and the end of the sample.
    static constexpr uint32_t clock_started = 1, clock_ended = 2;
    uint32_t clock();  // one FM sample
    void output(int32_t& l, int32_t& r) const
    {
        int32_t v = (value * int32_t(level())) >> 9;
        if (left())
            l += v;
        if (right())
            r += v;
    }

    // Named fields of the register file (indexed from 0x10).
    uint32_t reset_bit() const { return regs[0x00] & 1; }
    uint32_t start_bit() const { return regs[0x00] >> 7; }
    uint32_t repeat() const { return regs[0x00] >> 4 & 1; }
    uint32_t left() const { return regs[0x01] >> 7; }
    uint32_t right() const { return regs[0x01] >> 6 & 1; }
    uint32_t start() const { return regs[0x03] << 8 | regs[0x02]; }
    uint32_t end() const { return regs[0x05] << 8 | regs[0x04]; }
    uint32_t delta_n() const { return regs[0x0A] << 8 | regs[0x09]; }
    uint32_t level() const { return regs[0x0B]; }

private:
    void restart();

    ymfm_interface& intf;
    uint8_t regs[0x0C] = {};
    bool playing = false;
    bool started = false;                   // started since the last sample
    uint32_t address = 0;                   // next nibble: byte address x 2 + 1 for the low nibble
    uint32_t position = 0;                  // 16-bit fraction between the previous and the current sample
    int32_t accumulator = 0, previous = 0;  // the current and the previous decoded samples
    int32_t step = 127;
    int32_t value = 0;  // interpolated output before level
};

}  // namespace opnb
