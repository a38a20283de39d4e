/*
 * Takes the program from its command line to its exit status: it loads the ROMs, sets up the
 * emulated devices, opens the outputs and then loops over frames. Each frame reads input, runs the
 * 68000 scanline by scanline while drawing the visible lines, and hands on the sound. Time is
 * counted in 68000 cycles; frame_start_cycle anchors every scanline target, and a reset moves that
 * anchor to the current cycle. A picture leaves through output_frame one iteration after it was
 * drawn, so shutdown hands over the last one.
 */
#include "host/runtime.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <type_traits>

#include "core/changed_code.h"
#include "core/cpu_context.h"
#include "core/cpu_control.h"
#include "core/io_ports.h"
#include "core/memory_map.h"
#include "core/out_of_memory.h"
#include "core/rom_loader.h"
#include "diagnostics/exec_stats.h"
#include "diagnostics/verify.h"
#include "host/crash_report.h"
#include "host/input_script.h"
#include "host/output_paths.h"
#include "host/outputs.h"
#include "host/png_writer.h"
#include "host/quit_signal.h"
#include "recompiled/recompiled_entries.h"
#include "sound/sound.h"
#include "video/palette.h"
#include "video/render.h"
#include "video/tiles.h"
#include "video/video_regs.h"

int64_t frame_number = 0;

namespace {

// A variable shares the name game_layout with the type and hides it, so declarations have to spell
// out "struct game_layout". The capacity here follows the layout's own array.
constexpr size_t max_sample_roms = std::extent_v<decltype(game_layout.sample_roms)>;
constexpr uint64_t audio_frames_per_drain = 4096;

// The ROM buffers the start-up loads; all but the sprite region live until the process ends.
struct loaded_roms {
    uint8_t* program;
    uint8_t* system;
    uint64_t system_size;
    uint8_t* board_fix;
    uint8_t* system_sound;
    uint8_t* shrink;
    uint8_t* sprites;
    uint8_t* fix;
    uint64_t fix_size;
    uint8_t* sound;
    uint64_t sound_size;
    const uint8_t* samples[max_sample_roms];
    uint64_t sample_sizes[max_sample_roms];
    int32_t sample_count;
};

loaded_roms roms;
audio_frame audio_out_buffer[audio_frames_per_drain];

// The eight loads, each attempted whatever the others gave, then the one check. The three
// fixed system files are read zero-padded to the size their users take from them, so a
// short one never leads to a read past its buffer.
int load_rom_set(const run_options& options, const struct game_layout* layout)
{
    const char* game = options.rom_path;
    const char* system = options.bios_path;
    uint64_t size = 0;
    roms.program = rom_load_program(game, layout);
    roms.system = rom_read_file(system, options.bios_file, &roms.system_size);
    roms.board_fix = rom_read_file_padded(system, board_fix_file, board_fix_rom_size, &size);
    roms.system_sound = rom_read_file_padded(system, system_sound_file, system_sound_rom_size, &size);
    roms.shrink = rom_read_file_padded(system, shrink_table_file, shrink_table_size, &size);
    roms.sprites = rom_load_sprites(game, layout);
    roms.fix = rom_read_file(game, layout->fix_rom, &roms.fix_size);
    roms.sound = rom_read_file(game, layout->sound_rom, &roms.sound_size);
    // One test after all the loads lets a single run attempt every file, so a user with several
    // missing ones need not find them one start at a time.
    if (!roms.program || !roms.system || !roms.board_fix || !roms.system_sound || !roms.shrink ||
        !roms.sprites || !roms.fix || !roms.sound) {
        std::fprintf(stderr, "error: missing ROM files; see docs/running.md for the expected set\n");
        return 1;
    }
    if (!rom_prepare_system(roms.system, roms.system_size, options.bios_file))
        return 1;
    const std::span<const char* const> samples = listed_sample_roms(layout);
    for (size_t i = 0; i < samples.size(); i++) {
        uint8_t* sample = rom_read_file(game, samples[i], &roms.sample_sizes[i]);
        if (!sample)
            return 1;
        roms.samples[i] = sample;
        // The count grows only after a sample has loaded, so entries below sample_count hold a
        // buffer and its size.
        roms.sample_count = int32_t(i + 1);
    }
    return 0;
}

// The steps that every reset shares; cycles is left as it is.
void reset_devices()
{
    memory_map_reset();
    video_reset();
    palette_select_bank(0);
    fix_select(1);
    sound_select_rom(1);
    sound_reset();
    cpu_reset();
    // A plain assignment, not an OR: interrupts that were pending before the reset are dropped.
    irq_pending = irq_reset;
    // The next frame is timed from the cycle of the reset: 0 at power-on, the current count after
    // a watchdog reset.
    frame_start_cycle = cpu_context.cycles;
}

}  // namespace

