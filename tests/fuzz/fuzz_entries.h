// Entry functions of the fuzz targets: each takes one input of arbitrary bytes, drives one
// parser of outside input with it, and traps when a property of the result does not hold.
// libFuzzer calls them through libfuzzer_main.cpp (`make fuzz`); the tests replay the saved
// cases of tests/fuzz/corpus/<target>/ through the same functions.
#pragma once

#include <cstddef>
#include <cstdint>

// The bytes split at NUL into arguments after the program name, through parse_options.
int fuzz_command_line(const uint8_t* data, size_t size);

// The bytes as an input script, through read_input_stream and apply_script.
int fuzz_input_script(const uint8_t* data, size_t size);

// The bytes as an old miss-dump file: read, merged, formatted and read back.
int fuzz_miss_list(const uint8_t* data, size_t size);

// The bytes as a program and sprite layout with the sizes of its files (sparse files in a
// scratch directory), through rom_load_program and rom_load_sprites.
int fuzz_rom_layout(const uint8_t* data, size_t size);

// Set by the libFuzzer side: the parsers' own lines go to /dev/null while they run.
extern bool fuzz_quiet;

struct fuzz_target {
    const char* name;  // also the directory of its saved cases under tests/fuzz/corpus
    int (*entry)(const uint8_t* data, size_t size);
};

inline constexpr fuzz_target fuzz_targets[] = {
    {"command_line", fuzz_command_line},
    {"input_script", fuzz_input_script},
    {"miss_list", fuzz_miss_list},
    {"rom_layout", fuzz_rom_layout},
};
