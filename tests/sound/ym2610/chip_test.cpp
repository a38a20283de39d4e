// The chip as a whole: output slots and limits, the ports and register banks, the timer and
// interrupt hooks, fidelity, reset.
#include "chip_fixture.h"

#include <algorithm>

namespace {

using chip_test = chip_fixture;

TEST_F(chip_test, ssg_and_fm_stay_in_their_own_output_slots)
{
    sine_voice(1, 4, 1038);
    key(1, 0xF);
    for (auto& o : run(2000))
        ASSERT_EQ(o.data[2], 0);

    chip.reset();
    w0(0x00, 100);
    w0(0x07, 0x3E);
    w0(0x08, 0x0F);
    bool sounded = false;
    for (auto& o : run(2000)) {
        ASSERT_EQ(o.data[0], 0);
        ASSERT_EQ(o.data[1], 0);
        sounded |= o.data[2] != 0;
    }
    EXPECT_TRUE(sounded);

    // ADPCM goes with FM.
    chip.reset();
    host.rom[0x1000] = 0x77;
    play_a(0, 0x10);
    auto out = run(6);
    EXPECT_EQ(out[2].data[0], 224);  // the first value, 30, at full level
    EXPECT_EQ(out[2].data[2], 0);
}

TEST_F(chip_test, fm_and_adpcm_sum_is_limited_to_16_bits)
{
    for (int slot : fm_slots) {
        sine_voice(slot, 4, 1038);
        for (int op = 0; op < 4; op++)
            wop(slot, op, 0x40, 0);
        key(slot, 0xF);
    }
    auto out = run(2000);
    int32_t hi = 0, lo = 0;
    for (auto& o : out) {
        hi = std::max({hi, o.data[0], o.data[1]});
        lo = std::min({lo, o.data[0], o.data[1]});
    }
    EXPECT_EQ(hi, 32767);
    EXPECT_EQ(lo, -32768);
}

TEST_F(chip_test, ssg_registers_and_the_id_read_back_through_the_data_port)
{
    // The SSG's registers give back the byte written, unused bits included.
    for (uint8_t r = 0; r < 14; r++) {
        for (uint8_t v : {0xFF, 0x5A}) {
            w0(r, v);
            EXPECT_EQ(chip.read(1), v) << "register " << int(r);
        }
    }
    // The ID register, then other registers read as 0, and so does port 3.
    chip.write(0, 0xFF);
    EXPECT_EQ(chip.read(1), 0x01);
    w0(0x30, 0x71);
    EXPECT_EQ(chip.read(1), 0);
    EXPECT_EQ(chip.read(3), 0);
}

TEST_F(chip_test, the_ssg_has_no_io_ports)
{
    // Registers 0x0E and 0x0F read as all ones whatever the mixer says, and nothing reaches the
    // host either way.
    for (uint8_t mixer : {0x00, 0xC0}) {
        w0(0x07, mixer);
        for (uint8_t r : {0x0E, 0x0F}) {
            w0(r, 0x5A);
            EXPECT_EQ(chip.read(1), 0xFF) << "register " << int(r) << " mixer " << int(mixer);
        }
    }
    EXPECT_TRUE(host.writes.empty());
    host.record_reads = true;
    chip.read(1);
    EXPECT_TRUE(host.reads.empty());
}

TEST_F(chip_test, one_address_latch_serves_both_banks)
{
    // An address written through port 2 selects bank 1: a data write on port 1 is dropped.
    chip.write(2, 0x08);
    chip.write(1, 0x0F);
    chip.write(0, 0x08);
    EXPECT_EQ(chip.read(1), 0);
    chip.write(3, 0x0F);
    EXPECT_EQ(chip.read(1), 0);
    chip.write(1, 0x0F);
    EXPECT_EQ(chip.read(1), 0x0F);
}

TEST_F(chip_test, timers_are_handed_to_the_host_and_flags_follow_register_0x27)
{
    w0(0x24, 0xFF);
    w0(0x25, 0x03);
    w0(0x26, 0xFF);
    w0(0x27, 0x05);  // load and enable A
    ASSERT_EQ(host.timers.size(), 1u);
    EXPECT_EQ(host.timers[0].tnum, 0u);
    EXPECT_EQ(host.timers[0].duration, 144);  // one count of timer A: one FM sample
    w0(0x27, 0x05);                           // already running: no restart
    EXPECT_EQ(host.timers.size(), 1u);
    w0(0x27, 0x0F);  // B too
    ASSERT_EQ(host.timers.size(), 2u);
    EXPECT_EQ(host.timers[1].tnum, 1u);
    EXPECT_EQ(host.timers[1].duration, 144 * 16);

    // The chip's timers run only if the host calls back; these never set a flag on their own.
    run(5000);
    EXPECT_EQ(chip.read(0), 0);
    host.engine->engine_timer_expired(0);
    EXPECT_EQ(chip.read(0), 0x01);
    ASSERT_FALSE(host.irqs.empty());
    EXPECT_TRUE(host.irqs.back());
    host.engine->engine_timer_expired(1);
    EXPECT_EQ(chip.read(0), 0x03);
    w0(0x27, 0x1F);  // reset flag A
    EXPECT_EQ(chip.read(0), 0x02);
    w0(0x27, 0x2F);
    EXPECT_EQ(chip.read(0), 0x00);
    EXPECT_FALSE(host.irqs.back());
    w0(0x27, 0x00);
    EXPECT_EQ(host.timers.back().duration, -1);
}

TEST_F(chip_test, timer_b_counts_on_a_free_running_prescaler)
{
    // Timer B counts every 16 FM samples from the reset: loaded between two ticks, its first
    // period is short by the samples since the last tick; timer A's is not.
    const size_t samples_before[] = {0, 2, 15, 16, 21};
    for (size_t n : samples_before) {
        chip.reset();
        host.timers.clear();
        w0(0x24, 0xFF);
        w0(0x25, 0x03);
        w0(0x26, 0xFE);  // two counts
        run(n);
        w0(0x27, 0x03);
        ASSERT_EQ(host.timers.size(), 2u);
        EXPECT_EQ(host.timers[0].duration, 144) << n;
        EXPECT_EQ(host.timers[1].duration, int32_t(2 * 16 - n % 16) * 144) << n;
        // From an overflow on, the periods are whole.
        host.engine->engine_timer_expired(1);
        EXPECT_EQ(host.timers.back().duration, 2 * 16 * 144) << n;
    }
}

TEST_F(chip_test, the_default_interface_drives_the_chip)
{
    ymfm_interface plain;
    ym2610 c(plain);
    EXPECT_NE(plain.engine, nullptr);
    c.set_fidelity(ym2610::fidelity_med);
    c.reset();
    c.write(0, 0x27);
    c.write(1, 0x05);
    plain.engine->engine_timer_expired(0);
    EXPECT_EQ(c.read(0), 0x01);
    ym2610::output_data o;
    c.generate(&o, 1);
    EXPECT_EQ(o.data[0] | o.data[1] | o.data[2], 0);
}

TEST_F(chip_test, fidelity_sets_outputs_per_fm_sample)
{
    EXPECT_EQ(chip.sample_rate(8000000), 55555u);
    chip.set_fidelity(ym2610::fidelity_max);
    EXPECT_EQ(chip.sample_rate(8000000), 500000u);
    // Nine outputs per FM sample: the FM value holds for nine outputs, the SSG moves within.
    sine_voice(1, 6, 1500);
    key(1, 0xF);
    w0(0x00, 2);
    w0(0x07, 0x3E);
    w0(0x08, 0x0F);
    auto out = run(90);
    int ssg_changes = 0;
    for (size_t i = 1; i < out.size(); i++) {
        if (i % 9) {
            EXPECT_EQ(out[i].data[0], out[i - 1].data[0]) << i;
        }
        ssg_changes += out[i].data[2] != out[i - 1].data[2];
    }
    EXPECT_GT(ssg_changes, 15);
    chip.set_fidelity(ym2610::fidelity_med);
    EXPECT_EQ(chip.sample_rate(8000000), 55555u);
}

TEST_F(chip_test, reset_silences_everything_and_clears_the_flags)
{
    sine_voice(1, 4, 1038);
    key(1, 0xF);
    w0(0x07, 0x3F);
    w0(0x08, 0x0F);
    play_a(0, 0x00);
    run(3 * 520);
    ASSERT_EQ(chip.read(2), 0x01);
    chip.reset();
    EXPECT_EQ(chip.read(2), 0);
    EXPECT_EQ(chip.read(0), 0);
    for (auto& o : run(100))
        ASSERT_EQ(o.data[0] | o.data[1] | o.data[2], 0);
    // After a reset both outputs of every channel are on.
    sine_voice(1, 4, 1038);
    key(1, 0xF);
    auto out = run(200);
    EXPECT_NE(out.back().data[0], 0);
    EXPECT_EQ(out.back().data[0], out.back().data[1]);
}

}  // namespace