void run_frame_lines()
{
    // Every target below is an absolute cycle derived from this copy, so running slightly past one
    // line's start does not delay the lines after it.
    int64_t base = frame_start_cycle;
    for (int line = 0; line < lines_per_frame; line++) {
        run_to_cycle(base + clocks_per_line * line);
        if (watchdog_expired()) {
            watchdog_reset();
            // The reset has already set frame_start_cycle. Going on would overwrite it with a
            // value based on the old frame; the rows not yet drawn keep their earlier contents.
            return;
        }
        if (line >= first_visible_line && line <= last_visible_line) {
            int row = line - first_visible_line;
            render_line(row, frame_buffer + row * screen_width);
        }
        if (line == vblank_line) {
            // The vertical blank starts vblank_offset clocks into its line, not at the line's
            // start; the next iteration runs the rest of the line.
            run_to_cycle(base + clocks_per_line * vblank_line + vblank_offset);
            video_vblank();
        }
    }
    // Scanline 263 already counts from the next frame's start.
    frame_start_cycle = base + clocks_per_frame;
    // The loop stops at the start of the last line, so this call runs that line, and the sound is
    // brought up to date only after it.
    run_to_cycle(frame_start_cycle);
    sound_catch_up();
    if (watchdog_expired())
        watchdog_reset();
}

namespace {

void write_screenshots(const run_options& options)
{
    for (int i = 0; i < options.screenshot_count; i++) {
        const screenshot_request& shot = options.screenshots[i];
        // The loop has not advanced the counter yet, so it still names the frame just drawn.
        // Several requests may name the same frame; each gets its file.
        if (shot.frame != frame_number)
            continue;
        if (png_write(shot.path, frame_buffer, screen_width, screen_height) == 0)
            std::fprintf(stderr, "[skelvane] frame %lld -> %s\n", static_cast<long long>(frame_number),
                         shot.path);
        else
            std::fprintf(stderr, "error: cannot write %s\n", shot.path);
    }
}

void run_frames(const run_options& options)
{
    // A negative frame count runs until the user quits.
    for (frame_number = 0; options.frames < 0 || frame_number < options.frames; frame_number++) {
        input_state input{};
        // Frame 0 has no earlier picture to hand over. With a limit of 3, pictures 0 and 1 leave
        // at the start of frames 1 and 2, and shut_down hands over picture 2.
        if (!output_frame(frame_number == 0 ? nullptr : frame_buffer, &input) || quit_signal_received())
            break;
        // The script is applied after the host input was read, so it works on a struct that
        // already holds the keys and pads.
        apply_script(frame_number, &input);
        io_set_inputs(&input);
        run_frame_lines();
        uint64_t drained = sound_drain_audio(audio_out_buffer, audio_frames_per_drain);
        output_audio(audio_out_buffer, drained);
        write_screenshots(options);
    }
}

void shut_down(const run_options& options)
{
    input_state scratch{};
    output_frame(frame_buffer, &scratch);
    print_exec_report();
    if (std::getenv("QX_TIMING"))
        std::fprintf(stderr, "[timing] %lld 68000 clocks simulated\n",
                     static_cast<long long>(cpu_context.cycles));
    // The reports and the miss dump come before output_close, which may wait a long time for the
    // encoder.
    if (options.dump_misses_path)
        dump_misses(options.dump_misses_path);
    output_close();
    video_free();
}

// Descriptors 0-2 that are closed get /dev/null, so that no file the run opens becomes the
// standard error stream (and takes its lines) or the standard input.
void fill_standard_descriptors()
{
    // Going upward matters: open returns the lowest free descriptor, so with 0 and 2 closed the
    // first open yields 0 and the second yields 2.
    for (int fd = 0; fd <= 2; fd++)
        if (fcntl(fd, F_GETFD) < 0 && errno == EBADF)
            open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
}

}  // namespace

