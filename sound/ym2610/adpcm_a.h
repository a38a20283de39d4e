// ADPCM-A of the OPNB: six channels of Yamaha's 4-bit ADPCM, read from sample memory through
// the host (access_adpcm_a), decoded at one sample per three FM samples (18.5 kHz).
#pragma once

#include <cstdint>

#include "sound/ym2610/host_interface.h"

namespace opnb {

struct adpcm_a_channel {
    uint32_t address = 0;     // next nibble: byte address x 2 + 1 for the low nibble
    uint32_t end = 0;         // the nibble address after the sample, as its low 21 bits
    int32_t accumulator = 0;  // 12-bit signed
    int32_t step_index = 0;   // 0-48
    uint8_t data = 0;         // the byte whose low nibble comes next
    bool playing = false;
    bool stopping = false;  // keyed off: the next step ends the sample, without a flag
};

class adpcm_a_engine {
public:
    explicit adpcm_a_engine(ymfm_interface& intf);

    void reset();
    void write(uint32_t reg, uint8_t data);  // bank 1 registers 0x00-0x2F
    uint32_t clock();                        // one decoder step; returns the channels that ended
    void output(int32_t& left, int32_t& right) const
    {
        left += mixed_left;
        right += mixed_right;
    }

    // Named fields of the register file.
    uint32_t total_level() const { return regs[0x01] & 0x3F; }
    uint32_t ch_left(uint32_t ch) const { return regs[0x08 + ch] >> 7; }
    uint32_t ch_right(uint32_t ch) const { return regs[0x08 + ch] >> 6 & 1; }
    uint32_t ch_level(uint32_t ch) const { return regs[0x08 + ch] & 0x1F; }
    uint32_t ch_start(uint32_t ch) const { return regs[0x18 + ch] << 8 | regs[0x10 + ch]; }
    uint32_t ch_end(uint32_t ch) const { return regs[0x28 + ch] << 8 | regs[0x20 + ch]; }

private:
    void key_on(uint32_t ch);
    void mix();  // recomputes the mixed output after a step or a level change

    ymfm_interface& intf;
    uint8_t regs[0x30] = {};
    adpcm_a_channel channels[6];
    int32_t mixed_left = 0, mixed_right = 0;
};

}  // namespace opnb
