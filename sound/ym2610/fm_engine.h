// The FM part of the OPNB: six channel slots of four operators each (the YM2610 wires up four
// of them, picked by the channel mask), the LFO, the envelope generators, the timers and the
// mode register.
#pragma once

#include <cstdint>

#include "sound/ym2610/host_interface.h"

namespace opnb {

enum eg_state : uint8_t { eg_attack, eg_decay, eg_sustain, eg_release };

// One operator. Operators of a channel are kept in register order: S1, S3, S2, S4 (register
// offsets +0, +4, +8, +12), which is also the order in which the chip computes them.
struct fm_operator {
    uint32_t phase = 0;    // 20-bit phase accumulator; the top 10 bits index the sine
    uint32_t step = 0;     // phase increment per sample without frequency modulation
    uint16_t att = 0x3FF;  // envelope attenuation, 10 bits of 0.09375 dB, 0 = loudest
    uint8_t state = eg_release;
    bool key = false;
    bool ssg_inverted = false;  // SSG-EG: the output inverted (from the invert bit at key-on, then alternate)
    uint16_t env = 0x3FF;       // envelope as heard (SSG-EG inversion applied) plus total level
    uint32_t pm_step = 0;       // phase increment at the channel's current FM offset

    // Derived from the registers whenever they change.
    uint16_t fnum = 0;     // 11-bit frequency number
    uint8_t block = 0;     // octave
    uint8_t mul2 = 1;      // multiple x 2 (multiple 0 means one half)
    int32_t detune = 0;    // signed detune in phase-step units
    uint8_t rate[4] = {};  // effective envelope rate (0-63) per eg_state, with key scaling
    uint16_t tl = 0;       // total level in envelope units
    uint16_t sl = 0;       // sustain level in envelope units
    uint8_t ssg = 0;       // SSG-EG mode bits 0-3 when enabled (bit 3 set), else 0
    uint32_t am_mask = 0;  // all ones when amplitude modulation is enabled
};

struct fm_channel {
    fm_operator op[4];
    int32_t feedback_out[2] = {};  // S1's last two outputs
    uint8_t algorithm = 0;
    uint8_t feedback = 0;
    uint8_t feedback_shift = 10;  // S1's feedback: (sum of its outputs >> shift) & mask
    int32_t feedback_mask = 0;
    uint8_t ams_shift = 8;  // right shift of the LFO AM value
    uint8_t pms = 0;
    int8_t pm_value = 0;                      // LFO FM position the operators' pm_step were computed for
    int32_t left_mask = -1, right_mask = -1;  // all ones when the channel reaches that output
    // From the algorithm: all ones where S1, S2, S3 (second index) modulate S2, S3, S4 (first
    // index), and where S1-S4 are carriers.
    int32_t route[3][3] = {};
    int32_t carrier[4] = {};
};

class fm_engine final : public ymfm_engine {
public:
    fm_engine(ymfm_interface& intf, uint8_t channel_mask);

    void reset();
    void write(uint32_t reg, uint8_t data);     // reg: bank << 8 | address, 0x20-0xFF of each bank
    uint8_t status() const;                     // timer flags (bits 0, 1)
    void clock(int32_t& left, int32_t& right);  // one FM sample, mixed onto left and right

    void engine_mode_write(uint8_t data) override;
    void engine_check_interrupts() override;
    void engine_timer_expired(uint32_t tnum) override;

