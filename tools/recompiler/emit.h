// Writing the routines as C++ against recompiled/routine_runtime.h, and the sorted entry table.
#pragma once

#include <string>

#include "tools/recompiler/analysis.h"

namespace recompiler {

// The C++ function of one routine.
std::string emit_routine(const routine& r);

struct output_options {
    std::string dir;          // where the files go
    int shards = 8;           // routines_000.cpp .. : a routine goes to the shard of its start address
    std::string source_note;  // named in each file's first line
};

// Writes routines_NNN.cpp for every shard and entries.cpp, each only when its content changed.
// entries.cpp holds the entry table and the checksum of every region of `image` (the ROMs
// translated) that has routines. Returns the number of files rewritten, or -1 on a write error
// (reported).
int write_program(const program& prog, const rom_image& image, const output_options& options);

// The shard of a routine: a function of its start address alone, so that a change to one
// routine rewrites one file.
int shard_of(u32 start, int shards);

}  // namespace recompiler
