// The command line, read once into run_options.
#pragma once

#include <cstdint>

struct screenshot_request {
    int32_t frame;
    const char* path;
};

constexpr int max_screenshots = 64;

// The strings point into argv itself; nothing is copied.
struct run_options {
    const char* rom_path;          // --rom-path, default "roms"
    const char* bios_path;         // --bios-path, default: rom_path
    const char* record_path;       // --record
    const char* input_path;        // --input
    const char* dump_misses_path;  // --dump-misses
    const char* bios_file;         // --bios, default "kb-q7.kb1"
    const char* wav_path;          // --wav
    int32_t headless;
    int32_t interpret_all;
    int32_t verify;
    int32_t scale;  // default 3
    int32_t mute;
    int32_t fullscreen;
    int32_t frames;  // negative: no limit (default -1)
    screenshot_request screenshots[max_screenshots];
    int32_t screenshot_count;
};

// Fills options from the command line: 0, or 2 after a usage error (the usage text has been
// printed). --help and -h print the usage text and end the process with status 0.
int parse_options(int argc, char** argv, run_options* options);

// Writes the usage text to the standard error stream.
void print_usage(const char* program);
