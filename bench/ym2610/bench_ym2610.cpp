// YM2610 throughput with every unit busy: four FM channels with the LFO, three SSG tones with
// noise and the envelope, six ADPCM-A channels and ADPCM-B. Outputs are asked for one at a
// time, as the sound side does.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "sound/ym2610/ym2610.h"

namespace {

struct bench_host : ymfm_interface {
    std::vector<uint8_t> rom = std::vector<uint8_t>(1 << 22);
    bench_host()
    {
        uint32_t x = 1;
        for (auto& b : rom) {
            x = x * 1103515245 + 12345;
            b = uint8_t(x >> 24);
        }
    }
    uint8_t ymfm_external_read(access_class, uint32_t address) override
    {
        return rom[address & (rom.size() - 1)];
    }
};

void w(ym2610& chip, int bank, uint8_t reg, uint8_t v)
{
    chip.write(2 * bank, reg);
    chip.write(2 * bank + 1, v);
}

void start_everything(ym2610& chip)
{
    w(chip, 0, 0x22, 0x08 | 5);  // LFO on
    const int slots[4] = {1, 2, 4, 5};
    for (int n = 0; n < 4; n++) {
        int bank = slots[n] / 3, c = slots[n] % 3;
        for (int op = 0; op < 4; op++) {
            uint8_t o = uint8_t(c + 4 * op);
            w(chip, bank, 0x30 + o, uint8_t(0x10 * n + op + 1));
            w(chip, bank, 0x40 + o, uint8_t(op == 3 ? 0 : 20));
            w(chip, bank, 0x50 + o, 0x5F);
            w(chip, bank, 0x60 + o, 0x85);
            w(chip, bank, 0x70 + o, 0x03);
            w(chip, bank, 0x80 + o, 0x48);
        }
        w(chip, bank, uint8_t(0xB0 + c), uint8_t(0x30 | n));
        w(chip, bank, uint8_t(0xB4 + c), 0xF7);
        w(chip, bank, uint8_t(0xA4 + c), uint8_t(0x20 | n));
        w(chip, bank, uint8_t(0xA0 + c), 0x6A);
    }
    for (int ch = 0; ch < 3; ch++) {
        w(chip, 0, uint8_t(2 * ch), uint8_t(100 + 37 * ch));
        w(chip, 0, uint8_t(8 + ch), ch == 2 ? 0x10 : 0x0C);
    }
    w(chip, 0, 0x06, 7);
    w(chip, 0, 0x07, 0x30);
    w(chip, 0, 0x0B, 0x40);
    w(chip, 0, 0x0D, 0x0E);
    w(chip, 1, 0x01, 0x3F);
    for (int ch = 0; ch < 6; ch++) {
        w(chip, 1, uint8_t(0x08 + ch), 0xDF);
        // 64 units of 256 bytes each: 32,768 nibbles, 1.8 s at 18.5 kHz.
        const uint32_t start = 0x40 * ch, end = start + 0x3F;
        w(chip, 1, uint8_t(0x10 + ch), uint8_t(start));
        w(chip, 1, uint8_t(0x18 + ch), uint8_t(start >> 8));
        w(chip, 1, uint8_t(0x20 + ch), uint8_t(end));
        w(chip, 1, uint8_t(0x28 + ch), uint8_t(end >> 8));
    }
    w(chip, 1, 0x00, 0x3F);
    w(chip, 0, 0x11, 0xC0);
    w(chip, 0, 0x14, 0xFF);
    w(chip, 0, 0x15, 0x3F);
    w(chip, 0, 0x19, 0x00);
    w(chip, 0, 0x1A, 0xC0);
    w(chip, 0, 0x1B, 0xC0);
    w(chip, 0, 0x10, 0x90);
}

// New notes on the four FM channels, as music would play them, and the six ADPCM-A samples
// (1.8 s each) started again, so that every unit stays busy.
void key_notes(ym2610& chip)
{
    for (uint8_t k : {0x01, 0x02, 0x05, 0x06}) {
        w(chip, 0, 0x28, k);
        w(chip, 0, 0x28, uint8_t(0xF0 | k));
    }
    // The end flags cleared, as a sound program does before it starts samples again: a flag
    // seen at the end means a unit fell silent in between.
    w(chip, 0, 0x1C, 0xBF);
    w(chip, 0, 0x1C, 0x00);
    w(chip, 1, 0x00, 0x3F);
}

}  // namespace

int main(int argc, char** argv)
{
    bench_host host;
    ym2610 chip(host, 0x36);
    chip.set_fidelity(ym2610::fidelity_med);
    chip.reset();
    start_everything(chip);

    // 90 seconds of sound, or the count given (for a quick look under a profiler).
    const uint32_t count = argc > 1 ? uint32_t(std::strtoul(argv[1], nullptr, 10)) : 5'000'000;
    int64_t checksum = 0;
    auto t0 = std::chrono::steady_clock::now();
    for (uint32_t i = 0; i < count; i++) {
        if (i % 13889 == 0)  // four new notes a second
            key_notes(chip);
        ym2610::output_data o;
        chip.generate(&o, 1);
        checksum += o.data[0] + o.data[1] + o.data[2];
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    double rate = count / seconds;
    std::printf(
        "bench_ym2610: %u outputs in %.3f s: %.0f outputs/s, %.1fx real time (55,555/s); busy: %s (checksum "
        "%lld)\n",
        count, seconds, rate, rate / 55555.0,
        chip.read(2) == 0 ? "all" : "not all (an ADPCM end flag is set)", static_cast<long long>(checksum));
    return 0;
}
