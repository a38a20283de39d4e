// The catch-up to 68000 time, the YM2610 timer model, audio production and the ring.
#include "core/machine.h"
#include "tests/sound/sound_fixture.h"

namespace {

using sound_timing_test = sound_fixture;

const std::vector<uint8_t> spin = {0x18, 0xFE};  // JR $ (12 T-states)

TEST_F(sound_timing_test, catch_up_runs_to_a_third_of_the_cycles)
{
    program({0x00, 0x00, 0x00, 0x00, 0x18, 0xFA});  // four NOPs and back (4 T-states each, JR 12)
    run_to(7);                                      // target 2: one NOP overshoots to 4
    EXPECT_EQ(sound.z80_time, 4);
    EXPECT_EQ(sound.z80.pc, 1);
    run_to(14);  // target 4: nothing
    run_to(14);
    EXPECT_EQ(sound.z80_time, 4);
    EXPECT_EQ(sound.z80.pc, 1);
    run_to(15);  // target 5
    EXPECT_EQ(sound.z80_time, 8);
    run_to(3 * 1000);
    EXPECT_GE(sound.z80_time, 1000);
    EXPECT_LT(sound.z80_time, 1000 + 12);
}

TEST_F(sound_timing_test, timer_periods)
{
    const struct {
        uint8_t r24, r25, r26;
        int64_t a, b;
    } cases[] = {
        {0xFF, 0x03, 0xFF, 72, 1152},
        {0x00, 0x00, 0x00, 73728, 294912},
        {0x80, 0x02, 0xC6, (1024 - 0x202) * 72, 58 * 1152},
        {0xFF, 0xFC, 0x01, 72 * 4, 255 * 1152},  // only the low two bits of 0x25 count
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.r24));
        sound_reset();
        ym0(0x24, c.r24);
        ym0(0x25, c.r25);
        ym0(0x26, c.r26);
        EXPECT_EQ(timer_a_period(), c.a);
        EXPECT_EQ(timer_b_period(), c.b);
        ym0(0x27, 0x0F);  // load both, both flags enabled
        EXPECT_EQ(sound.timer_a_expiry, c.a);
        EXPECT_EQ(sound.timer_b_expiry, c.b);
        sound.z80_time = c.a - 1;
        advance_ym_timers();
        EXPECT_EQ(sound.shadow.timer_flags & 1, 0);
        sound.z80_time = c.a;
        advance_ym_timers();
        EXPECT_EQ(sound.shadow.timer_flags & 1, 1);
        EXPECT_EQ(sound.timer_a_expiry, 2 * c.a);
        sound.z80_time = 10 * c.b + 5;  // several overflows at once: the flag once, expiry past now
        advance_ym_timers();
        EXPECT_EQ(sound.shadow.timer_flags, 3);
        EXPECT_EQ(sound.timer_b_expiry, 11 * c.b);
    }
}

TEST_F(sound_timing_test, timer_control_edges)
{
    ym0(0x24, 0xFF);
    ym0(0x25, 0x00);  // timer A: 4 x 72 = 288 clocks
    const int64_t period = 288;
    sound.z80_time = 100;
    ym0(0x27, 0x05);  // load A, flag A enabled
    EXPECT_EQ(sound.timer_a_expiry, 100 + period);
    sound.z80_time = 200;
    ym0(0x27, 0x05);  // already loaded: no restart
    EXPECT_EQ(sound.timer_a_expiry, 100 + period);
    ym0(0x24, 0x00);  // a new value waits for the next overflow
    EXPECT_EQ(sound.timer_a_expiry, 100 + period);
    sound.z80_time = 100 + period;
    advance_ym_timers();
    EXPECT_EQ(sound.shadow.timer_flags, 1);
    EXPECT_EQ(sound.timer_a_expiry, 100 + period + 73728) << "the new period from that overflow on";
    ym0(0x27, 0x15);  // reset flag A, keep running
    EXPECT_EQ(sound.shadow.timer_flags, 0);
    EXPECT_EQ(sound.timer_a_expiry, 100 + period + 73728);
    sound.z80_time = 100 + period + 73728;
    advance_ym_timers();
    EXPECT_EQ(sound.shadow.timer_flags, 1);
    ym0(0x27, 0x04);  // stop: the flag stays
    EXPECT_EQ(sound.timer_a_expiry, timer_stopped);
    EXPECT_EQ(sound.shadow.timer_flags, 1);
    // Without its enable bit a timer runs but raises no flag; clearing the bit keeps a flag.
    ym0(0x27, 0x12);  // load B, flag B not enabled, reset flag A
    EXPECT_EQ(sound.shadow.timer_flags, 0);
    sound.z80_time += timer_b_period();
    advance_ym_timers();
    EXPECT_EQ(sound.shadow.timer_flags, 0);
    EXPECT_NE(sound.timer_b_expiry, timer_stopped);
}

// A timer flag raised while the Z80 has interrupts disabled holds the request until EI.
TEST_F(sound_timing_test, timer_flag_holds_the_interrupt_request)
{
    std::vector<uint8_t> code(0x40, 0x00);
    code[0] = 0xF3;  // DI
    code[1] = 0xED;  // IM 1
    code[2] = 0x56;
    code[3] = 0x31;  // LD SP,0x0000
    code[4] = 0x00;
    code[5] = 0x00;
    code[6] = 0x18;  // JR $ (spins with interrupts off until the test puts EI at 0x08)
    code[7] = 0xFE;
    code[8] = 0xFB;  // EI
    code[9] = 0x18;  // JR $
    code[10] = 0xFE;
    code[0x38] = 0x18;  // the handler: JR $
    code[0x39] = 0xFE;
    program(code);
    ym0(0x24, 0xFF);
    ym0(0x25, 0x03);  // 72 clocks
    ym0(0x27, 0x05);
    run_to(3 * 1000);
    EXPECT_EQ(sound.shadow.timer_flags & 1, 1);
    EXPECT_EQ(sound.z80.pc, 6) << "interrupts disabled: still spinning";
    system_rom[7] = 0x00;  // the spin falls through to EI
    run_to(3 * 1100);
    EXPECT_EQ(sound.z80.pc, 0x38);
}

