// Where this interpreter is meant to differ from the 68000 the vectors were recorded on.
//
// Each allowance covers a few opcode patterns and, for a case it covers, replaces only the
// fields that its rule settles, with the value the rule gives: the runner then demands that
// value exactly. Nothing outside this table may differ.
#pragma once

#include <cstdint>
#include <vector>

#include "tests/m68k/vector_file.h"

// What the runner demands of the interpreter for one case, in the suite's own terms
// (`state.pc` is the address of the next instruction + 4).
struct expected_result {
    vector_state state;
    std::uint32_t clocks;
    std::vector<const char*> rules;  // the allowances that changed something
};

// The case as it stands before the instruction runs; `peek` reads a word of the memory the
// runner loaded from the case (address bit 0 and bits 24-31 are ignored).
struct case_view {
    const vector_case& c;
    std::uint16_t opcode;
    std::uint16_t (*peek)(std::uint32_t address);
};

struct opcode_pattern {
    std::uint16_t mask, match;
};

struct allowance {
    const char* rule;
    opcode_pattern patterns[4];  // unused slots stay {0, 0} and match nothing
    // Returns true when it changed the expectation for this case.
    bool (*adjust)(const case_view& v, expected_result& e);
};

extern const allowance interpreter_allowances[];
extern const std::size_t interpreter_allowance_count;

// The recorded final state with every covering allowance applied.
expected_result expected_for(const case_view& v);
