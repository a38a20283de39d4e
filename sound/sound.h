// The sound side as the 68000 side and the frame loop see it: the latches, the sound ROM
// selection, start-up, reset, catch-up to 68000 time and the audio drain.
#pragma once

#include <cstdint>

// One stereo sample pair, 55,555 a second.
struct audio_frame {
    int16_t left;
    int16_t right;
};

// The system sound ROM ("kz1.kz1"): its offsets are taken modulo this size.
inline constexpr uint64_t system_sound_rom_size = 0x20000;

// Start-up, once, after the ROM set is loaded: the game's sound ROM, the system sound ROM of
// system_sound_rom_size bytes and the ADPCM sample ROMs. The buffers must live for the whole run.
void sound_init(const uint8_t* game_rom, uint64_t game_rom_size, const uint8_t* system_rom,
                const uint8_t* const* sample_roms, const uint64_t* sample_sizes, int32_t sample_count);
void sound_reset();
void sound_catch_up();
uint64_t sound_drain_audio(audio_frame* out, uint64_t max);

// The 68000's side of the latches and the ROM switch (system latch 5).
void sound_write_command(uint8_t value);
uint8_t sound_read_reply();
void sound_select_rom(int32_t select);
