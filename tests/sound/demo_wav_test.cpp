// The demo run headless with --wav: the header's sizes match the data, the drains add up to
// 938 or 939 frames a video frame, and the demo's sounds appear at their frequencies on the
// frames its script plays them (see tests/romset/README.md: pass n is video frame n + 17).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/machine.h"
#include "tests/video/png_read.h"

namespace {

constexpr int video_frames = 380;
constexpr double frames_per_video_frame = clocks_per_frame / 3.0 / 72;  // 938.67

struct wav {
    std::vector<uint8_t> bytes;
    std::vector<double> left, right;
};

uint32_t get32(const std::vector<uint8_t>& d, size_t at)
{
    return d[at] | d[at + 1] << 8 | d[at + 2] << 16 | static_cast<uint32_t>(d[at + 3]) << 24;
}

class demo_wav_test : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        std::string path = testing::TempDir() + "demo_wav_" + std::to_string(getpid()) + ".wav";
        std::string command = std::string(SKELVANE_PATH) + " --rom-path " ROMSET_DIR " --headless --frames " +
                              std::to_string(video_frames) + " --wav " + path;
        for (int f : shot_frames)
            command += " --screenshot " + std::to_string(f) + ":" + shot(f);
        status = std::system((command + " 2>/dev/null").c_str());
        for (int f : shot_frames) {
            decoded_png png = decode(read_file(shot(f)));
            if (png.width == 320 && png.height == 224)
                pictures.push_back(png_pixels(png));
            std::remove(shot(f).c_str());
        }
        FILE* f = std::fopen(path.c_str(), "rb");
        if (f) {
            int c;
            while ((c = std::fgetc(f)) != EOF)
                audio.bytes.push_back(static_cast<uint8_t>(c));
            std::fclose(f);
        }
        std::remove(path.c_str());
        for (size_t at = 44; at + 4 <= audio.bytes.size(); at += 4) {
            audio.left.push_back(static_cast<int16_t>(audio.bytes[at] | audio.bytes[at + 1] << 8));
            audio.right.push_back(static_cast<int16_t>(audio.bytes[at + 2] | audio.bytes[at + 3] << 8));
        }
    }

    void SetUp() override
    {
        ASSERT_EQ(status, 0);
        ASSERT_GT(audio.bytes.size(), 44u);
    }

    // The left channel over video frames [first, last], as audio frame indices.
    static std::vector<double> span(int first, int last)
    {
        size_t from = static_cast<size_t>(first * frames_per_video_frame);
        size_t to = std::min(audio.left.size(), static_cast<size_t>((last + 1) * frames_per_video_frame));
        return std::vector<double>(audio.left.begin() + static_cast<long>(from),
                                   audio.left.begin() + static_cast<long>(to));
    }

    static double rms(const std::vector<double>& s)
    {
        double sum = 0;
        for (double x : s)
            sum += x * x;
        return s.empty() ? 0 : std::sqrt(sum / static_cast<double>(s.size()));
    }

    // The amplitude of frequency f in s (Goertzel).
    static double amplitude(const std::vector<double>& s, double f)
    {
        double w = 2 * M_PI * f / 55555, c = 2 * std::cos(w), s1 = 0, s2 = 0;
        for (double x : s) {
            double s0 = x + c * s1 - s2;
            s2 = s1;
            s1 = s0;
        }
        return 2 * std::sqrt(std::max(0.0, s1 * s1 + s2 * s2 - c * s1 * s2)) / static_cast<double>(s.size());
    }

    static std::string shot(int frame)
    {
        return testing::TempDir() + "demo_wav_" + std::to_string(getpid()) + "_" + std::to_string(frame) +
               ".png";
    }

    // Picture rows 200-207: fix row 27, "SOUND CMD nn REPLY nn".
    static std::vector<uint32_t> sound_row(int index)
    {
        const std::vector<uint32_t>& p = pictures[static_cast<size_t>(index)];
        return std::vector<uint32_t>(p.begin() + 200 * 320, p.begin() + 208 * 320);
    }

    static constexpr int shot_frames[] = {17, 349, 359};
    static int status;
    static wav audio;
    static std::vector<std::vector<uint32_t>> pictures;
};

std::vector<std::vector<uint32_t>> demo_wav_test::pictures;

int demo_wav_test::status = -1;
wav demo_wav_test::audio;

TEST_F(demo_wav_test, header_sizes_match_the_data)
{
    const std::vector<uint8_t>& d = audio.bytes;
    EXPECT_EQ(std::string(d.begin(), d.begin() + 4), "RIFF");
    EXPECT_EQ(get32(d, 4), d.size() - 8);
    EXPECT_EQ(get32(d, 40), d.size() - 44);
    EXPECT_EQ(get32(d, 24), 55555u);
}

