// adpcm.h - encoders for the YM2610's two sample formats, and the demo's waveforms.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// ADPCM-A: 4-bit codes, high nibble first, decoded into a 12-bit accumulator with the 49-step
// table. Input samples are 16-bit; they are encoded as their top 12 bits.
std::vector<uint8_t> adpcm_a_encode(const std::vector<int16_t>& samples);

// ADPCM-B (delta-T): 4-bit codes, high nibble first, a 16-bit accumulator and an adaptive step
// of 127 to 24,576.
std::vector<uint8_t> adpcm_b_encode(const std::vector<int16_t>& samples);

// The demo's sounds.
struct waveform {
    std::string name;
    char unit;      // 'A' or 'B': the ADPCM unit it is encoded for
    unsigned rom;   // 0-2: "731-v1.v1" .. "731-v3.v3"
    unsigned rate;  // sample rate the waveform is made for, in Hz
    std::vector<int16_t> samples;
};
std::vector<waveform> demo_waveforms();
