// FM channels: pitch, envelopes, levels, panning, algorithms, feedback, LFO and SSG-EG.
#include "chip_fixture.h"

#include <algorithm>

namespace {

struct fm_test : chip_fixture {
    // The output's attenuation, in envelope units, crosses `units` (relative to `reference`)
    // at this time in samples; interpolated between windows. -1 when it never does.
    static double crossing(const std::vector<double>& p, size_t window, double reference, double units,
                           bool rising)
    {
        for (size_t i = 1; i < p.size(); i++) {
            double a = p[i - 1] > 0 ? env_units(p[i - 1], reference) : 2000;
            double b = p[i] > 0 ? env_units(p[i], reference) : 2000;
            if (rising ? (a < units && b >= units) : (a > units && b <= units))
                return (double(i - 1) + (units - a) / (b - a) + 0.5) * double(window);
        }
        return -1;
    }
    static constexpr int ch = 1;  // first wired FM slot
};

// Envelope speed in units per sample at effective rate r below 60: rates 4n + k move
// (4 + k) / 8 x 2^(n - 11) units per envelope clock, one clock every three samples.
double units_per_sample(int r)
{
    return (4.0 + (r & 3)) / 8.0 * std::exp2(r / 4 - 11) / 3.0;
}

TEST_F(fm_test, tone_fundamental_follows_block_fnumber_and_multiple)
{
    struct note {
        int block, fnum, mul;
    };
    const note notes[] = {{4, 1038, 1}, {3, 618, 1},  {5, 800, 3}, {2, 1500, 0},
                          {6, 700, 15}, {0, 1200, 2}, {7, 2000, 1}};
    for (const note& n : notes) {
        chip.reset();
        sine_voice(ch, n.block, n.fnum, n.mul);
        key(ch, 0xF);
        double expected = n.fnum * std::exp2(n.block - 1) * fm_rate / 1048576.0 * (n.mul ? n.mul : 0.5);
        auto x = run_slot(32768, 0);
        double f = peak_frequency(x, expected * 0.95, expected * 1.05);
        EXPECT_NEAR(f, expected, expected * 0.002)
            << "block " << n.block << " fnum " << n.fnum << " mul " << n.mul;
        // A lone carrier is a pure sine: nothing at the octave.
        EXPECT_LT(goertzel(x, 2 * f), goertzel(x, f) * 1e-4);
    }
}

TEST_F(fm_test, detune_moves_the_phase_step_by_its_table_value)
{
    // Block 0, F-number 100: a base step of 50 at key code 0, where detune 1-3 add 0, 1, 2 and
    // 5-7 take them away; multiple 15 brings the tone to about 40 Hz.
    const int offset[8] = {0, 0, 1, 2, 0, 0, -1, -2};
    for (int dt = 0; dt < 8; dt++) {
        chip.reset();
        sine_voice(ch, 0, 100, 15);
        wop(ch, 3, 0x30, uint8_t(dt << 4 | 15));
        key(ch, 0xF);
        double expected = (50 + offset[dt]) * 15 * fm_rate / 1048576.0;
        double f = peak_frequency(run_slot(65536, 0), expected * 0.97, expected * 1.03);
        EXPECT_NEAR(f, expected, expected * 0.003) << "detune " << dt;
    }
}

TEST_F(fm_test, frequency_high_byte_waits_for_the_low_byte)
{
    sine_voice(ch, 4, 1038);
    key(ch, 0xF);
    double a4 = 1038 * 8 * fm_rate / 1048576.0;
    auto octave_up = [&] {
        auto x = run_slot(8192, 0);
        return goertzel(x, 2 * a4) > 100 * goertzel(x, a4);
    };
    EXPECT_FALSE(octave_up());
    wfm(ch, 0xA4, uint8_t(5 << 3 | 1038 >> 8));  // an octave up, not yet taken
    EXPECT_FALSE(octave_up());
    wfm(ch, 0xA0, 1038 & 0xFF);
    EXPECT_TRUE(octave_up());
}

TEST_F(fm_test, every_wired_channel_plays_and_panning_routes)
{
    struct pan {
        uint8_t reg;
        bool left, right;
    };
    const pan pans[] = {{0xC0, true, true}, {0x80, true, false}, {0x40, false, true}, {0x00, false, false}};
    for (int slot : fm_slots) {
        for (const pan& p : pans) {
            chip.reset();
            sine_voice(slot, 4, 1038);
            wfm(slot, 0xB4, p.reg);
            key(slot, 0xF);
            auto out = run(2000);
            double l = 0, r = 0;
            for (auto& o : out) {
                l = std::max(l, std::fabs(double(o.data[0])));
                r = std::max(r, std::fabs(double(o.data[1])));
            }
            EXPECT_EQ(l > fm_peak - 100, p.left) << "slot " << slot << " pan " << int(p.reg);
            EXPECT_EQ(r > fm_peak - 100, p.right) << "slot " << slot << " pan " << int(p.reg);
            EXPECT_EQ(l == 0, !p.left);
            EXPECT_EQ(r == 0, !p.right);
        }
    }
}

TEST_F(fm_test, unwired_channel_slots_stay_silent)
{
    for (int slot : {0, 3}) {
        chip.reset();
        sine_voice(slot, 4, 1038);
        key(slot, 0xF);
        for (auto& o : run(2000))
            ASSERT_EQ(o.data[0] | o.data[1], 0) << "slot " << slot;
    }
}

TEST_F(fm_test, carriers_add_at_13_bits_with_no_limit_per_channel)
{
    // Block 4, F-number 1024: eight phase steps a sample, so the sine's peak step is hit.
    // Algorithm 7 with one to four carriers at full level on the same note.
    for (int carriers = 1; carriers <= 4; carriers++) {
        chip.reset();
        sine_voice(ch, 4, 1024);
        for (int op = 0; op < 4; op++)
            wop(ch, op, 0x40, uint8_t(op < carriers ? 0 : 127));
        key(ch, 0xF);
        auto x = run_slot(512, 0);
        EXPECT_EQ(*std::max_element(x.begin(), x.end()), carriers * fm_peak) << carriers << " carriers";
        EXPECT_EQ(*std::min_element(x.begin(), x.end()), -carriers * fm_peak) << carriers << " carriers";
    }
}

TEST_F(fm_test, total_level_attenuates_three_quarters_of_a_decibel_a_step)
{
    sine_voice(ch, 5, 1200);
    key(ch, 0xF);
    auto reference = peaks(run_slot(4000, 0), 4000)[0];
    for (int tl : {8, 16, 40, 56}) {
        wop(ch, 3, 0x40, uint8_t(tl));
        run(10);
        double p = peaks(run_slot(4000, 0), 4000)[0];
        EXPECT_NEAR(20 * std::log10(p / reference), -0.75 * tl, 0.3) << "TL " << tl;
    }
}

TEST_F(fm_test, decay_moves_at_the_speed_of_its_rate)
{
    // Block 7, F-number 1200: key code 31, so key scale 0 adds 31 >> 3 = 3 to the rate.
    for (int dr : {9, 13, 17, 22, 25}) {
        chip.reset();
        sine_voice(ch, 7, 1200);
        wop(ch, 3, 0x60, uint8_t(dr));
        wop(ch, 3, 0x80, 0xFF);  // sustain level 15: decay runs to 93 dB
        key(ch, 0xF);
        int rate = 2 * dr + 3;
        double expected = 384 / units_per_sample(rate);  // from 96 to 480 units
        size_t window = 16;
        auto p = peaks(run_slot(size_t(expected * 1.6) + 4000, 0), window);
        double reference = fm_peak;
        double t0 = crossing(p, window, reference, 96, true), t1 = crossing(p, window, reference, 480, true);
        ASSERT_GE(t0, 0);
        ASSERT_GE(t1, 0);
        EXPECT_NEAR(t1 - t0, expected, expected * 0.05) << "DR " << dr << " rate " << rate;
    }
}

TEST_F(fm_test, release_moves_at_the_speed_of_its_rate_and_ends_in_silence)
{
    for (int rr : {4, 8, 11, 15}) {
        chip.reset();
        sine_voice(ch, 7, 1200);
        wop(ch, 3, 0x80, uint8_t(rr));
        key(ch, 0xF);
        run(500);
        key(ch, 0);
        int rate = std::min(63, 4 * rr + 2 + 3);
        double expected = 384 / (rate < 60 ? units_per_sample(rate) : 8.0 / 3.0);
        size_t window = 16;
        auto x = run_slot(size_t(1024 / (rate < 60 ? units_per_sample(rate) : 8.0 / 3.0)) + 2000, 0);
        auto p = peaks(x, window);
        double t0 = crossing(p, window, fm_peak, 96, true), t1 = crossing(p, window, fm_peak, 480, true);
        ASSERT_GE(t0, 0);
        ASSERT_GE(t1, 0);
        if (rate < 60) {
            EXPECT_NEAR(t1 - t0, expected, expected * 0.05) << "RR " << rr;
        }
        // Once the envelope is at its end the output is exactly zero.
        for (size_t i = x.size() - 500; i < x.size(); i++)
            ASSERT_EQ(x[i], 0) << "RR " << rr;
    }
}

TEST_F(fm_test, attack_takes_the_time_of_its_rate)
{
    // From 768 to 64 units each update takes away 1/16 of (attenuation + 1), rounded up.
    double updates = 0;
    for (int att = 768; att > 64; att -= (att + 16) / 16)
        updates++;
    for (int ar : {8, 12, 16, 20}) {
        chip.reset();
        sine_voice(ch, 7, 1200);
        wop(ch, 3, 0x50, uint8_t(ar));
        key(ch, 0xF);
        int rate = 2 * ar + 3;
        double expected = updates / units_per_sample(rate);  // increments of 0 or 1
        size_t window = 16;
        auto p = peaks(run_slot(size_t(expected * 3) + 2000, 0), window);
        double t0 = crossing(p, window, fm_peak, 768, false), t1 = crossing(p, window, fm_peak, 64, false);
        ASSERT_GE(t0, 0) << "AR " << ar;
        ASSERT_GE(t1, 0) << "AR " << ar;
        EXPECT_NEAR(t1 - t0, expected, expected * 0.08) << "AR " << ar;
    }
}

TEST_F(fm_test, attack_rate_raised_to_62_after_the_key_on_holds_the_level)
{
    // Keyed on with attack rate 0 the operator stays silent; raising the rate to 31 (62 and 63
    // with key scaling) leaves an attack under way where it is. Only a key-on jumps to full.
    sine_voice(ch, 7, 1200);
    wop(ch, 3, 0x50, 0x00);
    key(ch, 0xF);
    run(100);
    wop(ch, 3, 0x50, 0xDF);
    for (double v : run_slot(500, 0))
        ASSERT_EQ(v, 0);
    key(ch, 0);
    run(2);
    key(ch, 0xF);
    EXPECT_NEAR(peaks(run_slot(200, 0), 200)[0], fm_peak, 2);
}

TEST_F(fm_test, attack_at_full_level_decays_from_the_next_envelope_clock)
{
    // S4 reaches full level at once, then is keyed off and on again before its release (rate 1)
    // has moved it. The new attack (rate 5: one step every 3072 samples) finds it at full level,
    // so it decays (rate 63) at once instead of waiting for its first attack step.
    sine_voice(ch, 7, 1200);
    wop(ch, 3, 0x80, 0xF0);
    key(ch, 0xF);
    run(10);
    wop(ch, 3, 0x50, 0x01);
    wop(ch, 3, 0x60, 0x1F);
    key(ch, 0);
    key(ch, 0xF);
    auto p = peaks(run_slot(600, 0), 100);
    EXPECT_NEAR(p[0], fm_peak, fm_peak / 4);
    EXPECT_LT(p[5], fm_peak / 16);
}

TEST_F(fm_test, decay_stops_at_the_sustain_level)
{
    for (int sl : {1, 4, 8, 14, 15}) {
        // Level 15 is 93 dB down: below the operator's last output step.
        chip.reset();
        sine_voice(ch, 7, 1200);
        wop(ch, 3, 0x60, 0x1F);
        wop(ch, 3, 0x80, uint8_t(sl << 4 | 0x0F));
        key(ch, 0xF);
        run(3000);
        double p = peaks(run_slot(2000, 0), 2000)[0];
        if (sl == 15) {
            EXPECT_EQ(p, 0);
        } else {
            EXPECT_NEAR(20 * std::log10(p / fm_peak), -3.0 * sl, 0.3) << "SL " << sl;
        }
    }
}

TEST_F(fm_test, decay_moves_to_sustain_at_the_next_envelope_clock)
{
    // Decay rate 48: one unit every envelope clock (samples 2, 5, 8 ...), so the step of sample 95
    // takes it to 32 units, sustain level 1. A sustain level raised before the next clock (sample
    // 98) lets the decay run on; raised later it finds the operator sustaining (rate 0) at 32.
    auto level_after_raise = [&](size_t at) {
        chip.reset();
        sine_voice(ch, 0, 2000, 15);
        wop(ch, 3, 0x60, 24);
        wop(ch, 3, 0x70, 0);
        wop(ch, 3, 0x80, 0x1F);
        key(ch, 0xF);
        run(at);
        wop(ch, 3, 0x80, 0xFF);
        run(600);
        return env_units(peaks(run_slot(400, 0), 400)[0], fm_peak);
    };
    EXPECT_GT(level_after_raise(97), 200);
    EXPECT_NEAR(level_after_raise(110), 32, 1);
}

TEST_F(fm_test, key_scaling_speeds_up_high_notes)
{
    // Key scale 3 adds the whole key code (block 7: 28 or more) instead of key code >> 3.
    auto decay_time = [&](int ks) {
        chip.reset();
        sine_voice(ch, 7, 1200);
        wop(ch, 3, 0x50, uint8_t(ks << 6 | 0x1F));
        wop(ch, 3, 0x60, 12);
        wop(ch, 3, 0x80, 0xFF);
        key(ch, 0xF);
        auto p = peaks(run_slot(ks ? 2000 : 80000, 0), 16);
        return crossing(p, 16, fm_peak, 480, true) - crossing(p, 16, fm_peak, 96, true);
    };
    double slow = decay_time(0), fast = decay_time(3);
    // rate 2 x 12 + 3 = 27 against 2 x 12 + 31 = 55
    ASSERT_GT(fast, 0);
    EXPECT_NEAR(slow / fast, units_per_sample(55) / units_per_sample(27), 0.1 * slow / fast);
}

TEST_F(fm_test, algorithms_output_exactly_their_carriers)
{
    // Register slots S1, S3, S2, S4; carriers of each algorithm as register-slot bits.
    const int carriers[8] = {0x8, 0x8, 0x8, 0x8, 0xC, 0xE, 0xE, 0xF};
    for (int alg = 0; alg < 8; alg++) {
        for (int op = 0; op < 4; op++) {
            chip.reset();
            sine_voice(ch, 5, 1000);
            wfm(ch, 0xB0, uint8_t(alg));
            for (int o = 0; o < 4; o++)
                wop(ch, o, 0x40, uint8_t(o == op ? 0 : 127));
            key(ch, 0xF);
            double p = peaks(run_slot(2000, 0), 2000)[0];
            EXPECT_EQ(p > fm_peak - 100, bool(carriers[alg] >> op & 1))
                << "algorithm " << alg << " slot " << op;
            EXPECT_EQ(p == 0, !(carriers[alg] >> op & 1)) << "algorithm " << alg << " slot " << op;
        }
    }
}

TEST_F(fm_test, every_operator_of_every_algorithm_reaches_the_output)
{
    // With all four operators at full level, silencing any one of them changes the sound:
    // modulators through the carriers they feed, carriers directly.
    auto render = [&](int alg, int silent) {
        chip.reset();
        sine_voice(ch, 5, 1000);
        wfm(ch, 0xB0, uint8_t(alg));
        for (int o = 0; o < 4; o++)
            wop(ch, o, 0x40, uint8_t(o == silent ? 127 : 0));
        key(ch, 0xF);
        return run_slot(2048, 0);
    };
    for (int alg = 0; alg < 8; alg++) {
        auto all = render(alg, -1);
        for (int op = 0; op < 4; op++) {
            auto without = render(alg, op);
            double diff = 0;
            for (size_t i = 0; i < all.size(); i++)
                diff = std::max(diff, std::fabs(all[i] - without[i]));
            EXPECT_GT(diff, 1000) << "algorithm " << alg << " register slot " << op;
        }
    }
}

TEST_F(fm_test, modulation_reaches_each_operator_in_the_same_sample)
{
    // Channel 3 in special mode with every operator but the source at F-number 0: their phases
    // stand still, so the output moves only when the source's output arrives. The source is
    // keyed on last; the output changes in the very sample after it, whichever path the
    // modulation takes. Register slots: 0 S1, 1 S3, 2 S2, 3 S4.
    struct path {
        int algorithm, source, silent;
    };
    const path paths[] = {
        {0, 0, 0},   {0, 2, 0},   {0, 1, 0},    // S1 > S2 > S3 > S4
        {1, 0, 0},   {1, 2, 0},   {1, 1, 0},    // (S1 + S2) > S3 > S4
        {2, 0, 0},   {2, 2, 0},   {2, 1, 0},    // (S1 + (S2 > S3)) > S4
        {3, 0, 0},   {3, 2, 0},   {3, 1, 0},    // ((S1 > S2) + S3) > S4
        {4, 0, 0},   {4, 1, 0},                 // (S1 > S2) + (S3 > S4)
        {5, 0, 0xC}, {5, 0, 0xA}, {5, 0, 0x6},  // S1 > S3, S1 > S2, S1 > S4
        {6, 0, 0},                              // (S1 > S2) + S3 + S4
    };
    const uint8_t low_reg[4] = {0xA9, 0xA8, 0xAA, 0xA2};
    const int key_bit[4] = {0, 2, 1, 3};  // register 0x28 bits 4-7 key S1, S2, S3, S4
    for (const path& p : paths) {
        chip.reset();
        sine_voice(2, 0, 0);
        w0(0x27, 0x40);
        wfm(2, 0xB0, uint8_t(p.algorithm));
        for (int o = 0; o < 4; o++) {
            wop(2, o, 0x40, uint8_t(p.silent >> o & 1 ? 127 : 0));
            int fnum = o == p.source ? 1000 : 0;
            w0(uint8_t(low_reg[o] + 4), uint8_t(5 << 3 | fnum >> 8));
            w0(low_reg[o], uint8_t(fnum & 0xFF));
        }
        key(2, 0xF & ~(1 << key_bit[p.source]));
        int32_t before = run(8).back().data[0];
        key(2, 0xF);
        EXPECT_NE(run(1)[0].data[0], before)
            << "algorithm " << p.algorithm << " source slot " << p.source << " silent " << p.silent;
    }
}

TEST_F(fm_test, feedback_adds_harmonics_to_s1)
{
    // Harmonics 2-10 against the fundamental: none without feedback, then more at every step
    // up to 5 (above that the tone turns noisy).
    double f = 1000 * 16 * fm_rate / 1048576.0, previous = 0;
    for (int fb = 0; fb < 6; fb++) {
        chip.reset();
        sine_voice(ch, 5, 1000);
        wop(ch, 0, 0x40, 0);
        wop(ch, 3, 0x40, 127);
        wfm(ch, 0xB0, uint8_t(fb << 3 | 7));
        key(ch, 0xF);
        auto x = run_slot(8192, 0);
        double h = 0;
        for (int n = 2; n <= 10; n++)
            h += goertzel(x, n * f);
        h /= goertzel(x, f);
        if (fb == 0) {
            EXPECT_LT(h, 1e-6);
        } else {
            EXPECT_GT(h, previous * 1.5) << "feedback " << fb;
        }
        previous = h;
    }
}

TEST_F(fm_test, lfo_amplitude_modulation_depth_and_rate)
{
    // AMS 3: 11.8 dB; LFO rate 3: 67 samples a step, 128 steps a cycle.
    const double depth[4] = {0, 1.4, 5.9, 11.8};
    for (int ams = 1; ams < 4; ams++) {
        chip.reset();
        w0(0x22, 0x08 | 3);
        sine_voice(ch, 7, 1200);
        wop(ch, 3, 0x60, 0x80);
        wfm(ch, 0xB4, uint8_t(0xC0 | ams << 4));
        key(ch, 0xF);
        auto p = peaks(run_slot(67 * 128 * 2, 0), 67);
        double hi = *std::max_element(p.begin(), p.end()), lo = *std::min_element(p.begin(), p.end());
        EXPECT_NEAR(20 * std::log10(hi / lo), depth[ams], 0.3) << "AMS " << ams;
        if (ams == 3) {
            // The quietest points are one LFO cycle apart.
            size_t first = size_t(std::min_element(p.begin(), p.begin() + 128) - p.begin());
            size_t second = size_t(std::min_element(p.begin() + long(first) + 64, p.end()) - p.begin());
            EXPECT_NEAR(double(second - first), 128, 2);
        }
    }
}

TEST_F(fm_test, lfo_frequency_modulation_depth)
{
    // PMS 7 swings the pitch by 80 cents either way; PMS 0 not at all.
    for (int pms : {0, 6, 7}) {
        chip.reset();
        w0(0x22, 0x08 | 0);  // 108 samples a step: one cycle is 13,824 samples
        sine_voice(ch, 5, 1600);
        wfm(ch, 0xB4, uint8_t(0xC0 | pms));
        key(ch, 0xF);
        auto x = run_slot(108 * 128, 0);
        // Frequency in each window from the count of rising zero crossings.
        double lo = 1e9, hi = 0;
        size_t window = 108 * 4;
        for (size_t w = 0; w + window <= x.size(); w += window) {
            double f = crossing_frequency(x, 0, w + 1, w + window);
            lo = std::min(lo, f);
            hi = std::max(hi, f);
        }
        double cents = 1200 * std::log2(hi / lo) / 2;
        const double expected[8] = {0, 3.4, 6.7, 10, 14, 20, 40, 80};
        EXPECT_NEAR(cents, expected[pms], expected[pms] * 0.08 + 0.5) << "PMS " << pms;
    }
}

TEST_F(fm_test, lfo_frequency_modulation_follows_the_chips_step_table)
{
    // F-number 1600 (top seven bits 1100100): the offsets on the doubled F-number at the wave's
    // quarter-cycle steps 0-7, for PMS 1, 4 and 7. Steps 0 and 1 add nothing, 4 and 5 the same.
    // F-number 816 (0110011): the chip adds shifted copies of those bits, each truncated on its
    // own, so 12/16 of them is 25 + 12 = 37, not 38.
    struct depth {
        int pms;
        int fnum;
        int offset[8];
    };
    const depth depths[] = {
        {1, 1600, {0, 0, 0, 0, 6, 6, 6, 6}},
        {4, 1600, {0, 0, 6, 12, 12, 12, 18, 25}},
        {7, 1600, {0, 0, 50, 75, 100, 100, 125, 150}},
        {7, 816, {0, 0, 25, 37, 51, 51, 63, 76}},
    };
    // LFO rate 0: 108 samples per LFO count, 4 counts per wave step; the first count comes two
    // samples late.
    const size_t step_samples = 108 * 4, late = 2;
    for (const depth& d : depths) {
        chip.reset();
        w0(0x22, 0x08 | 0);
        sine_voice(ch, 7, d.fnum);
        wfm(ch, 0xB4, uint8_t(0xC0 | d.pms));
        key(ch, 0xF);
        auto x = run_slot(step_samples * 32, 0);
        for (size_t p = 0; p < 32; p++) {
            // Wave position p: up steps 0-7, down 7-0, then the same below the note.
            int step = p & 8 ? 7 - int(p & 7) : int(p & 7);
            int offset = p & 16 ? -d.offset[step] : d.offset[step];
            double expected = double(((2 * d.fnum + offset) << 7) >> 2) * fm_rate / 1048576.0;
            // Frequency between the first and last rising zero crossings inside this step.
            double f = crossing_frequency(x, 0, p * step_samples + late + 20, (p + 1) * step_samples - 20);
            // One unit of offset is 1/(2 x F-number) of the frequency; allow a third of that.
            EXPECT_NEAR(f, expected, expected / (2 * d.fnum) / 3)
                << "F-number " << d.fnum << " PMS " << d.pms << " position " << p;
        }
    }
}

TEST_F(fm_test, ssg_envelope_shapes)
{
    // D: falling ramp (0 to 48 dB), U: rising, H: held loud, L: held silent.
    const char* shapes[8] = {"DDDD", "DLLL", "DUDU", "DHHH", "UUUU", "UHHH", "UDUD", "ULLL"};
    for (int shape = 8; shape < 16; shape++) {
        chip.reset();
        sine_voice(ch, 7, 1200);
        wop(ch, 3, 0x60, 18);
        wop(ch, 3, 0x70, 18);
        wop(ch, 3, 0x80, 0xFF);
        wop(ch, 3, 0x90, uint8_t(shape));
        key(ch, 0xF);
        // Rate 2 x 18 + 3 = 39; SSG-EG ramps run four times faster over 512 units.
        double ramp = 512 / (4 * units_per_sample(39));
        auto x = run_slot(size_t(ramp * 4.2), 0);
        auto level = [&](double at) {
            size_t c = size_t(at * ramp);
            return *std::max_element(x.begin() + long(c) - 32, x.begin() + long(c) + 32);
        };
        std::string seen;
        for (int r = 0; r < 4; r++) {
            double a = level(r + 0.25), b = level(r + 0.75);
            seen += a > 3000 && b > 3000 ? 'H'
                    : a == 0 && b == 0   ? 'L'
                    : a > 2 * b          ? 'D'
                    : b > 2 * a          ? 'U'
                                         : '?';
        }
        EXPECT_EQ(seen, shapes[shape - 8]) << "shape " << shape;
    }
}

TEST_F(fm_test, ssg_envelope_repeat_restarts_the_phase_unless_it_alternates)
{
    // A tone so slow that its phase index moves one step in 256 samples, under the fastest
    // ramps (about 50 samples each). Restarted at every ramp the sine stays at its first step
    // (about 12); running on it passes a quarter cycle within 70,000 samples.
    struct shape {
        int ssg;
        bool restarts;
    };
    const shape shapes[] = {{0x8, true}, {0xC, true}, {0xA, false}, {0xE, false}};
    for (const shape& sh : shapes) {
        chip.reset();
        sine_voice(ch, 0, 8);
        wop(ch, 3, 0x60, 0x1F);
        wop(ch, 3, 0x70, 0x1F);
        wop(ch, 3, 0x80, 0xFF);
        wop(ch, 3, 0x90, uint8_t(sh.ssg));
        key(ch, 0xF);
        auto x = run_slot(70000, 0);
        double p = peaks(std::vector<double>(x.end() - 2000, x.end()), 2000)[0];
        if (sh.restarts) {
            EXPECT_LT(p, 100) << "SSG-EG " << sh.ssg;
        } else {
            EXPECT_GT(p, 2000) << "SSG-EG " << sh.ssg;
        }
    }
}

TEST_F(fm_test, ssg_envelope_inversion_is_set_at_key_on)
{
    // A held full level (decay rate 0): inverted it sits at 0x200, 48 dB down. The inversion is
    // the operator's own: a key-on takes it from the invert bit, a later change of the bit
    // leaves it, and switching SSG-EG off clears it.
    auto level = [&] { return peaks(run_slot(300, 0), 300)[0]; };
    sine_voice(ch, 7, 1200);
    wop(ch, 3, 0x90, 0x08);
    key(ch, 0xF);
    EXPECT_GT(level(), 4000);
    wop(ch, 3, 0x90, 0x0C);
    EXPECT_GT(level(), 4000) << "invert set after the key-on";
    key(ch, 0);
    run(50);
    key(ch, 0xF);
    EXPECT_LT(level(), 50) << "keyed on with invert set";
    wop(ch, 3, 0x90, 0x00);
    EXPECT_GT(level(), 4000) << "SSG-EG off";
    wop(ch, 3, 0x90, 0x0C);
    EXPECT_GT(level(), 4000) << "SSG-EG on again without a key-on";
}

TEST_F(fm_test, ssg_envelope_hold_high_sits_at_the_loudest_level)
{
    // SSG-EG switched on in the middle of a decay: its ramp (four units a step) then goes past
    // 0x200 by up to three units, but holding high (invert, hold) sits at 0x200, the loudest
    // level, whatever the attenuation was when it started.
    for (int wait : {768, 771, 774, 777}) {
        chip.reset();
        sine_voice(ch, 0, 2000, 15);
        wop(ch, 3, 0x60, 24);  // one unit every envelope clock
        wop(ch, 3, 0x80, 0xFF);
        key(ch, 0xF);
        run(size_t(wait));
        wop(ch, 3, 0x90, 0x0D);
        run(1000);
        EXPECT_NEAR(peaks(run_slot(400, 0), 400)[0], fm_peak, 2) << "switched on after " << wait;
    }
}

TEST_F(fm_test, csm_key_on_lasts_until_the_keys_are_looked_at_again)
{
    // In CSM mode timer A keys all of channel 3 on. The key-on holds until channel 3's keys are
    // looked at again: any write of an FM register ends it, another channel's registers, the key
    // register for another channel, the timers', the LFO's, a high byte that only waits in its
    // latch (with the fastest release the note is silent 400 samples on).
    const struct {
        const char* what;
        uint8_t reg, value;  // bank 0
    } writes[] = {
        {"nothing", 0, 0},
        {"another channel's total level", 0x40, 0x7F},
        {"the key register for another channel", 0x28, 0x01},
        {"timer B's value", 0x26, 0x00},
        {"the LFO register", 0x22, 0x00},
        {"another channel's frequency high byte", 0xA4, 0x22},
    };
    for (const auto& w : writes) {
        chip.reset();
        sine_voice(2, 7, 1200);
        w0(0x27, 0x80);  // CSM
        host.engine->engine_timer_expired(0);
        EXPECT_GT(peaks(run_slot(200, 0), 200)[0], 4000) << w.what;
        if (w.reg)
            w0(w.reg, w.value);
        run(400);
        double level = peaks(run_slot(200, 0), 200)[0];
        if (w.reg) {
            EXPECT_EQ(level, 0) << w.what;
        } else {
            EXPECT_GT(level, 4000) << w.what;
        }
    }
}

TEST_F(fm_test, channel_3_special_mode_gives_each_operator_its_frequency)
{
    // Channel slot 2: S1 from 0xA9/0xAD, S3 from 0xA8/0xAC, S2 from 0xAA/0xAE, S4 from 0xA2/0xA6.
    const uint8_t low_reg[4] = {0xA9, 0xA8, 0xAA, 0xA2};
    const int fnums[4] = {600, 800, 1000, 1200};
    for (int op = 0; op < 4; op++) {
        chip.reset();
        sine_voice(2, 5, 1400);
        w0(0x27, 0x40);
        for (int o = 0; o < 4; o++) {
            wop(2, o, 0x40, uint8_t(o == op ? 0 : 127));
            w0(uint8_t(low_reg[o] + 4), uint8_t(5 << 3 | fnums[o] >> 8));
            w0(low_reg[o], uint8_t(fnums[o] & 0xFF));
        }
        key(2, 0xF);
        double expected = fnums[op] * 16 * fm_rate / 1048576.0;
        double f = peak_frequency(run_slot(16384, 0), expected * 0.8, expected * 1.25);
        EXPECT_NEAR(f, expected, expected * 0.003) << "register slot " << op;
    }
}

}  // namespace