// Each drain gives 938 or 939 frames; the three sound resets of the run (the system ROM's
// hand-over to the game and the demo's two switches of the sound program) each drop the frames
// that were due but not yet made, less than one video frame's worth.
TEST_F(demo_wav_test, frames_per_video_frame)
{
    double frames = static_cast<double>(audio.left.size());
    EXPECT_LE(frames, video_frames * 939.0);
    EXPECT_GE(frames, video_frames * 938.0 - 3 * 939);
}

TEST_F(demo_wav_test, silent_until_the_first_sound)
{
    EXPECT_LT(rms(span(0, 35)), 1.0);
}

// Tones: each is the strongest of the frequencies the demo plays while it sounds.
TEST_F(demo_wav_test, tones_at_their_frequencies)
{
    const double candidates[] = {261.63, 440, 554.37, 659.26, 880, 1000};
    const struct {
        const char* what;
        int first, last;  // video frames well inside the sound
        double frequency;
    } cases[] = {
        {"FM 440 Hz", 39, 45, 440},      {"FM 554 Hz", 49, 55, 554.37},   {"FM 659 Hz", 59, 65, 659.26},
        {"SSG 1,000 Hz", 80, 104, 1000}, {"ADPCM-A beep", 149, 160, 880}, {"ADPCM-B tone", 180, 230, 440},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<double> s = span(c.first, c.last);
        double a = amplitude(s, c.frequency);
        EXPECT_GT(a, 500);
        for (double f : candidates) {
            if (f != c.frequency) {
                EXPECT_GT(a, 4 * amplitude(s, f)) << f << " Hz";
            }
        }
    }
    // The ADPCM-B tone is A 440 with its fifth at half the amplitude.
    std::vector<double> tone = span(180, 230);
    EXPECT_NEAR(amplitude(tone, 660) / amplitude(tone, 440), 0.5, 0.1);
}

// The SSG acts on a write at its next tick of 32 input clocks. The sound program's level
// writes that start and end the 1,000 Hz tone land in the middle of a tick: the tone's first
// output holds one of its nine steps in silence, and the output after its last one step of
// the tone (at full level, one channel is two thirds of the DAC's 16,382).
TEST_F(demo_wav_test, ssg_tone_and_noise_start_and_end_on_the_ssg_ticks)
{
    constexpr double full = 10921, step = full / 9;
    std::vector<double> s = span(70, 110);
    auto on = std::find_if(s.begin(), s.end(), [](double x) { return x != 0; });
    ASSERT_NE(on, s.end());
    EXPECT_NEAR(*on, full - step, 1);
    EXPECT_EQ(on[1], full);
    auto off = std::find_if(s.rbegin(), s.rend(), [](double x) { return x != 0; });
    EXPECT_NEAR(*off, step, 1);
    EXPECT_EQ(off[1], full);
    // The noise after it starts the same way.
    std::vector<double> noise = span(110, 120);
    auto first = std::find_if(noise.begin(), noise.end(), [](double x) { return x != 0; });
    ASSERT_NE(first, noise.end());
    EXPECT_NEAR(*first, full - step, 1);
}

TEST_F(demo_wav_test, noise_has_no_tone)
{
    std::vector<double> s = span(120, 134);
    EXPECT_GT(rms(s), 1000);
    for (double f : {440.0, 880.0, 1000.0})
        EXPECT_LT(amplitude(s, f), rms(s) / 8) << f << " Hz";
    EXPECT_LT(rms(span(110, 114)), 1.0) << "silence between the SSG tone and the noise";
}

// The drum samples start on their frames: quiet just before, loud just after.
TEST_F(demo_wav_test, samples_start_on_their_frames)
{
    const struct {
        const char* what;
        int frame;  // pass + 17
    } cases[] = {{"kick", 247}, {"snare", 257}, {"hat", 267}, {"chord", 277}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        double before = rms(span(c.frame - 3, c.frame - 2));
        double after = rms(span(c.frame, c.frame + 2));
        EXPECT_GT(after, 1000);
        EXPECT_GT(after, 2 * before);
    }
    std::vector<double> chord = span(280, 300);
    for (double f : {261.63, 329.63, 392.0})
        EXPECT_GT(amplitude(chord, f), 400) << f << " Hz";
    EXPECT_LT(rms(span(240, 244)), 1.0) << "silence before the kick";
}

// Frame 17 (its reference picture in tests/video/ref) shows the game program's reply 0xA4 to
// command 0x01; frame 349, with the system program selected, shows its 0xFE in the board's
// font; frame 359, after the switch back, shows 0xA4 again.
TEST_F(demo_wav_test, picture_shows_the_selected_programs_reply)
{
    ASSERT_EQ(pictures.size(), 3u);
    EXPECT_EQ(sound_row(2), sound_row(0));
    EXPECT_NE(sound_row(1), sound_row(0));
}

TEST_F(demo_wav_test, both_channels_carry_the_sound)
{
    std::vector<double> r(audio.right.begin(), audio.right.end());
    EXPECT_EQ(r, audio.left) << "every sound of the demo is panned to both sides";
}

}  // namespace
