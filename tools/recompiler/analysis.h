// Finding the code: start entries from the vectors, the entry list and direct branches and
// calls; routines as the code reachable from their entries without an exit; the owner of
// every entry address. Nothing here writes code.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

#include "tools/recompiler/decode.h"

namespace recompiler {

struct routine {
    u32 start = 0;                    // the start entry it was made for; names it
    std::set<u32> entries;            // every address it accepts: start and resume points
    std::map<u32, const insn*> body;  // the instructions it contains, by address
};

struct program {
    std::vector<std::unique_ptr<routine>> routines;  // in order of creation
    std::map<u32, routine*> owner;                   // entry address -> routine, sorted
    std::unordered_map<u32, insn> decoded;           // every instruction decoded, by address
};

struct analysis_options {
    // A routine's body is cut beyond this many instructions; the code beyond is continued by
    // routines of their own, which exit wherever they reach code that a routine already holds,
    // so that a long loop is translated about once and not once per cut.
    std::size_t max_instructions = 4000;
};

// The start entries named by the vector tables: the system ROM's and the game's, every even
// vector that points into a translatable region.
std::vector<u32> vector_entries(const rom_image& image);

// True when the instruction at `address` can start translated code (even, decodable, in a
// region, not one the interpreter must run).
bool translatable(program& prog, const rom_image& image, u32 address);

// ORI.B #0,D0 (zero words): the fill between pieces of code, never compiled code. The
// translator leaves it to the interpreter rather than translating a run of zeros.
bool is_padding(const insn& in);

// Builds the routines from the start entries (in the order given, duplicates ignored).
program analyse(const rom_image& image, const std::vector<u32>& starts, const analysis_options& options);

}  // namespace recompiler