int runtime_main(int argc, char** argv, const struct game_layout* layout, const recompiled_entry* entries,
                 uint64_t entry_count, const recompiled_source* sources, uint64_t source_count)
{
    fill_standard_descriptors();
    install_crash_handler();
    install_quit_signal();
    install_out_of_memory_handler();
    run_options options;
    if (int status = parse_options(argc, argv, &options))
        return status;
    if (options.input_path && read_input_script(options.input_path) != 0)
        return 1;
    if (int status = load_rom_set(options, layout))
        return status;
    // This runs before any output is opened, because opening the WAV file or starting the encoder
    // could already overwrite an input.
    if (check_output_paths(input_files(options, layout), output_files(options)) != 0)
        return 1;

    memory_map_config map = {roms.program, layout->program_size, roms.system, 1};
    memory_map_init(&map);
    io_init(1);
    video_init(roms.sprites, layout->sprite_size, roms.fix, roms.fix_size, roms.board_fix, roms.shrink);
    // The sprite region is needed only during video_init; the other buffers stay allocated because
    // the devices go on using them.
    std::free(roms.sprites);
    roms.sprites = nullptr;
    sound_init(roms.sound, roms.sound_size, roms.system_sound, roms.samples, roms.sample_sizes,
               roms.sample_count);
    bool interp_only = options.interpret_all || entry_count == 0;
    init_entry_tables(entries, entry_count, interp_only);
    if (!interp_only)
        drop_changed_code(sources, source_count, roms.program, roms.system, layout, options.bios_file);
    attach_exec_stats();
    set_verify_mode(options.verify);
    if (output_open(layout->title, options.scale, options.headless, options.record_path, options.fullscreen,
                    options.wav_path) != 0)
        return 1;
    if (options.mute)
        audio_mute();
    std::fprintf(stderr, "[skelvane] %s: %zu recompiled entry points%s\n", layout->set_name,
                 static_cast<size_t>(entry_count), interp_only ? ", interpreter only" : "");
    machine_reset();
    // A limit of 0 skips the loop, but shut_down still prints the report and closes the outputs.
    if (options.frames != 0)
        run_frames(options);
    shut_down(options);
    return 0;
}

void machine_reset()
{
    // Cleared first, because reset_devices copies the cycle count into frame_start_cycle.
    cpu_context.cycles = 0;
    reset_devices();
}

void watchdog_reset()
{
    reset_devices();
}

void run_to_cycle(int64_t target)
{
    // Each pass runs to the nearer of the next timer event and the target. From cycle 100 with an
    // event at 150 and a target of 200, it runs to 150, fires, then continues to 200. An event
    // exactly at the target fires before the return; one already due fires without running the CPU
    // first.
    while (cpu_context.cycles < target) {
        int64_t stop = std::min(timer_next_event(), target);
        if (stop > cpu_context.cycles)
            cpu_run_until(stop);
        if (cpu_context.cycles >= timer_next_event())
            timer_fire();
    }
}
