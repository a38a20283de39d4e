// A YM2610 on a test host: a sample ROM, a record of the hooks the chip calls, register-write
// helpers and a few measurements of generated output.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "sound/ym2610/ym2610.h"

constexpr double fm_rate = 8000000.0 / 144.0;  // outputs a second

// A lone carrier at full level peaks here: 13 bits of the operator's 14 (8168 >> 1).
constexpr int32_t fm_peak = 4084;

struct test_host : ymfm_interface {
    std::vector<uint8_t> rom = std::vector<uint8_t>(0x10000, 0);
    struct access {
        access_class type;
        uint32_t address;
    };
    std::vector<access> reads;
    struct timer_call {
        uint32_t tnum;
        int32_t duration;
    };
    std::vector<timer_call> timers;
    std::vector<bool> irqs;
    bool record_reads = false;

    uint8_t ymfm_external_read(access_class type, uint32_t address) override
    {
        if (record_reads)
            reads.push_back({type, address});
        if (type == access_io)
            return uint8_t(0xA0 + address);
        return address < rom.size() ? rom[address] : 0;
    }
    struct write_call {
        access_class type;
        uint32_t address;
        uint8_t data;
    };
    std::vector<write_call> writes;
    void ymfm_external_write(access_class type, uint32_t address, uint8_t data) override
    {
        writes.push_back({type, address, data});
    }
    void ymfm_set_timer(uint32_t tnum, int32_t duration) override { timers.push_back({tnum, duration}); }
    void ymfm_update_irq(bool asserted) override { irqs.push_back(asserted); }
};

// FM channel slots of the YM2610 (channels 2, 3, 5 and 6 of the OPN register map).
constexpr int fm_slots[4] = {1, 2, 4, 5};

struct chip_fixture : ::testing::Test {
    test_host host;
    ym2610 chip{host, 0x36};

    chip_fixture()
    {
        chip.set_fidelity(ym2610::fidelity_med);
        chip.reset();
    }

    void w0(uint8_t reg, uint8_t v)
    {
        chip.write(0, reg);
        chip.write(1, v);
    }
    void w1(uint8_t reg, uint8_t v)
    {
        chip.write(2, reg);
        chip.write(3, v);
    }

    // FM register of channel slot ch (0-5); op is the register slot 0-3 (S1, S3, S2, S4).
    void wfm(int ch, uint8_t base, uint8_t v)
    {
        uint8_t reg = uint8_t(base + ch % 3);
        if (ch < 3)
            w0(reg, v);
        else
            w1(reg, v);
    }
    void wop(int ch, int op, uint8_t base, uint8_t v) { wfm(ch, uint8_t(base + 4 * op), v); }

    void set_frequency(int ch, int block, int fnum)
    {
        wfm(ch, 0xA4, uint8_t(block << 3 | fnum >> 8));
        wfm(ch, 0xA0, uint8_t(fnum & 0xFF));
    }
    // Register 0x28 value for channel slot ch with operator keys (bit 0 = S1 ... bit 3 = S4).
    void key(int ch, int ops) { w0(0x28, uint8_t(ops << 4 | (ch < 3 ? ch : (ch - 3) | 4))); }

    // One pure sine: algorithm 7 with S4 alone audible (the others at total level 127).
    void sine_voice(int ch, int block, int fnum, int mul = 1, int tl = 0)
    {
        wfm(ch, 0xB0, 0x07);
        for (int op = 0; op < 4; op++) {
            wop(ch, op, 0x30, uint8_t(op == 3 ? mul : 1));
            wop(ch, op, 0x40, uint8_t(op == 3 ? tl : 127));
            wop(ch, op, 0x50, 0x1F);  // instant attack
            wop(ch, op, 0x60, 0x00);
            wop(ch, op, 0x70, 0x00);
            wop(ch, op, 0x80, 0x0F);  // sustain at full level, fastest release
        }
        set_frequency(ch, block, fnum);
    }

    // ADPCM-A channel ch set to play from start to end (both x 256), by default at full level
    // on both outputs.
    void set_a(int ch, int start, int end, uint8_t pan_level = 0xDF)
    {
        w1(uint8_t(0x08 + ch), pan_level);
        w1(uint8_t(0x10 + ch), uint8_t(start & 0xFF));
        w1(uint8_t(0x18 + ch), uint8_t(start >> 8));
        w1(uint8_t(0x20 + ch), uint8_t(end & 0xFF));
        w1(uint8_t(0x28 + ch), uint8_t(end >> 8));
    }
    // ADPCM-A channel ch plays the 256 bytes at block (x 256), full levels, both outputs.
    void play_a(int ch, int block, uint8_t pan_level = 0xDF, uint8_t total = 0x3F)
    {
        w1(0x01, total);
        set_a(ch, block, block, pan_level);
        w1(0x00, uint8_t(1 << ch));
    }

    std::vector<ym2610_output> run(size_t n)
    {
        std::vector<ym2610_output> out(n);
        for (auto& o : out)
            chip.generate(&o, 1);
        return out;
    }
    std::vector<double> run_slot(size_t n, int slot)
    {
        std::vector<double> v;
        for (auto& o : run(n))
            v.push_back(o.data[slot]);
        return v;
    }
};

// Power of a Hann-windowed signal at one frequency (Goertzel).
inline double goertzel(const std::vector<double>& x, double freq, double rate = fm_rate)
{
    double w = 2 * std::numbers::pi * freq / rate, c = 2 * std::cos(w), s1 = 0, s2 = 0;
    size_t n = x.size();
    for (size_t i = 0; i < n; i++) {
        double win = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / double(n - 1));
        double s0 = x[i] * win + c * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return s1 * s1 + s2 * s2 - c * s1 * s2;
}

// Frequency from the rising crossings of `level` among samples begin to end - 1, each crossing
// interpolated between its two samples; 0 with fewer than two crossings.
inline double crossing_frequency(const std::vector<double>& x, double level, size_t begin, size_t end)
{
    double first = -1, last = -1;
    int n = 0;
    for (size_t i = begin; i < end; i++) {
        if (x[i - 1] < level && x[i] >= level) {
            double t = double(i - 1) + (level - x[i - 1]) / (x[i] - x[i - 1]);
            if (first < 0)
                first = t;
            last = t;
            n++;
        }
    }
    return n > 1 ? (n - 1) * fm_rate / (last - first) : 0;
}

// The strongest frequency between lo and hi, searched in steps of 0.05%.
inline double peak_frequency(const std::vector<double>& x, double lo, double hi)
{
    double best = lo, best_power = -1;
    for (double f = lo; f <= hi; f *= 1.0005) {
        double p = goertzel(x, f);
        if (p > best_power) {
            best_power = p;
            best = f;
        }
    }
    return best;
}

// Largest magnitude in each window of `window` samples.
inline std::vector<double> peaks(const std::vector<double>& x, size_t window)
{
    std::vector<double> p;
    for (size_t i = 0; i + window <= x.size(); i += window) {
        double m = 0;
        for (size_t j = i; j < i + window; j++)
            m = std::max(m, std::fabs(x[j]));
        p.push_back(m);
    }
    return p;
}

// Attenuation in envelope units (0.09375 dB, 1/64 of 6 dB) of a level relative to a reference.
inline double env_units(double level, double reference)
{
    return -std::log2(level / reference) * 64.0;
}