    // Named fields of the register file.
    uint32_t lfo_enable() const { return regs[0x22] >> 3 & 1; }
    uint32_t lfo_rate() const { return regs[0x22] & 7; }
    uint32_t timer_a_value() const { return regs[0x24] << 2 | (regs[0x25] & 3); }
    uint32_t timer_b_value() const { return regs[0x26]; }
    uint32_t ch3_mode() const { return regs[0x27] >> 6; }
    uint32_t ch_block_fnum(uint32_t cb) const { return (regs[0xA4 + cb] & 0x3F) << 8 | regs[0xA0 + cb]; }
    uint32_t ch3_block_fnum(uint32_t i) const { return (regs[0xAC + i] & 0x3F) << 8 | regs[0xA8 + i]; }
    uint32_t ch_feedback(uint32_t cb) const { return regs[0xB0 + cb] >> 3 & 7; }
    uint32_t ch_algorithm(uint32_t cb) const { return regs[0xB0 + cb] & 7; }
    uint32_t ch_left(uint32_t cb) const { return regs[0xB4 + cb] >> 7; }
    uint32_t ch_right(uint32_t cb) const { return regs[0xB4 + cb] >> 6 & 1; }
    uint32_t ch_ams(uint32_t cb) const { return regs[0xB4 + cb] >> 4 & 3; }
    uint32_t ch_pms(uint32_t cb) const { return regs[0xB4 + cb] & 7; }
    uint32_t op_detune(uint32_t ob) const { return regs[0x30 + ob] >> 4 & 7; }
    uint32_t op_multiple(uint32_t ob) const { return regs[0x30 + ob] & 15; }
    uint32_t op_total_level(uint32_t ob) const { return regs[0x40 + ob] & 0x7F; }
    uint32_t op_key_scale(uint32_t ob) const { return regs[0x50 + ob] >> 6; }
    uint32_t op_attack_rate(uint32_t ob) const { return regs[0x50 + ob] & 0x1F; }
    uint32_t op_lfo_am(uint32_t ob) const { return regs[0x60 + ob] >> 7; }
    uint32_t op_decay_rate(uint32_t ob) const { return regs[0x60 + ob] & 0x1F; }
    uint32_t op_sustain_rate(uint32_t ob) const { return regs[0x70 + ob] & 0x1F; }
    uint32_t op_sustain_level(uint32_t ob) const { return regs[0x80 + ob] >> 4; }
    uint32_t op_release_rate(uint32_t ob) const { return regs[0x80 + ob] & 15; }
    uint32_t op_ssg_eg(uint32_t ob) const { return regs[0x90 + ob] & 15; }

private:
    int32_t timer_duration(uint32_t tnum) const;  // input clocks until timer tnum overflows
    int32_t timer_b_phase() const;                // input clocks since timer B's prescaler ticked
    void store(uint32_t reg, uint8_t data);       // a write's effect on the registers and the keys
    void refresh(uint32_t ch);
    void key(uint32_t ch, uint32_t keys);  // keys: bit n = operator Sn+1 keyed on
    void look_at_ch3_keys();               // channel 3 keyed by its key register and a CSM key-on
    void clock_envelopes();
    void clock_channels(int32_t& left, int32_t& right);

    ymfm_interface& intf;
    uint8_t regs[0x200] = {};
    fm_channel channels[6];
    uint8_t active[6] = {};  // the slots in the channel mask
    uint32_t active_count = 0;
    uint32_t ssg_channels = 0;  // channels with an operator in SSG-EG mode
    uint32_t dirty = 0;         // channels whose derived values must be refreshed
    // High bytes written to 0xA4-0xA6 and to 0xAC-0xAE, each bank its own, until a low byte
    // takes them.
    struct fnum_latch {
        uint8_t value = 0;
        bool pending = false;
    };
    fnum_latch channel_latch[2], ch3_latch[2];
    uint8_t key_regs[6] = {};  // operators keyed on by register 0x28, bit n = operator n
    // Channel 3 keyed on by timer A in CSM mode, until the sample is generated. The key-on stays
    // in force until channel 3's keys are looked at again: at the next write of any FM register.
    uint8_t csm_key = 0;
    int32_t lfo_divider = 0;
    uint32_t lfo_counter = 0;
    uint32_t eg_divider = 0, eg_counter = 0;
    uint8_t timer_flags = 0;
    uint32_t samples = 0;  // FM samples since the reset
    bool irq = false;
};

}  // namespace opnb
