#include "sound/ym2610/ym2610.h"

namespace {

// An FM sample is 144 input clocks; the SSG steps every 16, nine times per FM sample.
constexpr uint32_t fm_clocks = 144, ssg_clocks = 16, ssg_per_fm = fm_clocks / ssg_clocks;

// The status port's busy bit; the end flags of the ADPCM-A channels (bits 0-5) and ADPCM-B.
constexpr uint8_t busy_bit = 0x80;
constexpr uint8_t adpcm_a_flags = 0x3F, adpcm_b_flag = 0x80;

// Register 0xFF of bank 0 reads back the chip's ID.
constexpr uint32_t id_register = 0xFF;
constexpr uint8_t chip_id = 0x01;

// The chip stays busy for 32 of its internal FM clocks (input / 6) after a data write.
constexpr uint32_t busy_clocks = 32 * 6;

inline int32_t clamp16(int32_t v)
{
    return v < -32768 ? -32768 : v > 32767 ? 32767 : v;
}

}  // namespace

ym2610::ym2610(ymfm_interface& intf_, uint8_t channel_mask)
    : intf(intf_), fm(intf_, channel_mask), ssg(intf_), adpcm_a(intf_), adpcm_b(intf_)
{
    update_clocks();
}

void ym2610::set_fidelity(uint32_t value)
{
    fidelity = value;
    update_clocks();
}

void ym2610::update_clocks()
{
    if (fidelity == fidelity_max) {
        ssg_steps = 1;
        fm_period = ssg_per_fm;
    } else {
        ssg_steps = ssg_per_fm;
        fm_period = 1;
    }
    fm_phase = 0;
}

uint32_t ym2610::sample_rate(uint32_t input_clock) const
{
    return input_clock / (fidelity == fidelity_max ? ssg_clocks : fm_clocks);
}

void ym2610::reset()
{
    fm.reset();
    ssg.reset();
    adpcm_a.reset();
    adpcm_b.reset();
    fm_phase = 0;
    fm_left = fm_right = 0;
    adpcm_a_phase = 0;
    address = 0;
    eos_status = 0;
    flag_mask = 0;
}

uint8_t ym2610::read(uint32_t offset)
{
    switch (offset & 3) {
    case 0:  // status: timer flags, busy
        return uint8_t(fm.status() | (intf.ymfm_is_busy() ? busy_bit : 0));
    case 1:  // data: the SSG's registers and the chip's ID read back
        if (address == id_register)
            return chip_id;
        return address < 0x10 ? ssg.read(address) : 0;
    case 2:  // ADPCM end-of-sample flags, those masked through 0x1C hidden
        return uint8_t(eos_status & ~flag_mask);
    default:
        return 0;
    }
}

void ym2610::write(uint32_t offset, uint8_t data)
{
    // One address latch for both banks: a data write goes through only on its own bank's port.
    switch (offset & 3) {
    case 0:
        address = data;
        break;
    case 1:
        if (!(address & 0x100))
            write_data(address, data);
        break;
    case 2:
        address = uint16_t(0x100 | data);
        break;
    case 3:
        if (address & 0x100)
            write_data(address, data);
        break;
    }
}

void ym2610::write_data(uint32_t reg, uint8_t data)
{
    intf.ymfm_set_busy_end(busy_clocks);
    uint32_t r = reg & 0xFF;
    if (reg < 0x100) {
        // Bank 0: SSG 0x00-0x0F, ADPCM-B 0x10-0x1B, flag control 0x1C, FM from 0x20.
        if (r < 0x10) {
            ssg.write(r, data);
        } else if (r < 0x1C) {
            adpcm_b.write(r, data);
            // A control write that stops ADPCM-B (start bit clear, a reset too) clears its end
            // flag; a start clears it in the first sample it plays.
            if (r == 0x10 && !adpcm_b.start_bit())
                eos_status &= uint8_t(~adpcm_b_flag);
        } else if (r == 0x1C) {
            flag_mask = data & 0xBF;
            eos_status &= uint8_t(~flag_mask);
        } else if (r >= 0x20) {
            fm.write(reg, data);
        }
    } else {
        // Bank 1: ADPCM-A 0x00-0x2F, FM channels 4-6 from 0x30.
        if (r < 0x30)
            adpcm_a.write(r, data);
        else
            fm.write(reg, data);
    }
}

void ym2610::clock_fm_adpcm(int32_t& left, int32_t& right)
{
    int32_t l = 0, r = 0;
    fm.clock(l, r);
    if (++adpcm_a_phase == 3) {
        adpcm_a_phase = 0;
        eos_status |= uint8_t(adpcm_a.clock() & adpcm_a_flags);
    }
    adpcm_a.output(l, r);
    // ADPCM-B's end flag falls in the first sample after a start and rises at the end.
    uint32_t b = adpcm_b.clock();
    if (b & opnb::adpcm_b_engine::clock_started)
        eos_status &= uint8_t(~adpcm_b_flag);
    if (b & opnb::adpcm_b_engine::clock_ended)
        eos_status |= adpcm_b_flag;
    adpcm_b.output(l, r);
    left = clamp16(l);
    right = clamp16(r);
}

void ym2610::generate(output_data* output, uint32_t numsamples)
{
    for (uint32_t i = 0; i < numsamples; i++) {
        if (fm_phase == 0)
            clock_fm_adpcm(fm_left, fm_right);
        if (++fm_phase == fm_period)
            fm_phase = 0;
        output[i].data[0] = fm_left;
        output[i].data[1] = fm_right;
        output[i].data[2] =
            fidelity == fidelity_min ? ssg.clock_point(ssg_steps) : ssg.clock_average(ssg_steps);
    }
}
