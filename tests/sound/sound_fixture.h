// A sound side on small ROMs: a 128 KB system sound ROM whose every byte tells its offset
// apart, a game sound ROM of any size, and no sample ROMs. Programs go in at ROM offset 0.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/cpu_context.h"
#include "sound/sound.h"
#include "sound/sound_state.h"

class sound_fixture : public testing::Test {
protected:
    static uint8_t pattern(uint32_t offset) { return static_cast<uint8_t>(offset * 7 ^ offset >> 9); }

    void SetUp() override
    {
        system_rom.resize(0x20000);
        for (uint32_t i = 0; i < system_rom.size(); i++)
            system_rom[i] = pattern(i);
        start(0x10000);
    }

    // Restarts the sound side at cycle 0 with a game ROM of game_size bytes (the system
    // pattern's first bytes) and the system program selected.
    void start(size_t game_size)
    {
        game_rom.assign(system_rom.begin(), system_rom.begin() + static_cast<long>(game_size));
        cpu_context.cycles = 0;
        sound_select_rom(1);
        sound_init(game_rom.data(), game_rom.size(), system_rom.data(), nullptr, nullptr, 0);
        sound.ring_read = 0;
        sound.ring_count = 0;
    }

    // Puts a Z80 program at offset 0 of the system ROM and resets the sound side.
    void program(std::vector<uint8_t> code)
    {
        std::memcpy(system_rom.data(), code.data(), code.size());
        sound_reset();
    }

    // Runs the sound side to 68000 time cycles.
    static void run_to(int64_t cycles)
    {
        cpu_context.cycles = cycles;
        sound_catch_up();
    }

    // Writes a YM2610 register of the first bank as the Z80 does, at the current z80_time.
    static void ym0(uint8_t reg, uint8_t value)
    {
        z80_port_out(&sound.z80, 4, reg);
        z80_port_out(&sound.z80, 5, value);
    }

    std::vector<uint8_t> system_rom;
    std::vector<uint8_t> game_rom;
};
