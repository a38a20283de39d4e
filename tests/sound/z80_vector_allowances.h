// Where the z80ex core is known to differ from the single-instruction Z80 suite, one row per
// difference with its reason. A failing case whose every difference a row of its opcode file
// covers is counted as passed and reported under that row.
#pragma once

#include <cstdint>
#include <string>

struct z80_vector_allowance {
    const char* name;
    const char* files;  // vector file names without ".json", separated by commas
    uint8_t flag_mask;  // bits of F that may differ
    bool pc;            // PC may differ
    const char* reason;
};

extern const z80_vector_allowance z80_vector_allowances[];
extern const int z80_vector_allowance_count;

// The row that allows a case of this file whose differences are flag bits flag_diff (and PC
// when pc_differs), or -1.
int find_z80_vector_allowance(const std::string& file, uint8_t flag_diff, bool pc_differs);
