// The YM2610 wrapper: the sample-ROM region walk and the stereo mix with its saturation.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "sound/ym_wrapper.h"

namespace {

// The regions lie end to end in one address space: the first covers 0 to 0xFFFFF, the second
// 0x100000 to 0x17FFFF. Marked bytes sit at both ends of each, so a boundary off by one reads an
// unmarked 0 and fails.
TEST(ym_wrapper, region_walk)
{
    // Static storage, because ym_instance stays set after this test and any pointer it was given
    // must remain valid.
    static std::vector<uint8_t> first(0x100000), second(0x80000);
    first[0] = 0x11;
    first[0xFFFFF] = 0x22;
    second[0] = 0x33;
    second[0x7FFFF] = 0x44;
    const uint8_t* regions[] = {first.data(), second.data()};
    const uint64_t sizes[] = {first.size(), second.size()};
    ym_init(regions, sizes, 2);
    // 0x180000 is the sum of both sizes, the first address past the last region; 0xFFFFFFFF tries
    // the top of the 32-bit range.
    const struct {
        uint32_t address;
        uint8_t value;
    } cases[] = {{0, 0x11},        {0xFFFFF, 0x22}, {0x100000, 0x33},
                 {0x17FFFF, 0x44}, {0x180000, 0},   {0xFFFFFFFF, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(ym_instance->ymfm_external_read(access_adpcm_a, c.address), c.value)
            << std::hex << c.address;
        EXPECT_EQ(ym_instance->ymfm_external_read(access_adpcm_b, c.address), c.value)
            << std::hex << c.address;
    }
    EXPECT_EQ(ym_instance->ymfm_external_read(access_io, 0), 0) << "the SSG's I/O ports read 0";
    // A nonzero value, so that a stored write would show up in the next read.
    ym_instance->ymfm_external_write(access_io, 0, 0x55);
    EXPECT_EQ(ym_instance->ymfm_external_read(access_io, 0), 0);

    // The arrays are still passed, so the count alone must make the ROM empty: address 0 would
    // otherwise read 0x11.
    ym_init(regions, sizes, 0);
    EXPECT_EQ(ym_instance->ymfm_external_read(access_adpcm_a, 0), 0) << "no regions";
}

TEST(ym_wrapper, at_most_eight_regions)
{
    static uint8_t bytes[10];
    const uint8_t* regions[10];
    uint64_t sizes[10];
    for (int i = 0; i < 10; i++) {
        // Bytes start at 1 so that no region reads like an unmapped address. Address 7, the eighth
        // region, gives 8; a ninth region kept by mistake would give 9 at address 8.
        bytes[i] = static_cast<uint8_t>(i + 1);
        regions[i] = &bytes[i];
        sizes[i] = 1;
    }
    ym_init(regions, sizes, 10);
    EXPECT_EQ(ym_instance->region_count, 8);
    EXPECT_EQ(ym_instance->ymfm_external_read(access_adpcm_a, 7), 8);
    EXPECT_EQ(ym_instance->ymfm_external_read(access_adpcm_a, 8), 0);
}

TEST(ym_wrapper, mix_saturates)
{
    // The SSG is added to both sides before the clamp: 30000 + 5000 = 35000 becomes 32767, while
    // 1000 + 5000 = 6000 passes. The last row checks that the exact 16-bit limits come through
    // unchanged.
    const struct {
        int32_t left, right, ssg;
        int16_t out_left, out_right;
    } cases[] = {
        {30000, 1000, 5000, 32767, 6000},
        {-30000, -1000, -5000, -32768, -6000},
        {100, -200, 0, 100, -200},
        {32767, -32768, 0, 32767, -32768},
    };
    for (const auto& c : cases) {
        audio_frame f = ym_mix({{c.left, c.right, c.ssg}});
        EXPECT_EQ(f.left, c.out_left);
        EXPECT_EQ(f.right, c.out_right);
    }
}

TEST(ym_wrapper, silent_chip_renders_silence)
{
    ym_init(nullptr, nullptr, 0);
    audio_frame out[64];
    // Nonzero frames first, so a render that leaves the buffer untouched fails.
    for (audio_frame& f : out)
        f = {1, 1};
    ym_render(out, 64);
    for (const audio_frame& f : out) {
        EXPECT_EQ(f.left, 0);
        EXPECT_EQ(f.right, 0);
    }
}

}  // namespace

namespace {

// Before the first ym_init the operations are harmless: writes and resets vanish, reads give
// 0, rendering gives silence.
bool harmless_before_init()
{
    bool ok = ym_instance == nullptr;
    ym_write(0, 0x27);
    ym_reset();
    ok = ok && ym_read(2) == 0;
    audio_frame out[8];
    for (audio_frame& f : out)
        f = {7, 7};
    ym_render(out, 8);
    for (const audio_frame& f : out)
        ok = ok && f.left == 0 && f.right == 0;
    return ok;
}

// In a fresh process of this test alone, where no ym_init has run.
TEST(ym_wrapper, harmless_before_init)
{
    // The threadsafe style runs the test binary again for the child; a plain fork would inherit
    // the ym_instance set by earlier tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(harmless_before_init() ? 0 : 1), testing::ExitedWithCode(0), "");
}

}  // namespace
