// The whole sound side in one record: the Z80, its RAM and banked windows, the latches and the
// NMI line, the YM2610 register shadow and timers, the time keeping and the audio ring.
#pragma once

#include <cstdint>

#include "sound/sound.h"
#include "sound/z80.h"

constexpr uint64_t audio_ring_frames = 16384;
constexpr int64_t cycles_per_z80_clock = 3;  // the Z80 runs at a third of the 68000's clock
constexpr int64_t z80_clocks_per_audio_frame = 72;
constexpr int64_t timer_stopped = INT64_MAX;

// The sound side's copy of the YM2610 registers: what the Z80 reads back and the timers use.
struct ym_shadow {
    uint8_t address[2];     // last address written to port 4 ([0]) and port 6 ([1])
    uint8_t regs[2][256];   // last value written to each register of both banks
    uint8_t timer_control;  // last value written to register 0x27
    uint8_t timer_flags;    // bit 0 timer A overflowed, bit 1 timer B
};

struct sound_state {
    z80_cpu z80;
    uint8_t z80_ram[2048];  // F800-FFFF
    // ROM offset at the first address of each banked window: [0] F000-F7FF, [1] E000-EFFF,
    // [2] C000-DFFF, [3] 8000-BFFF.
    uint32_t bank_base[4];
    uint32_t nmi_enabled;
    uint8_t command_pending;
    uint32_t nmi_line;  // nmi_enabled and command_pending, as last evaluated
    ym_shadow shadow;
    int64_t timer_a_expiry;  // z80_time of the next overflow, timer_stopped while stopped
    int64_t timer_b_expiry;
    int64_t z80_time;     // Z80 clocks; during a step, the time at which its instruction began
    int64_t frames_made;  // number of the next audio frame to make
    const uint8_t* game_sound_rom;
    uint64_t game_sound_rom_size;
    const uint8_t* system_sound_rom;  // addressed as 128 KB
    uint8_t command_latch;
    uint8_t reply_latch;
    uint64_t ring_count;  // frames waiting, 0 to audio_ring_frames
    audio_frame audio_ring[audio_ring_frames];
    uint64_t ring_read;  // index of the oldest waiting frame
};

extern sound_state sound;
// 1: the system sound ROM is selected, 0: the game's. Sound resets leave it alone.
extern int32_t sound_rom_select;

// The Z80's four callbacks.
uint8_t z80_mem_read(void* user_data, uint16_t address);
void z80_mem_write(void* user_data, uint16_t address, uint8_t value);
uint8_t z80_port_in(z80_cpu* cpu, uint8_t port);
void z80_port_out(z80_cpu* cpu, uint8_t port, uint8_t value);

// Time keeping (sound_timing.cpp).
void sound_reset_steps();
void advance_ym_timers();
void write_timer_control(uint8_t value);
void render_audio_to_now();
int64_t timer_a_period();
int64_t timer_b_period();
