// sound_program_test.cpp - the demo's two Z80 programs ("kz1.kz1" and "731-m1.m1") run on
// skelvane's sound side: they set up their four banked windows (both forms of the bank switch),
// run on timer B's interrupts, and answer each command c from the 68000 with c XOR their key
// (0xFF for the system program, 0xA5 for the game's), which is what the demo shows on row 27.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/cpu_context.h"
#include "core/machine.h"
#include "sound/sound.h"
#include "sound/sound_state.h"

namespace {

std::vector<uint8_t> read_rom(const std::string& name)
{
    std::vector<uint8_t> data;
    FILE* f = std::fopen((std::string(ROMSET_DIR) + "/" + name).c_str(), "rb");
    if (!f)
        return data;
    int c;
    while ((c = std::fgetc(f)) != EOF)
        data.push_back(uint8_t(c));
    std::fclose(f);
    return data;
}

// Runs the sound side to 68000 time cycles.
void run_to(int64_t cycles)
{
    cpu_context.cycles = cycles;
    sound_catch_up();
}

constexpr int64_t frame = clocks_per_frame;

struct program_case {
    const char* file;
    int32_t select;
    uint8_t key;
};

class sound_program_test : public testing::TestWithParam<program_case> {};

TEST_P(sound_program_test, answers_every_command_through_its_banked_key)
{
    static std::vector<uint8_t> system = read_rom("kz1.kz1");
    static std::vector<uint8_t> game = read_rom("731-m1.m1");
    ASSERT_EQ(system.size(), 131072u);
    ASSERT_EQ(game.size(), 131072u);
    cpu_context.cycles = 0;
    sound_init(game.data(), game.size(), system.data(), nullptr, nullptr, 0);
    sound_select_rom(1);
    sound_reset();
    sound_select_rom(GetParam().select);
    run_to(frame);

    EXPECT_EQ(sound.bank_base[0], 0x1F800u) << "window F000-F7FF, set by IN A,(8)";
    EXPECT_EQ(sound.bank_base[1], 0x1E000u) << "window E000-EFFF, set by IN A,(9)";
    EXPECT_EQ(sound.bank_base[2], 0x14000u) << "window C000-DFFF, set by IN A,(C)";
    EXPECT_EQ(sound.bank_base[3], 0x10000u) << "window 8000-BFFF, set by IN A,(C)";
    EXPECT_EQ(sound.nmi_enabled, 1u);

    const uint8_t commands[] = {0x01, 0x10, 0x13, 0x00, 0xFF, 0x5A};
    int64_t t = frame;
    for (uint8_t command : commands) {
        sound_write_command(command);
        t += frame / 4;
        run_to(t);
        EXPECT_EQ(sound_read_reply(), uint8_t(command ^ GetParam().key)) << "command " << int(command);
        EXPECT_EQ(sound.z80_ram[0], command) << "the last command is kept at F800";
    }

    // Timer B ticks about 60 times a second: count them over one second.
    uint16_t before = uint16_t(sound.z80_ram[0x0A] | sound.z80_ram[0x0B] << 8);
    run_to(t + static_cast<int64_t>(frames_per_second * clocks_per_frame));
    uint16_t after = uint16_t(sound.z80_ram[0x0A] | sound.z80_ram[0x0B] << 8);
    EXPECT_NEAR(after - before, 59.8, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Romset, sound_program_test,
                         testing::Values(program_case{"kz1.kz1", 1, 0xFF},
                                         program_case{"731-m1.m1", 0, 0xA5}),
                         [](const testing::TestParamInfo<program_case>& param) {
                             return std::string(param.param.select ? "System" : "Game");
                         });

}  // namespace
