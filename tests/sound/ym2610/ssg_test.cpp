// SSG: tone and noise periods, the envelope's shapes and period, fixed volumes and the mixer.
#include "chip_fixture.h"

#include <algorithm>
#include <string>

namespace {

// One channel at full level, and all three: two thirds of the DAC's 16,382 each.
constexpr int32_t ssg_full = 10921, ssg_all_full = 32764;

// The same chip at nine outputs per FM sample (one SSG step each), written beside the
// fixture's: each output of the fixture's chip is the mean of the nine steps it covers.
struct stepped_twin {
    test_host host;
    ym2610 chip{host, 0x36};
    stepped_twin()
    {
        chip.set_fidelity(ym2610::fidelity_max);
        chip.reset();
    }
    // The SSG's output summed over the next nine steps.
    int32_t nine_steps()
    {
        int32_t sum = 0;
        for (int k = 0; k < 9; k++) {
            ym2610_output o;
            chip.generate(&o, 1);
            sum += o.data[2];
        }
        return sum;
    }
};

struct ssg_test : chip_fixture {
    // One register write to the fixture's chip and to the twin.
    void both(stepped_twin& twin, uint8_t reg, uint8_t value)
    {
        w0(reg, value);
        twin.chip.write(0, reg);
        twin.chip.write(1, value);
    }

