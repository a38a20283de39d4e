// The Yamaha YM2610 (OPNB): four FM channels, the SSG (three square-wave tones, noise and an
// envelope), six ADPCM-A channels and one ADPCM-B channel, clocked at 8 MHz.
//
// One FM sample takes 144 input clocks (55,555 a second at 8 MHz). The SSG runs at 16 input
// clocks a step, nine steps per FM sample.
//
// Ports: 0 address and 1 data of bank 0, 2 address and 3 data of bank 1 (one address latch
// for both: a data write reaches its bank only through that bank's own port). Reads: 0 status
// (bits 0-1 timer flags, bit 7 busy), 1 the SSG register addressed, 2 the ADPCM end flags.
//
// Bank 0: 0x00-0x0F SSG; 0x10 ADPCM-B control (bit 7 start, bit 4 repeat, bit 0 reset),
//   0x11 its panning (bit 7 left, bit 6 right), 0x12/0x13 start, 0x14/0x15 end (x 256 bytes),
//   0x19/0x1A delta-N, 0x1B level; 0x1C end-flag control (a set bit clears a flag and hides
//   it while set; an end while hidden still sets it: bits 0-5 ADPCM-A channels, bit 7 ADPCM-B); 0x22 LFO; 0x24-0x26 timers; 0x27 mode and
//   timer control; 0x28 key on; 0x30-0xB6 FM channel slots 0-2 (0 not wired).
// Bank 1: 0x00 ADPCM-A key on (bit 7 clear) or off (bit 7 set) of channels 0-5; 0x01 total
//   level; 0x08-0x0D channel panning and level; 0x10-0x15 / 0x18-0x1D start, 0x20-0x25 /
//   0x28-0x2D end (x 256 bytes); 0x30-0xB6 FM channel slots 3-5 (3 not wired).
#pragma once

#include <cstdint>

#include "sound/ym2610/adpcm_a.h"
#include "sound/ym2610/adpcm_b.h"
#include "sound/ym2610/fm_engine.h"
#include "sound/ym2610/host_interface.h"
#include "sound/ym2610/ssg_engine.h"

// One output: [0] FM and ADPCM left, [1] FM and ADPCM right (both within 16 bits), [2] SSG.
struct ym2610_output {
    int32_t data[3];
};

class ym2610 {
public:
    using output_data = ym2610_output;
    static constexpr uint32_t outputs = 3;

    // Fidelity: how many outputs per FM sample and how the SSG reaches them.
    static constexpr uint32_t fidelity_max = 0;  // nine outputs per FM sample, SSG at its own rate
    static constexpr uint32_t fidelity_min = 1;  // one per FM sample, SSG point-sampled
    static constexpr uint32_t fidelity_med = 2;  // one per FM sample, SSG averaged over it

    // channel_mask: the FM channel slots the chip has (bit n = slot n); the YM2610 has 0x36.
    explicit ym2610(ymfm_interface& intf, uint8_t channel_mask = 0x36);

    void set_fidelity(uint32_t fidelity);  // also recomputes the clocks
    void update_clocks();
    uint32_t sample_rate(uint32_t input_clock) const;  // outputs per second at that clock

    void reset();
    uint8_t read(uint32_t offset);              // offsets 0-3: status, data, ADPCM status, 0
    void write(uint32_t offset, uint8_t data);  // 0/2 address of bank 0/1, 1/3 data
    void generate(output_data* output, uint32_t numsamples = 1);

private:
    void write_data(uint32_t reg, uint8_t data);  // reg: bank << 8 | address
    void clock_fm_adpcm(int32_t& left, int32_t& right);

    ymfm_interface& intf;
    opnb::fm_engine fm;
    opnb::ssg_engine ssg;
    opnb::adpcm_a_engine adpcm_a;
    opnb::adpcm_b_engine adpcm_b;
    uint32_t fidelity = fidelity_med;
    uint32_t ssg_steps = 9;  // SSG steps per output (9, or 1 under fidelity_max)
    uint32_t fm_period = 1;  // outputs per FM sample (1, or 9 under fidelity_max)
    uint32_t fm_phase = 0;   // outputs since the last FM sample
    int32_t fm_left = 0, fm_right = 0;
    uint32_t adpcm_a_phase = 0;  // FM samples since the last ADPCM-A step (one per three)
    uint16_t address = 0;        // register address latch: bank << 8 | address
    uint8_t eos_status = 0;      // end-of-sample flags: bits 0-5 ADPCM-A, bit 7 ADPCM-B
    uint8_t flag_mask = 0;       // register 0x1C: a set bit clears that flag and hides it while set
};
