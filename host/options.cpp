/*
 * Turns the command line into run_options by walking argv once against a table. parse_options sets
 * the defaults, asks match for the row of each argument, and stores the value through the member
 * pointer which that row carries. The row's kind decides whether the walk moves on by one argument
 * or two. An argument without a row ends the walk with the usage text.
 */
#include "host/options.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// print_usage passes this text as the printf format with one argument, so it holds one %s, and a
// literal percent sign in it would have to be doubled.
const char usage_text[] =
    "usage: %s [options]\n"
    "  --rom-path DIR        game ROM files (default: roms)\n"
    "  --bios-path DIR       system ROM files (default: the ROM path)\n"
    "  --bios FILE           system ROM (default: kb-q7.kb1, ZRD Asia/Europe)\n"
    "  --headless            no window; run as fast as possible\n"
    "  --record FILE.mp4     pipe frames to ffmpeg\n"
    "  --frames N            stop after N frames\n"
    "  --screenshot N:FILE   save frame N as PNG (repeatable)\n"
    "  --input FILE          scripted input (see docs/running.md)\n"
    "  --interp              run everything in the interpreter\n"
    "  --verify              re-run every recompiled block in the interpreter and compare\n"
    "  --dump-misses FILE    write interpreted entry points for the recompiler\n"
    "  --scale N             window scale (default 3)\n"
    "  --fullscreen          start fullscreen (F11 toggles)\n"
    "  --wav FILE            write the audio to a WAV file\n"
    "  --mute                no sound from the window\n";

// The leading decimal integer of text (blanks and a sign allowed, no digits gives 0);
// values beyond the 32-bit range saturate at its ends.
int32_t leading_int(const char* text)
{
    // strtoll stops at the first character that is no digit, so "12:a.png" gives 12. It saturates
    // at the ends of long long, and the two tests below narrow that further: 3000000000 becomes
    // 2147483647.
    long long value = std::strtoll(text, nullptr, 10);
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

enum class kind { path, flag, number, screenshot };

// The member pointer that fits the kind must be set, since parse_options stores through it without
// a test. A screenshot row needs neither, as its values go into the screenshots array.
struct option_row {
    const char* name;
    kind what;
    const char* run_options::*text;  // path options
    int32_t run_options::*number;    // flags and numbers
};

// In the order they are compared.
const option_row option_table[] = {
    {"--rom-path", kind::path, &run_options::rom_path, nullptr},
    {"--bios-path", kind::path, &run_options::bios_path, nullptr},
    {"--bios", kind::path, &run_options::bios_file, nullptr},
    {"--headless", kind::flag, nullptr, &run_options::headless},
    {"--record", kind::path, &run_options::record_path, nullptr},
    {"--frames", kind::number, nullptr, &run_options::frames},
    {"--input", kind::path, &run_options::input_path, nullptr},
    {"--interp", kind::flag, nullptr, &run_options::interpret_all},
    {"--verify", kind::flag, nullptr, &run_options::verify},
    {"--dump-misses", kind::path, &run_options::dump_misses_path, nullptr},
    {"--scale", kind::number, nullptr, &run_options::scale},
    {"--fullscreen", kind::flag, nullptr, &run_options::fullscreen},
    {"--wav", kind::path, &run_options::wav_path, nullptr},
    {"--mute", kind::flag, nullptr, &run_options::mute},
    {"--screenshot", kind::screenshot, nullptr, nullptr},
};

// The row that arg matches, given whether a value follows it; null for none. A value option
// without its value matches nothing.
const option_row* match(const char* arg, bool has_value)
{
    for (const option_row& row : option_table) {
        if (std::strcmp(arg, row.name) != 0)
            continue;
        // A trailing "--wav" is passed over here and ends as a usage error, while a trailing
        // "--mute" still matches.
        if (row.what != kind::flag && !has_value)
            continue;
        return &row;
    }
    return nullptr;
}

}  // namespace

void print_usage(const char* program)
{
    std::fprintf(stderr, usage_text, program);
}

int parse_options(int argc, char** argv, run_options* options)
{
    *options = run_options{};
    options->rom_path = "roms";
    options->bios_file = "kb-q7.kb1";
    options->scale = 3;
    options->frames = -1;

    const char* program = argc > 0 ? argv[0] : "skelvane";
    for (int i = 1; i < argc;) {
        const char* arg = argv[i];
        // The next argument is taken as the value whatever it looks like: "--wav --mute" makes
        // "--mute" the path and leaves mute at 0.
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        const option_row* row = match(arg, value != nullptr);
        if (!row) {
            print_usage(program);
            if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0)
                std::exit(0);
            return 2;
        }
        switch (row->what) {
        case kind::flag:
            options->*row->number = 1;
            i += 1;
            continue;
        case kind::path:
            options->*row->text = value;
            break;
        case kind::number:
            options->*row->number = leading_int(value);
            break;
        case kind::screenshot: {
            // The first colon splits the value, so "10:a:b.png" is frame 10 and path "a:b.png".
            // The count is tested before the store, which keeps the index below 64.
            const char* colon = std::strchr(value, ':');
            if (!colon || options->screenshot_count >= max_screenshots) {
                print_usage(program);
                return 2;
            }
            options->screenshots[options->screenshot_count++] = {leading_int(value), colon + 1};
            break;
        }
        }
        i += 2;
    }
    // This waits until the loop is over so that --rom-path counts wherever it stands on the
    // command line.
    if (!options->bios_path)
        options->bios_path = options->rom_path;
    return 0;
}
