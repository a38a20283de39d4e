// adpcm.cpp - ADPCM-A and ADPCM-B encoders (each encoder runs the chip's decoder and picks,
// sample by sample, the code that lands nearest), and the demo's waveforms.
#include "tool/adpcm.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

const int a_steps[49] = {
    16,  17,  19,  21,  23,  25,  28,  31,  34,  37,  41,   45,   50,   55,   60,   66,  73,
    80,  88,  97,  107, 118, 130, 143, 157, 173, 190, 209,  230,  253,  279,  307,  337, 371,
    408, 449, 494, 544, 598, 658, 724, 796, 876, 963, 1060, 1166, 1282, 1411, 1552,
};
const int a_step_inc[8] = {-1, -1, -1, -1, 2, 5, 7, 9};
const int b_step_scale[8] = {57, 57, 57, 57, 77, 102, 128, 153};

// Nibbles into bytes, high nibble first; an odd count is padded with code 0.
std::vector<uint8_t> pack(const std::vector<uint8_t>& codes)
{
    std::vector<uint8_t> out((codes.size() + 1) / 2);
    for (size_t i = 0; i < codes.size(); i++)
        out[i / 2] |= uint8_t(codes[i] << (i & 1 ? 0 : 4));
    return out;
}

int sign_extend12(int v)
{
    return (v & 0x800) ? v - 0x1000 : v;
}

}  // namespace

std::vector<uint8_t> adpcm_a_encode(const std::vector<int16_t>& samples)
{
    std::vector<uint8_t> codes;
    int acc = 0, index = 0;
    for (int16_t s : samples) {
        int target = s >> 4;
        int best = 0, best_error = 1 << 30, best_acc = 0;
        for (int code = 0; code < 16; code++) {
            int delta = (2 * (code & 7) + 1) * a_steps[index] / 8;
            int next = (acc + ((code & 8) ? -delta : delta)) & 0xFFF;
            int error = std::abs(sign_extend12(next) - target);
            if (error < best_error) {
                best = code;
                best_error = error;
                best_acc = next;
            }
        }
        codes.push_back(uint8_t(best));
        acc = best_acc;
        index = std::clamp(index + a_step_inc[best & 7], 0, 48);
    }
    return pack(codes);
}

std::vector<uint8_t> adpcm_b_encode(const std::vector<int16_t>& samples)
{
    std::vector<uint8_t> codes;
    int acc = 0, step = 127;
    for (int16_t s : samples) {
        int best = 0, best_error = 1 << 30, best_acc = 0;
        for (int code = 0; code < 16; code++) {
            int delta = (2 * (code & 7) + 1) * step / 8;
            int next = std::clamp(acc + ((code & 8) ? -delta : delta), -32768, 32767);
            int error = std::abs(next - s);
            if (error < best_error) {
                best = code;
                best_error = error;
                best_acc = next;
            }
        }
        codes.push_back(uint8_t(best));
        acc = best_acc;
        step = std::clamp(step * b_step_scale[best & 7] / 64, 127, 24576);
    }
    return pack(codes);
}

namespace {

const double pi = 3.14159265358979;
const unsigned rate_a = 18518;  // the ADPCM-A rate at an 8 MHz chip clock (clock / 432)

// A 16-bit linear feedback shift register: the same noise on every build.
struct noise {
    uint16_t state = 0xACE1;
    int next()
    {
        unsigned bit = ((state >> 0) ^ (state >> 2) ^ (state >> 3) ^ (state >> 5)) & 1;
        state = uint16_t((state >> 1) | (bit << 15));
        return int(state) - 32768;
    }
};

int16_t clip(double v)
{
    return int16_t(std::clamp(v, -32767.0, 32767.0));
}

std::vector<int16_t> make(unsigned rate, double seconds, auto&& f)
{
    std::vector<int16_t> s(size_t(rate * seconds));
    for (size_t i = 0; i < s.size(); i++)
        s[i] = clip(f(double(i) / rate));
    return s;
}

}  // namespace

std::vector<waveform> demo_waveforms()
{
    std::vector<waveform> w;
    // A kick: a sine falling from 150 to 50 Hz under a fast decay.
    w.push_back({"kick", 'A', 0, rate_a, make(rate_a, 0.25, [](double t) {
                     double phase = 2 * pi * (50 * t + 100 * (1 - std::exp(-t * 20)) / 20);
                     return 30000 * std::exp(-t * 12) * std::sin(phase);
                 })});
    noise n1;
    w.push_back({"snare", 'A', 0, rate_a, make(rate_a, 0.2, [&](double t) {
                     return 0.8 * std::exp(-t * 18) * n1.next() +
                            8000 * std::exp(-t * 30) * std::sin(2 * pi * 190 * t);
                 })});
    noise n2;
    w.push_back({"hat", 'A', 0, rate_a,
                 make(rate_a, 0.05, [&](double t) { return 0.5 * std::exp(-t * 80) * n2.next(); })});
    w.push_back({"beep", 'A', 0, rate_a, make(rate_a, 0.3, [](double t) {
                     return 20000 * std::min(1.0, (0.3 - t) * 40) * std::sin(2 * pi * 880 * t);
                 })});
    // A tone for the ADPCM-B unit, one second of A 440 with its fifth, made at 22,050 Hz.
    w.push_back({"tone", 'B', 1, 22050, make(22050, 1.0, [](double t) {
                     return 14000 * std::sin(2 * pi * 440 * t) + 7000 * std::sin(2 * pi * 660 * t);
                 })});
    // A chord (C major) with a slow fade, for ADPCM-A from the third ROM.
    w.push_back({"chord", 'A', 2, rate_a, make(rate_a, 1.0, [](double t) {
                     double fade = std::exp(-t * 2);
                     return fade *
                            (9000 * std::sin(2 * pi * 261.63 * t) + 9000 * std::sin(2 * pi * 329.63 * t) +
                             9000 * std::sin(2 * pi * 392.0 * t));
                 })});
    return w;
}