    // Frequency of a two-level signal from its rising crossings of the middle level.
    static double frequency(const std::vector<double>& x)
    {
        double hi = *std::max_element(x.begin(), x.end()), lo = *std::min_element(x.begin(), x.end());
        return crossing_frequency(x, (hi + lo) / 2, 1, x.size());
    }
    static int transitions(const std::vector<double>& x)
    {
        double mid = (*std::max_element(x.begin(), x.end()) + *std::min_element(x.begin(), x.end())) / 2;
        int n = 0;
        for (size_t i = 1; i < x.size(); i++)
            n += (x[i - 1] < mid) != (x[i] < mid);
        return n;
    }
};

TEST_F(ssg_test, tone_frequency_is_125_khz_over_the_period)
{
    struct tone {
        int ch, period;
    };
    const tone tones[] = {{0, 50}, {0, 284}, {1, 100}, {1, 1000}, {2, 4095}, {2, 333}};
    for (const tone& t : tones) {
        chip.reset();
        w0(uint8_t(2 * t.ch), uint8_t(t.period & 0xFF));
        w0(uint8_t(2 * t.ch + 1), uint8_t(t.period >> 8));
        w0(0x07, uint8_t(0x3F & ~(1 << t.ch)));  // this tone on, no noise
        w0(uint8_t(0x08 + t.ch), 0x0F);
        double expected = 125000.0 / t.period;
        auto x = run_slot(55556, 2);
        EXPECT_NEAR(frequency(x), expected, expected * 0.002) << "channel " << t.ch << " period " << t.period;
        // A channel at full level swings between 0 (gate closed) and full.
        EXPECT_EQ(*std::max_element(x.begin(), x.end()), ssg_full);
        EXPECT_EQ(*std::min_element(x.begin(), x.end()), 0);
    }
}

TEST_F(ssg_test, noise_changes_at_its_period)
{
    // The shift register steps 500,000 / (4 x NP) times a second; the output bit changes at
    // half of the steps.
    for (int np : {8, 20, 31}) {
        chip.reset();
        w0(0x06, uint8_t(np));
        w0(0x07, 0x37);  // noise on channel A only
        w0(0x08, 0x0F);
        double expected = 500000.0 / (4 * np) / 2;
        EXPECT_NEAR(transitions(run_slot(55556, 2)), expected, expected * 0.05) << "NP " << np;
    }
}

TEST_F(ssg_test, envelope_shapes)
{
    // Per ramp of 32 steps: D falling, U rising, H held at full, L held at silence.
    const char* shapes[16] = {"DLLL", "DLLL", "DLLL", "DLLL", "ULLL", "ULLL", "ULLL", "ULLL",
                              "DDDD", "DLLL", "DUDU", "DHHH", "UUUU", "UHHH", "UDUD", "ULLL"};
    const int period = 100;
    const double ramp = 32.0 * 2 * period / 9;  // samples: a step is 2 x EP SSG steps, nine per sample
    for (int shape = 0; shape < 16; shape++) {
        chip.reset();
        w0(0x0B, period);
        w0(0x0C, 0);
        w0(0x07, 0x3F);  // no tone or noise: the channel outputs its level
        w0(0x08, 0x10);  // channel A follows the envelope
        w0(0x0D, uint8_t(shape));
        auto x = run_slot(size_t(ramp * 4.1), 2);
        std::string seen;
        for (int r = 0; r < 4; r++) {
            double a = x[size_t((r + 0.25) * ramp)], b = x[size_t((r + 0.75) * ramp)];
            seen += a == ssg_full && b == ssg_full ? 'H'
                    : a == 0 && b == 0             ? 'L'
                    : a > b                        ? 'D'
                    : a < b                        ? 'U'
                                                   : '?';
        }
        EXPECT_EQ(seen, shapes[shape]) << "shape " << shape;
    }
}

TEST_F(ssg_test, envelope_period_and_restart_on_shape_write)
{
    for (int period : {40, 300}) {
        chip.reset();
        w0(0x0B, uint8_t(period & 0xFF));
        w0(0x0C, uint8_t(period >> 8));
        w0(0x07, 0x3F);
        w0(0x08, 0x10);
        w0(0x0D, 0x08);  // falling sawtooth
        auto x = run_slot(20000, 2);
        // The jumps back to full level come every ramp.
        std::vector<size_t> jumps;
        for (size_t i = 1; i < x.size(); i++)
            if (x[i] > x[i - 1] + 1000 && (jumps.empty() || i > jumps.back() + 10))
                jumps.push_back(i);
        ASSERT_GE(jumps.size(), 3u);
        double measured = double(jumps.back() - jumps.front()) / double(jumps.size() - 1);
        double expected = 32.0 * 2 * period / 9;
        EXPECT_NEAR(measured, expected, 1.0) << "EP " << period;
    }
    // Writing the shape again starts the ramp over from full level.
    run(100);
    w0(0x0D, 0x08);
    EXPECT_EQ(run_slot(1, 2)[0], ssg_full);
}

TEST_F(ssg_test, writes_are_acted_on_at_the_next_32_clock_tick)
{
    // An output spans four and a half ticks of 32 input clocks: a write before an even output
    // lands on a tick and is heard in all nine steps, one before an odd output in the middle of
    // a tick and is heard one step later.
    for (int odd : {0, 1}) {
        chip.reset();
        w0(0x07, 0x3F);
        run(size_t(2 + odd));
        w0(0x08, 0x0F);
        EXPECT_EQ(run_slot(1, 2)[0], odd ? ssg_full * 8 / 9 : ssg_full) << (odd ? "odd" : "even");
        EXPECT_EQ(run_slot(1, 2)[0], ssg_full);
    }
}

TEST_F(ssg_test, averaged_outputs_follow_the_steps)
{
    // The same writes played at nine outputs per FM sample (one SSG step each) and at one
    // (nine steps averaged): every averaged output is the mean of its nine steps. The writes
    // include a period shortened under a held envelope's prescaler, whose count then lies
    // above the new period, and a restart of the envelope after it.
    stepped_twin steps;
    struct write {
        size_t at;  // output of the averaged chip
        uint8_t reg, value;
    };
    const write writes[] = {
        {0, 0x07, 0x36},   {0, 0x00, 0x23},   {0, 0x06, 0x05},   {0, 0x08, 0x10},
        {0, 0x09, 0x0C},   {0, 0x0B, 0x01},   {0, 0x0C, 0x00},   {0, 0x0D, 0x00},  // held at 0 by output 8
        {100, 0x0B, 0x2C}, {100, 0x0C, 0x01},  // the prescaler counts to 600
        {150, 0x0B, 0x07}, {150, 0x0C, 0x00},  // ... and is at 450 of 14
        {201, 0x0D, 0x0A}, {377, 0x01, 0x01}, {500, 0x0D, 0x0D},
    };
    size_t k = 0;
    for (size_t i = 0; i < 800; i++) {
        for (; k < std::size(writes) && writes[k].at == i; k++)
            both(steps, writes[k].reg, writes[k].value);
        const double mean = steps.nine_steps() / 9.0;
        ASSERT_NEAR(run_slot(1, 2)[0], mean, 1.0) << "output " << i;
    }
}

TEST_F(ssg_test, fixed_volume_steps_about_three_decibels_and_zero_is_silent)
{
    // The DAC's steps are uneven (2.4 to 3.9 dB between fixed levels), 41 dB from 1 to 15.
    w0(0x07, 0x3F);
    double previous = 0, first = 0;
    for (int level = 0; level < 16; level++) {
        w0(0x08, uint8_t(level));
        double v = run_slot(2, 2)[1];
        if (level == 0) {
            EXPECT_EQ(v, 0);
        } else if (level == 1) {
            first = v;
        } else {
            double step = 20 * std::log10(v / previous);
            EXPECT_GT(step, 2.3) << "level " << level;
            EXPECT_LT(step, 4.0) << "level " << level;
        }
        previous = v;
    }
    EXPECT_EQ(previous, ssg_full);
    EXPECT_NEAR(20 * std::log10(previous / first), 41.3, 0.2);
}

TEST_F(ssg_test, mixer_gates_tone_with_noise_and_channels_add)
{
    // Tone and noise both enabled: the channel sounds only when both are high.
    w0(0x00, 100);
    w0(0x06, 5);
    w0(0x07, 0x36);  // channel A: tone and noise
    w0(0x08, 0x0F);
    auto both = run_slot(20000, 2);
    w0(0x07, 0x3E);  // channel A: tone only
    auto tone = run_slot(20000, 2);
    auto open = [](const std::vector<double>& x) {
        return double(std::count_if(x.begin(), x.end(), [](double v) { return v > ssg_full / 2; }));
    };
    EXPECT_NEAR(open(tone) / double(tone.size()), 0.5, 0.02);
    EXPECT_NEAR(open(both) / open(tone), 0.5, 0.05);

    // Three channels at full fixed level with the mixer closed add up.
    chip.reset();
    w0(0x07, 0x3F);
    for (int ch = 0; ch < 3; ch++)
        w0(uint8_t(0x08 + ch), 0x0F);
    EXPECT_EQ(run_slot(2, 2)[1], ssg_all_full);
}

TEST_F(ssg_test, tones_above_the_output_rate_are_averaged_away)
{
    // Period 1: 125 kHz. Averaged over the nine SSG steps of each output (four or five of them
    // open) only a ninth of the swing is left; picked at one step per output it would alias at
    // full swing.
    w0(0x00, 1);
    w0(0x07, 0x3E);
    w0(0x08, 0x0F);
    auto averaged = run_slot(1000, 2);
    EXPECT_GE(*std::min_element(averaged.begin(), averaged.end()), ssg_full * 4 / 9);
    EXPECT_LE(*std::max_element(averaged.begin(), averaged.end()), ssg_full * 5 / 9 + 1);
    chip.set_fidelity(ym2610::fidelity_min);
    auto picked = run_slot(1000, 2);
    EXPECT_EQ(*std::max_element(picked.begin(), picked.end()), ssg_full);
    EXPECT_EQ(*std::min_element(picked.begin(), picked.end()), 0);
}

TEST_F(ssg_test, counters_not_heard_keep_counting)
{
    // A tone or the noise that cannot be heard (level 0, or its gate held open by the mixer)
    // still counts; once it is heard it must be where it would have been. The chip here makes
    // nine SSG steps per output; the reference makes one, so its nine outputs add up to nine of
    // these (give or take their rounding).
    struct reg_write {
        uint8_t reg, value;
    };
    struct phase_case {
        const char* what;
        std::vector<reg_write> setup;
        reg_write heard;
    };
    const phase_case cases[] = {
        {"tone at level 0", {{0x00, 1}, {0x07, 0x3E}, {0x08, 0x00}}, {0x08, 0x0F}},
        {"tone gated open", {{0x00, 3}, {0x07, 0x3F}, {0x08, 0x0F}}, {0x07, 0x3E}},
        {"tone of a silent channel beside one heard",
         {{0x00, 7}, {0x02, 2}, {0x07, 0x3C}, {0x08, 0x0F}, {0x09, 0x00}},
         {0x09, 0x0C}},
        {"noise gated open everywhere", {{0x06, 1}, {0x07, 0x3F}, {0x08, 0x0F}}, {0x07, 0x37}},
        {"noise on a channel at level 0", {{0x06, 2}, {0x07, 0x36}, {0x00, 5}, {0x08, 0x00}}, {0x08, 0x0F}},
    };
    for (const phase_case& c : cases) {
        stepped_twin fine;
        chip.reset();
        for (reg_write r : c.setup)
            both(fine, r.reg, r.value);
        for (int phase = 0; phase < 2; phase++) {
            if (phase == 1)
                both(fine, c.heard.reg, c.heard.value);
            for (int i = 0; i < 1000; i++) {
                ym2610_output o;
                chip.generate(&o, 1);
                const int32_t nine = fine.nine_steps();
                ASSERT_NEAR(9 * o.data[2], nine, 9) << c.what << ", output " << i << " of phase " << phase;
            }
        }
    }
}

}  // namespace