// A halted Z80 spends the steps before the next timer overflow at once; it must come out of
// HALT at the same clock, with the same R, as when stepped one step at a time.
TEST_F(sound_timing_test, skipped_halt_matches_stepped_halt)
{
    std::vector<uint8_t> code(0x40, 0x00);
    const uint8_t start[] = {0x31, 0x00, 0x00,  // LD SP,0x0000
                             0xED, 0x56,        // IM 1
                             0xFB,              // EI
                             0x76};             // HALT
    std::copy(std::begin(start), std::end(start), code.begin());
    code[0x38] = 0xED;  // LD A,R
    code[0x39] = 0x5F;
    code[0x3A] = 0x32;  // LD (0xF800),A
    code[0x3B] = 0x00;
    code[0x3C] = 0xF8;
    code[0x3D] = 0x76;  // HALT
    struct outcome {
        int64_t z80_time;
        uint16_t pc;
        uint8_t r;
        uint8_t flags;
    };
    auto run = [&](int64_t increment) {
        cpu_context.cycles = 0;
        program(code);
        ym0(0x24, 0xF0);
        ym0(0x25, 0x01);  // timer A: 63 x 72 clocks
        ym0(0x27, 0x05);
        for (int64_t c = 0; c <= 3 * 9000; c += increment)
            run_to(c);
        return outcome{sound.z80_time, sound.z80.pc, sound.z80_ram[0], sound.shadow.timer_flags};
    };
    outcome stepped = run(3);
    outcome skipped = run(3 * 9000);
    EXPECT_EQ(stepped.pc, 0x3D);
    EXPECT_EQ(skipped.z80_time, stepped.z80_time);
    EXPECT_EQ(skipped.pc, stepped.pc);
    EXPECT_EQ(skipped.r, stepped.r);
    EXPECT_EQ(skipped.flags, stepped.flags);
}

TEST_F(sound_timing_test, frames_per_video_frame)
{
    program(spin);
    static audio_frame out[4096];
    int64_t total = 0;
    for (int f = 1; f <= 120; f++) {
        run_to(clocks_per_frame * f);
        uint64_t n = sound_drain_audio(out, 4096);
        EXPECT_TRUE(n == 938 || n == 939) << "frame " << f << ": " << n;
        total += static_cast<int64_t>(n);
    }
    EXPECT_EQ(total, sound.z80_time / 72);
}

TEST_F(sound_timing_test, ring_keeps_the_newest_frames)
{
    program(spin);
    run_to(3 * 72 * 20000);  // 20,000 frames due
    static audio_frame out[4096];
    EXPECT_EQ(sound_drain_audio(out, 0), 0u) << "max 0 only renders";
    EXPECT_EQ(sound.frames_made, 20000);
    EXPECT_EQ(sound.ring_count, audio_ring_frames);
    EXPECT_EQ(sound.ring_read, 20000u - audio_ring_frames) << "the oldest frame still there";
    audio_frame marker = {1234, -1234};
    sound.audio_ring[sound.ring_read] = marker;
    EXPECT_EQ(sound_drain_audio(out, 4096), 4096u);
    EXPECT_EQ(out[0].left, marker.left);
    EXPECT_EQ(out[0].right, marker.right);
    EXPECT_EQ(sound.ring_count, audio_ring_frames - 4096);
}

TEST_F(sound_timing_test, runs_across_the_rings_end)
{
    program(spin);
    sound.ring_read = audio_ring_frames - 100;  // empty ring, writing starts 100 before the end
    run_to(3 * 72 * 300);
    render_audio_to_now();
    EXPECT_EQ(sound.ring_count, 300u);
    for (uint64_t i = 0; i < 300; i++)
        sound.audio_ring[(audio_ring_frames - 100 + i) & (audio_ring_frames - 1)] = {static_cast<int16_t>(i),
                                                                                     0};
    static audio_frame out[4096];
    ASSERT_EQ(sound_drain_audio(out, 4096), 300u);
    for (int i = 0; i < 300; i++)
        ASSERT_EQ(out[i].left, i);
    EXPECT_EQ(sound.ring_read, 200u);
}

TEST_F(sound_timing_test, reset_keeps_the_ring_and_skips_what_was_due)
{
    program(spin);
    run_to(3 * 72 * 100);
    render_audio_to_now();
    run_to(3 * 72 * 150);  // 50 more due, not made
    sound_reset();
    EXPECT_EQ(sound.ring_count, 100u);
    EXPECT_EQ(sound.frames_made, 150);
    EXPECT_EQ(sound.z80_time, 72 * 150);
}

// The chip's end flags read through port 6 count the samples played up to now.
TEST_F(sound_timing_test, port6_renders_first)
{
    program(spin);
    run_to(3 * 72 * 40);
    EXPECT_EQ(sound.frames_made, 0);
    z80_port_in(&sound.z80, 6);
    EXPECT_EQ(sound.frames_made, sound.z80_time / 72);
    run_to(3 * 72 * 80);
    ym0(0x10, 0x00);
    EXPECT_EQ(sound.frames_made, sound.z80_time / 72) << "a chip write renders first too";
}

}  // namespace
