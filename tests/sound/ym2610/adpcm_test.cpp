// ADPCM-A and ADPCM-B: hand-encoded samples decode to the exact values, stop at the end
// address and raise their end flags, which register 0x1C masks and clears.
#include "chip_fixture.h"

#include <algorithm>

namespace {

struct adpcm_test : chip_fixture {
    void play_b(int block, uint32_t delta_n, uint8_t control = 0x80, uint8_t pan = 0xC0, uint8_t level = 0xFF)
    {
        w0(0x11, pan);
        w0(0x12, uint8_t(block & 0xFF));
        w0(0x13, uint8_t(block >> 8));
        w0(0x14, uint8_t(block & 0xFF));
        w0(0x15, uint8_t(block >> 8));
        w0(0x19, uint8_t(delta_n & 0xFF));
        w0(0x1A, uint8_t(delta_n >> 8));
        w0(0x1B, level);
        w0(0x10, control);
    }
    // The successive different values of a run of outputs.
    static std::vector<int32_t> changes(const std::vector<ym2610_output>& out, int slot)
    {
        std::vector<int32_t> v;
        for (auto& o : out)
            if (v.empty() || o.data[slot] != v.back())
                v.push_back(o.data[slot]);
        return v;
    }
    uint8_t eos() { return chip.read(2); }
};

// An ADPCM-A accumulator value as heard at full level: x 7.5, the two lowest bits dropped.
constexpr int32_t full_a(int32_t accumulator)
{
    return ((accumulator * 15) >> 1) & ~3;
}

TEST_F(adpcm_test, adpcm_a_decodes_hand_encoded_nibbles_exactly)
{
    // Step sizes 16, 37, 88, 209, 494, 1166 for nibble 7 (index +9 each): the accumulator adds
    // 15/8 of each and wraps at 12 bits; nibbles 0 and 8 step back one index (1/8 of the step).
    struct sample {
        std::vector<uint8_t> bytes;
        std::vector<int32_t> accumulator;
    };
    const sample samples[] = {
        {{0x77, 0x77, 0x77}, {30, 99, 264, 655, 1581, -329}},
        {{0x77, 0x70, 0x80}, {30, 99, 264, 290, 267, 288}},
    };
    for (const sample& s : samples) {
        chip.reset();
        std::fill(host.rom.begin(), host.rom.end(), 0);
        std::copy(s.bytes.begin(), s.bytes.end(), host.rom.begin() + 0x1000);
        play_a(3, 0x10);
        auto out = run(3 * 7);
        auto v = changes(out, 0);
        ASSERT_GE(v.size(), 7u);
        EXPECT_EQ(v[0], 0);  // the first step comes after three FM samples
        for (size_t i = 0; i < s.accumulator.size(); i++)
            EXPECT_EQ(v[i + 1], full_a(s.accumulator[i])) << "nibble " << i;
        for (auto& o : out)
            EXPECT_EQ(o.data[0], o.data[1]);
    }
}

TEST_F(adpcm_test, adpcm_a_holds_each_value_for_three_fm_samples)
{
    std::fill(host.rom.begin() + 0x1000, host.rom.begin() + 0x1100, 0x77);
    play_a(0, 0x10);
    auto out = run(30);
    for (size_t i = 2; i + 3 < out.size(); i += 3) {
        EXPECT_EQ(out[i].data[0], out[i + 1].data[0]);
        EXPECT_EQ(out[i].data[0], out[i + 2].data[0]);
        EXPECT_NE(out[i].data[0], out[i + 3].data[0]);
    }
}

TEST_F(adpcm_test, adpcm_a_levels_and_panning)
{
    host.rom[0x1000] = 0x77;
    struct level {
        uint8_t pan_level, total;
        int32_t left, right;
    };
    // First value 30: full scale x 7.5 (225, 224 with its two low bits dropped); total level
    // 8 steps down (6 dB) halves it; a channel level one step down scales it by 14/15.
    const level levels[] = {
        {0xDF, 0x3F, 224, 224}, {0x9F, 0x3F, 224, 0},   {0x5F, 0x3F, 0, 224},
        {0x1F, 0x3F, 0, 0},     {0xDF, 0x37, 112, 112}, {0xDE, 0x3F, 208, 208},
        {0xD7, 0x3F, 112, 112}, {0xDF, 0x00, 0, 0},     {0xC0, 0x1F, 0, 0},
    };
    for (const level& l : levels) {
        chip.reset();
        play_a(5, 0x10, l.pan_level, l.total);
        auto out = run(3);
        EXPECT_EQ(out[2].data[0], l.left) << std::hex << int(l.pan_level) << " " << int(l.total);
        EXPECT_EQ(out[2].data[1], l.right) << std::hex << int(l.pan_level) << " " << int(l.total);
    }
}

TEST_F(adpcm_test, adpcm_a_stops_after_its_end_address_and_raises_its_flag)
{
    std::fill(host.rom.begin(), host.rom.end(), 0x11);
    host.record_reads = true;
    play_a(2, 0x10);
    // 256 bytes are 512 nibbles at one per three FM samples.
    auto out = run(3 * 512 + 2);
    EXPECT_EQ(eos(), 0);
    EXPECT_NE(out.back().data[0], 0);
    out = run(3);
    EXPECT_EQ(eos(), 1 << 2);
    for (auto& o : out)
        EXPECT_EQ(o.data[0], 0);
    for (auto& r : host.reads) {
        EXPECT_EQ(r.type, access_adpcm_a);
        EXPECT_GE(r.address, 0x1000u);
        EXPECT_LE(r.address, 0x10FFu);
    }
    // Silent afterwards; the flag stays until register 0x1C clears it.
    run(300);
    EXPECT_EQ(eos(), 1 << 2);
    w0(0x1C, 1 << 2);
    EXPECT_EQ(eos(), 0);
}

TEST_F(adpcm_test, adpcm_a_counts_across_1_mb_and_compares_the_end_on_20_bits)
{
    // Start 0x0FFF00, end register 0x1000: the address runs on into the next megabyte and the
    // sample ends after 0x1000FF. End register 0x2000 with start 0x2FFF00: the end is compared
    // on the low 20 bits of the address, so the sample ends after 0x3000FF.
    struct crossing {
        uint16_t start, end;
        uint32_t first, second;
    };
    const crossing crossings[] = {{0x0FFF, 0x1000, 0x0FFF00, 0x100000}, {0x2FFF, 0x2000, 0x2FFF00, 0x300000}};
    for (const crossing& w : crossings) {
        chip.reset();
        host.reads.clear();
        host.record_reads = true;
        w1(0x01, 0x3F);
        set_a(0, w.start, w.end);
        w1(0x00, 0x01);
        run(3 * 1024 + 2);  // 512 bytes, two nibbles each
        EXPECT_EQ(eos(), 0);
        run(3);
        EXPECT_EQ(eos(), 1);
        ASSERT_EQ(host.reads.size(), 512u);
        for (uint32_t i = 0; i < 256; i++) {
            EXPECT_EQ(host.reads[i].address, w.first + i);
            EXPECT_EQ(host.reads[256 + i].address, w.second + i);
        }
    }
}

TEST_F(adpcm_test, adpcm_a_ends_at_once_when_the_end_lies_just_before_the_start)
{
    // The sample ends when the address reaches the block after the end: here the start.
    host.record_reads = true;
    w1(0x01, 0x3F);
    set_a(0, 0x1235, 0x1234);
    w1(0x00, 0x01);
    for (auto& o : run(3))
        EXPECT_EQ(o.data[0], 0);
    EXPECT_EQ(eos(), 1);
    EXPECT_TRUE(host.reads.empty());
}

TEST_F(adpcm_test, adpcm_a_key_off_lets_the_value_play_out_and_stops_without_a_flag)
{
    std::fill(host.rom.begin() + 0x1000, host.rom.begin() + 0x1100, 0x77);
    play_a(1, 0x10);
    run(30);
    int32_t playing = run(1)[0].data[0];  // a step came one output before
    ASSERT_NE(playing, 0);
    w1(0x00, 0x80 | 1 << 1);
    // The value of the last step holds until the next step, which is silent.
    auto out = run(3 * 600);
    EXPECT_EQ(out[0].data[0], playing);
    for (size_t i = 1; i < out.size(); i++)
        ASSERT_EQ(out[i].data[0], 0) << "output " << i;
    EXPECT_EQ(eos(), 0);
}

TEST_F(adpcm_test, adpcm_a_channels_mix_and_each_flags_its_own_end)
{
    host.rom[0x1000] = 0x77;
    host.rom[0x2000] = 0x70;
    w1(0x01, 0x3F);
    set_a(0, 0x10, 0x10);
    set_a(4, 0x20, 0x20);
    w1(0x00, 0x11);
    auto out = run(6);
    EXPECT_EQ(out[2].data[0], 2 * full_a(30));
    EXPECT_EQ(out[5].data[0], full_a(99) + full_a(34));  // 0x70: 7 then 0 (37 / 8)
    // Channel 4's flag masked: only channel 0's shows, until the mask is lifted.
    w0(0x1C, 0x10);
    run(3 * 520);
    EXPECT_EQ(eos(), 0x01);
    w0(0x1C, 0x00);
    EXPECT_EQ(eos(), 0x11);
    // A set bit clears its flag.
    w0(0x1C, 0x01);
    w0(0x1C, 0x00);
    EXPECT_EQ(eos(), 0x10);
}

TEST_F(adpcm_test, adpcm_b_decodes_hand_encoded_nibbles_with_interpolation)
{
    // Nibbles 7, 7, 0, 8, 0 from step 127: deltas 15/8 x 127, 15/8 x 303, 1/8 x 724,
    // -1/8 x 644, 1/8 x 573 (the step scales by 153/64 for 7 and 57/64 for 0 and 8).
    host.rom[0x2000] = 0x77;
    host.rom[0x2001] = 0x08;
    play_b(0x20, 0x8000);
    // Half rate: each decoded value appears once exactly and once as a midpoint, one late.
    const int32_t value[] = {0, 0, 119, 238, 522, 806, 851, 896, 856, 816, 851, 887};
    auto out = run(12);
    for (size_t i = 0; i < 12; i++) {
        EXPECT_EQ(out[i].data[0], value[i] * 255 >> 9) << "output " << i;
        EXPECT_EQ(out[i].data[1], value[i] * 255 >> 9) << "output " << i;
    }
}

TEST_F(adpcm_test, adpcm_b_level_and_panning)
{
    host.rom[0x2000] = 0x77;
    struct pan {
        uint8_t pan, level;
        int32_t left, right;
    };
    // The decoded value 238 at half of full scale: level / 512.
    const pan pans[] = {{0xC0, 0x80, 59, 59}, {0x80, 0xFF, 118, 0}, {0x40, 0xFF, 0, 118}, {0x00, 0xFF, 0, 0}};
    for (const pan& p : pans) {
        chip.reset();
        play_b(0x20, 0x8000, 0x80, p.pan, p.level);
        auto out = run(4);
        EXPECT_EQ(out[3].data[0], p.left);
        EXPECT_EQ(out[3].data[1], p.right);
    }
}

TEST_F(adpcm_test, adpcm_b_delta_n_sets_the_rate_and_the_end_raises_bit_7)
{
    std::fill(host.rom.begin(), host.rom.end(), 0x17);
    for (uint32_t delta : {0x4000u, 0x8000u, 0xC000u, 0xFFFFu}) {
        chip.reset();
        play_b(0x20, delta);
        // 512 nibbles; the last is not played: the end shows at its fetch.
        double expected = 512.0 * 65536 / delta;
        size_t n = 0;
        while (eos() == 0 && n < 5000) {
            run(1);
            n++;
        }
        EXPECT_NEAR(double(n), expected, 1.0) << "delta-N " << delta;
        EXPECT_EQ(eos(), 0x80);
        for (auto& o : run(100))
            ASSERT_EQ(o.data[0], 0);
    }
}

TEST_F(adpcm_test, adpcm_b_repeat_starts_over_without_a_flag)
{
    std::fill(host.rom.begin(), host.rom.end(), 0);
    host.rom[0x2000] = 0x77;
    host.record_reads = true;
    play_b(0x20, 0xFFFF, 0x90);
    run(3 * 512 - 10);  // three passes of 512 nibbles begun
    EXPECT_EQ(eos(), 0);
    size_t starts = 0;
    for (auto& r : host.reads) {
        EXPECT_EQ(r.type, access_adpcm_b);
        starts += r.address == 0x2000;
    }
    EXPECT_EQ(starts, 2u * 3);  // both nibbles of the first byte, every pass
}

TEST_F(adpcm_test, adpcm_b_control_reset_stop_and_the_end_flag)
{
    std::fill(host.rom.begin(), host.rom.end(), 0x17);
    // Clearing the start bit stops the sample with its last value held; the reset bit
    // silences it.
    play_b(0x20, 0x8000);
    int32_t playing = run(40).back().data[0];
    ASSERT_NE(playing, 0);
    w0(0x10, 0x00);
    for (auto& o : run(50))
        ASSERT_EQ(o.data[0], playing);
    w0(0x10, 0x01);
    for (auto& o : run(50))
        ASSERT_EQ(o.data[0], 0);
    // The end raises bit 7; 0x1C bit 7 clears it and hides it while set, but an end still
    // sets it; the next start lowers it with its first sample.
    play_b(0x20, 0xFFFF);
    run(520);
    EXPECT_EQ(eos(), 0x80);
    w0(0x1C, 0x80);
    EXPECT_EQ(eos(), 0);
    play_b(0x20, 0xFFFF);
    run(520);
    EXPECT_EQ(eos(), 0);
    w0(0x1C, 0x00);
    EXPECT_EQ(eos(), 0x80);
    play_b(0x20, 0xFFFF);
    EXPECT_EQ(eos(), 0x80);
    run(1);
    EXPECT_EQ(eos(), 0);
    // A control write that stops it clears the flag at once, a reset too.
    for (uint8_t stop : {0x00, 0x01}) {
        run(520);
        ASSERT_EQ(eos(), 0x80);
        w0(0x10, stop);
        EXPECT_EQ(eos(), 0) << "control " << int(stop);
        play_b(0x20, 0xFFFF);
    }
}

}  // namespace
