// The machine on hostile ROM contents: system and program ROM bytes run for a few frames by
// the interpreter with the video chip and the I/O ports, and sound ROM bytes run by the Z80
// with the YM2610. Whatever the bytes hold, the machine must keep time, draw only opaque
// pixels and hand out no more audio than was asked for.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/cpu_context.h"
#include "core/io_ports.h"
#include "core/memory_map.h"
#include "diagnostics/exec_stats.h"
#include "diagnostics/verify.h"
#include "host/runtime.h"
#include "sound/sound.h"
#include "sound/sound_state.h"
#include "tests/fuzz/fuzz_entries.h"
#include "tests/fuzz/fuzz_support.h"
#include "video/palette.h"
#include "video/render.h"
#include "video/tiles.h"
#include "video/video_regs.h"

namespace {

constexpr uint64_t program_size = 0x200000;  // the first megabyte and one bank beyond it
constexpr uint64_t system_size = 0x20000;
constexpr int machine_frames = 4;
constexpr int sound_frames = 4;
constexpr uint64_t max_drain = 4096;

// dst filled from the bytes, repeated; zero when there are none.
void fill_repeated(uint8_t* dst, size_t size, const uint8_t* data, size_t length)
{
    if (length == 0) {
        std::memset(dst, 0, size);
        return;
    }
    for (size_t at = 0; at < size; at += length)
        std::memcpy(dst + at, data, std::min(length, size - at));
}

audio_frame audio[max_drain];

// Drains everything the sound side holds, checking each drain's count.
void drain_all()
{
    for (;;) {
        const uint64_t n = sound_drain_audio(audio, max_drain);
        FUZZ_CHECK(n <= max_drain);
        if (n < max_drain)
            return;
    }
}

}  // namespace

int fuzz_machine_rom(const uint8_t* data, size_t size)
{
    // The first half is the start of the system ROM (its vectors, then the code at $C00000),
    // the second half the start of the program ROM (the game's vectors and code). The first
    // byte's low bit picks interpret-all or the run loop's fallback path.
    static std::vector<uint8_t> program(program_size), system(system_size), tiles(0x20000);
    const size_t half = size / 2;
    std::fill(program.begin(), program.end(), 0);
    std::fill(system.begin(), system.end(), 0);
    std::memcpy(system.data(), data, std::min<size_t>(half, system_size));
    std::memcpy(program.data(), data + half, std::min<size_t>(size - half, program_size));
    // The tiles the program's sprites and fix layer may name, made of the same bytes.
    fill_repeated(tiles.data(), tiles.size(), data, size);
    const int interp_only = size == 0 || (data[0] & 1);

    std::memset(work_ram, 0, sizeof work_ram);
    std::memset(backup_ram, 0, sizeof backup_ram);
    std::memset(palette_ram, 0, sizeof palette_ram);
    // The statistics start afresh, as in a run of their own.
    miss_count = 0;
    std::memset(profile_table, 0, sizeof profile_table);
    memory_map_config map = {program.data(), program_size, system.data(), 1};
    memory_map_init(&map);
    io_init(1);
    video_init(tiles.data(), 64 * sprite_tile_bytes, tiles.data(), 64 * fix_tile_bytes, tiles.data(),
               tiles.data());
    sound_init(tiles.data(), tiles.size(), tiles.data(), nullptr, nullptr, 0);
    init_entry_tables(nullptr, 0, interp_only);
    attach_exec_stats();
    set_verify_mode(0);
    machine_reset();
    drain_all();

    for (int frame = 0; frame < machine_frames; frame++) {
        input_state input{};
        if (size > 0)
            std::memcpy(&input, data + frame % size, std::min(sizeof input, size - frame % size));
        io_set_inputs(&input);
        const int64_t before = cpu_context.cycles;
        std::memset(frame_buffer, 0, sizeof frame_buffer);
        run_frame_lines();
        FUZZ_CHECK(cpu_context.cycles >= before);
        FUZZ_CHECK(frame_start_cycle <= cpu_context.cycles + clocks_per_frame);
        drain_all();
        // A drawn pixel is opaque; a row that was not drawn is still zero.
        for (uint32_t pixel : frame_buffer)
            FUZZ_CHECK(pixel == 0 || pixel >> 24 == 0xFF);
    }
    FUZZ_CHECK(miss_count <= miss_capacity);
    video_free();
    return 0;
}

int fuzz_sound_rom(const uint8_t* data, size_t size)
{
    // The bytes are the game's sound ROM at their own size, the start of the 128 KB system
    // sound ROM and the three ADPCM sample ROMs. The first byte picks the ROM the Z80 starts
    // from; the bytes after it are the 68000's sound commands, four a frame.
    static std::vector<uint8_t> system_rom(0x20000);
    fill_repeated(system_rom.data(), system_rom.size(), data, size);
    const uint8_t* samples[3] = {data, data + size / 2, data + size / 3};
    const uint64_t sample_sizes[3] = {size, size - size / 2, size - size / 3};
    cpu_context = cpu_state{};
    sound_init(size ? data : nullptr, size, system_rom.data(), samples, sample_sizes, size ? 3 : 0);
    sound_select_rom(size == 0 || (data[0] & 1));
    sound_reset();
    drain_all();

    uint64_t total = 0;
    for (int frame = 0; frame < sound_frames; frame++) {
        for (int i = 0; i < 4; i++) {
            cpu_context.cycles += clocks_per_frame / 4;
            const size_t at = (4 * static_cast<size_t>(frame) + i + 1);
            if (at < size)
                sound_write_command(data[at]);
            (void)sound_read_reply();
        }
        sound_catch_up();
        for (uint64_t n; (n = sound_drain_audio(audio, max_drain)) > 0;) {
            FUZZ_CHECK(n <= max_drain);
            total += n;
        }
    }
    // The Z80 has caught up (one step may take it past the target: a chain of prefixes is
    // one instruction), and every audio frame made for its time came out once.
    FUZZ_CHECK(sound.z80_time >= cpu_context.cycles / cycles_per_z80_clock);
    FUZZ_CHECK(sound.frames_made == sound.z80_time / z80_clocks_per_audio_frame);
    FUZZ_CHECK(total == static_cast<uint64_t>(sound.frames_made));
    return 0;
}
