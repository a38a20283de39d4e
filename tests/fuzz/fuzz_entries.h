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

// System and program ROM bytes run for a few frames by the interpreter, the video chip and
// the I/O ports.
int fuzz_machine_rom(const uint8_t* data, size_t size);

// Sound ROM and sample ROM bytes run by the Z80 and the YM2610, with the 68000's commands.
int fuzz_sound_rom(const uint8_t* data, size_t size);

// System and program ROM bytes through the translator's analysis and output, which must
// compile.
int fuzz_translator(const uint8_t* data, size_t size);

struct fuzz_target {
    const char* name;  // also the directory of its saved cases under tests/fuzz/corpus
    int (*entry)(const uint8_t* data, size_t size);
};

// The targets that link the machine, and the translator's, which links the translator
// instead (the two define the interpreter's memory callbacks each their own way).
inline constexpr fuzz_target machine_fuzz_targets[] = {
    {"command_line", fuzz_command_line}, {"input_script", fuzz_input_script}, {"miss_list", fuzz_miss_list},
    {"rom_layout", fuzz_rom_layout},     {"machine_rom", fuzz_machine_rom},   {"sound_rom", fuzz_sound_rom},
};
inline constexpr fuzz_target translator_fuzz_targets[] = {
    {"translator", fuzz_translator},
};
