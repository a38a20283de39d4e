// Start and reset of the sound side, the lazy catch-up of the Z80 to 68000 time, the YM2610
// timers in Z80 clocks, and the audio ring.
#include <algorithm>
#include <cstring>

#include "core/cpu_context.h"
#include "sound/sound_state.h"
#include "sound/ym_wrapper.h"

// Register 0x24 holds the upper eight bits of the count and 0x25 the lower two. A count of 1023
// gives 72 clocks and a count of 0 gives 73728, so the result is never zero and advance_timer can
// divide by it.
int64_t timer_a_period()
{
    const uint8_t* r = sound.shadow.regs[0];
    int64_t ta = r[0x24] * 4 + (r[0x25] & 3);
    return (1024 - ta) * 72;
}

int64_t timer_b_period()
{
    return (256 - int64_t{sound.shadow.regs[0][0x26]}) * 1152;
}

// Leaves the ROM pointers, both latch values and the audio ring as they are; only the pending mark
// of a command is dropped.
void sound_reset_steps()
{
    z80_init(&sound.z80);
    sound.z80.read_byte = z80_mem_read;
    sound.z80.write_byte = z80_mem_write;
    sound.z80.port_in = z80_port_in;
    sound.z80.port_out = z80_port_out;
    std::memset(sound.z80_ram, 0, sizeof sound.z80_ram);
    // These bases make each window show the ROM offset equal to its Z80 address.
    sound.bank_base[0] = 0xF000;
    sound.bank_base[1] = 0xE000;
    sound.bank_base[2] = 0xC000;
    sound.bank_base[3] = 0x8000;
    sound.nmi_enabled = 0;
    sound.command_pending = 0;
    sound.nmi_line = 0;
    sound.shadow = {};
    sound.timer_a_expiry = timer_stopped;
    sound.timer_b_expiry = timer_stopped;
    sound.z80_time = cpu_context.cycles / cycles_per_z80_clock;
    sound.z80.t_states = 0;
    ym_reset();
    // Must follow the new z80_time: a stale frame number would make the next render produce a
    // burst of frames or none for a while.
    sound.frames_made = sound.z80_time / z80_clocks_per_audio_frame;
}

void sound_init(const uint8_t* game_rom, uint64_t game_rom_size, const uint8_t* system_rom,
                const uint8_t* const* sample_roms, const uint64_t* sample_sizes, int32_t sample_count)
{
    // Comes before sound_reset_steps, which already calls ym_reset.
    ym_init(sample_roms, sample_sizes, sample_count);
    sound.game_sound_rom = game_rom;
    sound.game_sound_rom_size = game_rom_size;
    sound.system_sound_rom = system_rom;
    sound.command_latch = 0;
    sound.reply_latch = 0;
    sound_reset_steps();
}

void sound_reset()
{
    sound_reset_steps();
}

namespace {

// Moves an expiry past now by whole periods; true when the timer overflowed.
bool advance_timer(int64_t* expiry, int64_t period, int64_t now)
{
    // A stopped timer's expiry is INT64_MAX, so it returns here.
    if (now < *expiry)
        return false;
    *expiry += ((now - *expiry) / period + 1) * period;
    return true;
}

}  // namespace

void advance_ym_timers()
{
    int64_t now = sound.z80_time;
    ym_shadow& s = sound.shadow;
    // The expiry moves even when the flag is disabled; testing the control bit first would leave
    // it in the past.
    if (advance_timer(&sound.timer_a_expiry, timer_a_period(), now) && (s.timer_control & 0x04))
        s.timer_flags |= 1;
    if (advance_timer(&sound.timer_b_expiry, timer_b_period(), now) && (s.timer_control & 0x08))
        s.timer_flags |= 2;
}

void write_timer_control(uint8_t v)
{
    int64_t now = sound.z80_time;
    ym_shadow& s = sound.shadow;
    uint8_t old = s.timer_control;
    // Only a 0 to 1 change loads the timer; writing 1 again lets the current period run on.
    if ((v & 1) && !(old & 1))
        sound.timer_a_expiry = now + timer_a_period();
    if ((v & 2) && !(old & 2))
        sound.timer_b_expiry = now + timer_b_period();
    if (!(v & 1))
        sound.timer_a_expiry = timer_stopped;
    if (!(v & 2))
        sound.timer_b_expiry = timer_stopped;
    if (v & 0x10)
        s.timer_flags &= ~1;
    if (v & 0x20)
        s.timer_flags &= ~2;
    s.timer_control = v;
}

void sound_catch_up()
{
    int64_t target = cpu_context.cycles / cycles_per_z80_clock;
    // The last instruction may have run past an earlier target.
    if (sound.z80_time >= target)
        return;
    z80_cpu& z80 = sound.z80;
    uint32_t previous = z80.t_states;
    do {
        z80.int_pending = (sound.shadow.timer_flags & 3) != 0;
        // A halted Z80 that nothing wakes before the next timer overflow or the target spends
        // those steps at once; the last one is stepped as usual.
        if (z80_idle(&z80)) {
            int64_t until = std::min({target, sound.timer_a_expiry, sound.timer_b_expiry});
            // (at most 2^28 at once, so that the 32-bit T-state difference stays exact)
            int64_t steps = std::min<int64_t>((until - sound.z80_time + 3) / 4 - 1, int64_t{1} << 28);
            if (steps > 0) {
                z80_skip_halted(&z80, static_cast<uint32_t>(steps));
                sound.z80_time += 4 * steps;
                // The skipped clocks are already in z80_time, so the difference restarts here to
                // avoid counting them twice.
                previous = z80.t_states;
            }
        }
        z80_step(&z80);
        uint32_t now = z80.t_states;
        sound.z80_time += now - previous;
        previous = now;
        // Two comparisons with the precomputed expiries; periods only at an overflow.
        if (sound.z80_time >= sound.timer_a_expiry || sound.z80_time >= sound.timer_b_expiry)
            advance_ym_timers();
    } while (sound.z80_time < target);
}

void render_audio_to_now()
{
    int64_t due = sound.z80_time / z80_clocks_per_audio_frame;
    while (sound.frames_made < due) {
        uint64_t w = (sound.ring_read + sound.ring_count) & (audio_ring_frames - 1);
        // Stops at the end of the array: at index 16380 with 10 frames due, it renders 4, then 6
        // from index 0.
        uint64_t n =
            std::min<uint64_t>(static_cast<uint64_t>(due - sound.frames_made), audio_ring_frames - w);
        ym_render(sound.audio_ring + w, n);
        sound.frames_made += static_cast<int64_t>(n);
        sound.ring_count += n;
        if (sound.ring_count > audio_ring_frames) {
            // When full, the oldest frames are lost. This needs the count before it is clamped:
            // read 0 and count 16390 move the read index to 6.
            sound.ring_read = (sound.ring_read + sound.ring_count) & (audio_ring_frames - 1);
            sound.ring_count = audio_ring_frames;
        }
    }
}

// Renders only up to z80_time and does not run the Z80; may return fewer than max frames, and any
// surplus stays queued.
uint64_t sound_drain_audio(audio_frame* out, uint64_t max)
{
    render_audio_to_now();
    uint64_t n = std::min(sound.ring_count, max);
    for (uint64_t i = 0; i < n; i++)
        out[i] = sound.audio_ring[(sound.ring_read + i) & (audio_ring_frames - 1)];
    sound.ring_read = (sound.ring_read + n) & (audio_ring_frames - 1);
    sound.ring_count -= n;
    return n;
}
